// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/wording.h"

#include <QCoreApplication>

#include <utility>

// Pairs the two forms of a text; the other functions build new pairs, so both forms go through
// each filling step together.
Wording::Wording(QString shown, QString english)
    : m_shown(std::move(shown))
    , m_english(std::move(english))
{
}

Wording Wording::failure(const char *source)
{
    // Without a translation, translate() returns the source, so both forms are then equal.
    return {QCoreApplication::translate("Failure", source), QString::fromUtf8(source)};
}

Wording Wording::plain(const QString &text)
{
    return {text, text};
}

Wording Wording::arg(const Wording &text) const
{
    return {m_shown.arg(text.m_shown), m_english.arg(text.m_english)};
}

Wording Wording::arg(const QString &text) const
{
    return {m_shown.arg(text), m_english.arg(text)};
}
