// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

/// The failure the program raises and catches project-wide.
///
/// A failure raised by Parlavox itself carries a message and shows as
/// "Exception: <message>". A failure that stands for a platform error (network,
/// JSON parser, file system) keeps the platform's own wording as its text.
class Failure : public std::exception
{
public:
    explicit Failure(const QString &message);

    /// A failure whose text form is the platform's own wording, without a prefix.
    static Failure platform(const QString &text);

    QString message() const { return m_message; }
    /// The form shown to users and printed on the debug console.
    QString text() const { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    Failure(const QString &message, const QString &text);

    QString m_message;
    QString m_text;
    QByteArray m_utf8;
};

/// The text form of whatever was caught, for places that catch more than Failure.
QString failureText(const std::exception &e);
