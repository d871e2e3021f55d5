// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QString>
#include <chrono>

/// The researcher's optional PIN in front of the settings.
///
/// The PIN itself is never stored: the credential store keeps a salted
/// PBKDF2-HMAC-SHA256 digest of it ("researcher_pin"), and the preference file
/// only whether one is set ("researcher_pin_set"), so that a program without a
/// PIN never touches the credential store on its way to the settings. Wrong
/// tries are counted for the whole program, not per page: five in a row lock
/// the prompt for 30 seconds.
class StudyLock
{
public:
    enum class Verdict { Unlocked, Wrong, LockedOut };

    static constexpr int maxWrongTries = 5;
    static constexpr std::chrono::seconds lockOutTime{30};
    /// Rounds of new digests; a digest names its own, so raising this later
    /// keeps older PINs working.
    static constexpr int digestRounds = 300'000;

    /// Whether the settings ask for a PIN; a mark that cannot be read counts as yes.
    static QCoro::Task<bool> isSet();
    /// Stores the digest of a non-empty PIN, then marks the lock as set.
    static QCoro::Task<> setPin(QString pin);
    /// Unmarks the lock, then drops the digest.
    static QCoro::Task<> removePin();
    /// Checks a try against the stored digest off the UI thread. A lock whose
    /// digest has gone from the credential store opens: deleting it there is
    /// how a researcher who forgot the PIN gets back in.
    static QCoro::Task<Verdict> check(QString pin);
    /// Time left before the prompt takes tries again; zero when it does.
    static std::chrono::milliseconds lockedOutFor();

    /// The stored form: "pbkdf2-sha256$<rounds>$<salt>$<digest>", base64 parts.
    static QString digest(const QString &pin, int rounds = digestRounds);
    /// Whether the PIN gives the stored digest; a malformed digest matches nothing.
    static bool matches(const QString &pin, const QString &storedDigest);

    /// Shortens the lock-out and forgets earlier wrong tries, so tests need
    /// not wait half a minute; zero restores the real time.
    static void setLockOutTimeForTests(std::chrono::milliseconds time);
};
