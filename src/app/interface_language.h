// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

class QQmlEngine;

/// The language the program's own texts are shown in. Texts the program writes
/// to files (the logs, the data file) are not translated.
namespace InterfaceLanguage {

struct Language {
    /// The code stored for it, which names its translation file too.
    QString code;
    /// The language's name in the language itself.
    QString name;
};

/// The code stored for "System": the first of the system's languages the
/// program is translated into, else English.
inline const QString systemCode;
inline const QString englishCode = QStringLiteral("en");

/// Every language the program is translated into, English first.
const QList<Language> &available();

/// Shows the program's texts in the language with this code from now on; an
/// unknown code counts as the system's. Returns the code of the language shown.
/// Texts already on screen change with the next retranslation of their engine.
QString apply(const QString &code);

/// The code of the language shown now.
QString current();

/// Applies the stored choice, then has the engine show its texts in it. A
/// store that cannot be read leaves the system's language.
QCoro::Task<> applyStored(QPointer<QQmlEngine> engine);

} // namespace InterfaceLanguage
