// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <utility>

/// Texts a participant or researcher can type or paste that a careless field
/// would alter. Each is meant to arrive exactly as entered, apart from the
/// CR LF of a paste, which a multi-line field keeps as one line break.
inline QList<std::pair<const char *, QString>> unusualTexts()
{
    return {
        {"no-break space", QStringLiteral("Vraiment\u00A0? Oui\u00A0!")},
        {"narrow no-break space", QStringLiteral("Bien s\u00FBr\u202F!")},
        {"line separator", QStringLiteral("first\u2028second")},
        {"combining accents", QStringLiteral("e\u0301te\u0301 a\u0300 No\u0308el")},
        {"emoji with joiners", QStringLiteral("\U0001F469\u200D\U0001F52C \U0001F3F3\uFE0F\u200D\U0001F308")},
        {"right-to-left", QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 ok")},
        {"tab", QStringLiteral("a\tb")},
    };
}
