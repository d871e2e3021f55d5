// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/interface_language.h"

#include "services/failure.h"
#include "services/preference_store.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

// Picks, loads and swaps the translator behind the program's texts. A code goes through load(),
// which falls back from the system's languages to English, and apply() installs the result in
// place of the previous translator. The one installed translator is the only state, and current()
// derives the language from its file name, so it names what was really loaded and not what was
// asked for.
const QString translationFolder = QStringLiteral(":/i18n");
const QString translationPrefix = QStringLiteral("parlavox_");

// Owns the installed translator; it stays null until the first successful apply(), and current()
// then reports English.
std::unique_ptr<QTranslator> &installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

bool isAvailable(const QString &code)
{
    const auto &languages = InterfaceLanguage::available();
    return std::any_of(languages.begin(), languages.end(), [&](const auto &language) { return language.code == code; });
}

// The file name without folder and extension is the language's code.
QString codeOf(const QTranslator &translator)
{
    // For example, ":/i18n/parlavox_pt_BR.qm" gives "parlavox_pt_BR.qm", and dropping the prefix
    // and the extension leaves "pt_BR".
    const QString file = translator.filePath().section(QLatin1Char('/'), -1);
    return file.mid(translationPrefix.size()).section(QLatin1Char('.'), 0, 0);
}

std::unique_ptr<QTranslator> load(const QString &code)
{
    auto translator = std::make_unique<QTranslator>();
    const bool loaded = isAvailable(code)
        ? translator->load(translationPrefix + code, translationFolder)
        : translator->load(QLocale::system(), QStringLiteral("parlavox"), QStringLiteral("_"), translationFolder);
    // English is the last resort: when it fails too, null is returned, which also ends the
    // recursion.
    if (!loaded)
        return code == InterfaceLanguage::englishCode ? nullptr : load(InterfaceLanguage::englishCode);
    return translator;
}

} // namespace

namespace InterfaceLanguage {

const QList<Language> &available()
{
    static const QList<Language> languages{
        {englishCode, QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
    };
    return languages;
}

QString apply(const QString &code)
{
    // Loaded before the old translator is touched, so a failure leaves the current language in
    // place.
    std::unique_ptr<QTranslator> next = load(code);
    if (!next) {
        // Only an embedded file missing from the build gets here.
        qWarning().noquote() << "No translation could be loaded for" << (code.isEmpty() ? "the system" : code);
        return current();
    }
    auto &translator = installed();
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    // The assignment destroys the old translator, which is why it is removed from the application
    // first.
    translator = std::move(next);
    QCoreApplication::installTranslator(translator.get());
    return current();
}

QString current()
{
    const auto &translator = installed();
    return translator ? codeOf(*translator) : englishCode;
}

QCoro::Task<> applyStored(QPointer<QQmlEngine> engine)
{
    // This value stays in force when reading the store throws.
    QString code = systemCode;
    try {
        code = co_await PreferenceStore::instance().text(Preferences::interfaceLanguage);
    } catch (const std::exception &e) {
        qWarning().noquote() << "The interface language could not be read:" << failureText(e);
    }
    apply(code);
    // The engine may have been destroyed while the coroutine was suspended; the QPointer is then
    // null.
    if (engine)
        engine->retranslate();
}

} // namespace InterfaceLanguage
