// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/wording.h"

#include <QByteArray>
#include <QString>
#include <exception>

/// The failure the program raises and catches project-wide.
///
/// A failure raised by Parlavox itself carries a message and shows as
/// "Exception: <message>". A failure that stands for a platform error (network,
/// JSON parser, file system) keeps the platform's own wording as its text.
/// Each also has an English text form, for what is written to files.
class Failure : public std::exception
{
public:
    /// A message already in the interface language; its English form is the same text.
    explicit Failure(const QString &message);
    explicit Failure(const Wording &message);

    /// A failure whose text form is the platform's own wording, without a prefix.
    static Failure platform(const QString &text);
    static Failure platform(const Wording &text);

    QString message() const { return m_message; }
    /// The form shown to users and printed on the debug console.
    QString text() const { return m_text; }
    /// The text form in English, whatever the interface language.
    QString englishText() const { return m_englishText; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    Failure(const QString &message, const QString &text, const QString &englishText);

    QString m_message;
    QString m_text;
    QString m_englishText;
    QByteArray m_utf8;
};

/// The text form of whatever was caught, for places that catch more than Failure.
QString failureText(const std::exception &e);
/// Both text forms of whatever was caught.
Wording failureWording(const std::exception &e);
