// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QString>
#include <chrono>

/// The researcher's optional PIN in front of the settings.
///
/// The PIN itself is never stored: the credential store keeps a salted
/// PBKDF2-HMAC-SHA256 digest of it ("researcher_pin"), and the preference file
/// whether one is set ("researcher_pin_set"), so that a program with the mark
/// set goes to the prompt without touching the credential store first. The lock
/// fails closed: with the mark set, a digest that is absent or cannot be read
/// opens nothing, and without the mark a digest still present counts as a PIN.
/// Wrong tries are counted in memory and in the preference store, for every
/// page, restart and running copy, and the higher count holds: five in a row
/// lock the prompt for 30 seconds, each further lock-out before a right PIN
/// twice as long as the one before, up to an hour.
class StudyLock
{
public:
    /// `Unreadable`: the mark is set but the credential store gave no digest
    /// (an unlock prompt dismissed, the entry deleted).
    enum class Verdict { Unlocked, Wrong, LockedOut, Unreadable };

    static constexpr int maxWrongTries = 5;
    static constexpr int minPinLength = 4;
    /// The first lock-out; each further one before a right PIN doubles it.
    static constexpr std::chrono::seconds lockOutTime{30};
    static constexpr std::chrono::hours longestLockOut{1};
    /// Rounds of new digests; a digest names its own, so raising this later
    /// keeps older PINs working.
    static constexpr int digestRounds = 300'000;

    /// Whether the settings ask for a PIN: the mark is set, or the credential
    /// store holds a digest (the mark is lost with a damaged preference file).
    /// A mark that cannot be read counts as yes.
    static QCoro::Task<bool> isSet();
    /// Stores the digest of a PIN of at least `minPinLength` characters, then
    /// marks the lock as set; a shorter PIN is refused with a Failure.
    static QCoro::Task<> setPin(QString pin);
    /// "The PIN must have at least 4 characters".
    static QString tooShortText();
    /// Unmarks the lock, then drops the digest and the count of wrong tries.
    static QCoro::Task<> removePin();
    /// Checks a try against the stored digest off the UI thread, counting it
    /// in memory and in the store. Raises when the credential store fails; a
    /// count that cannot be stored is kept in memory (see `storeFailure`).
    static QCoro::Task<Verdict> check(QString pin);
    /// Why the count of the latest try could not be stored; empty when it was.
    static QString storeFailure();
    /// Takes up the count and lock-out another copy or an earlier run left.
    static QCoro::Task<> readTries();
    /// Time left before the prompt takes tries again, as last read or
    /// counted; zero when it does.
    static std::chrono::milliseconds lockedOutFor();

    /// The stored form: "pbkdf2-sha256$<rounds>$<salt>$<digest>", base64 parts.
    static QString digest(const QString &pin, int rounds = digestRounds);
    /// Whether the PIN gives the stored digest; a malformed digest matches nothing.
    static bool matches(const QString &pin, const QString &storedDigest);

    /// Shortens the lock-out and forgets earlier wrong tries held in memory,
    /// so tests need not wait half a minute; zero restores the real time.
    static void setLockOutTimeForTests(std::chrono::milliseconds time);
    /// Rounds of the digests made from now on, so that tests built with a
    /// sanitizer do not spend seconds on each PIN; zero restores `digestRounds`.
    static void setDigestRoundsForTests(int rounds);
};
