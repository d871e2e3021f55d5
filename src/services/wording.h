// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <type_traits>

/// A text of the program in two forms: as shown, in the interface language,
/// and in English, the form that texts written to files keep.
class Wording
{
public:
    /// A text of the "Failure" context: its translation is shown, its source is the English.
    static Wording failure(const char *source);
    /// A text that is the same in both forms (a platform's own wording, a name, a number).
    static Wording plain(const QString &text);
    Wording(QString shown, QString english);

    QString shown() const { return m_shown; }
    QString english() const { return m_english; }

    /// Fills the lowest place marker of each form with the matching form of `text`.
    Wording arg(const Wording &text) const;
    /// Fills the lowest place marker of both forms with the same text.
    Wording arg(const QString &text) const;
    template<typename Number>
    requires std::is_arithmetic_v<Number> Wording arg(Number number)
    const { return {m_shown.arg(number), m_english.arg(number)}; }

private:
    QString m_shown;
    QString m_english;
};
