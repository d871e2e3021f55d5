// SPDX-License-Identifier: GPL-3.0-or-later
// The translations: each complete and true to its English text, each
// embedded in the program and shown when chosen, the system's language
// followed, and English left exactly as written.
#include "app/interface_language.h"
#include "app/log_status.h"
#include "services/study_lock.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

/// One entry of a translation file.
struct Message {
    // The name of the enclosing context element. Together with `source` it forms the key that
    // name() builds and that a lookup at run time uses.
    QString context;
    QString source;
    // Set when the message has numerus="yes". Its texts then come from numerusform elements, one
    // for each plural form, and `forms` keeps them in file order.
    bool numerus = false;
    /// The `type` of its translation: empty when finished.
    QString state;
    /// The translation, or each plural form of it.
    QStringList forms;
};

// Walks the file once, front to back, and fills the newest message as its child elements arrive.
// An unreadable or malformed file ends the whole run through qFatal, so callers need no error
// check of their own.
QList<Message> readMessages(const QString &code)
{
    QFile file(QStringLiteral(PARLAVOX_I18N_DIR "/parlavox_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(file.fileName()));
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            // Stays in force for the messages that follow, until the next context brings its own
            // name.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message;
            message.context = context;
            // Has to be known before the translation element arrives, because it decides there how
            // the text is read.
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            messages.append(message);
        } else if (xml.name() == QLatin1String("source")) {
            // last() needs a message to be in the list already, so this relies on a source
            // standing inside its message element.
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute is taken first, since readElementText() below moves the reader past
            // this start element and its attributes.
            messages.last().state = xml.attributes().value(QLatin1String("type")).toString();
            // A plural translation holds child elements, on which readElementText() would raise an
            // error. It is left alone here, and the loop reaches each numerusform by itself.
            if (!messages.last().numerus)
                messages.last().forms.append(xml.readElementText());
        } else if (xml.name() == QLatin1String("numerusform")) {
            messages.last().forms.append(xml.readElementText());
        }
    }
    // atEnd() is also true after a parse error, so without this check a broken file would pass for
    // a short one.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(xml.errorString()));
    return messages;
}

/// The placeholders of a text, sorted: %1 to %99 and %n.
QStringList placeholders(const QString &text)
{
    // Matches greedily, so "%12" is one placeholder and not "%1" followed by a 2.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found.append(match.next().captured());
    // Sorting lets a translation change the word order: "%2 of %1" and "%1: %2" both give %1, %2.
    // Repeats are kept, so using %1 twice where the English has it once still counts as a
    // difference.
    found.sort();
    return found;
}

/// Words that name files, settings and hosts, the same in every language.
const QStringList &literals()
{
    // Looked for as plain substrings, with upper and lower case distinct.
    static const QStringList all{QStringLiteral("chat_[participantID]_YYYY-MM-DD"),
                                 QStringLiteral("preferences.json"),
                                 QStringLiteral("researcher_pin_set"),
                                 QStringLiteral(":fx"),
                                 QStringLiteral("Zelvora"),
                                 QStringLiteral("Parlavox"),
                                 QStringLiteral("Convai"),
                                 QStringLiteral("DeepL")};
    return all;
}

// Identifies a message in the sets and in the fault list. The context is part of it, so the same
// English words in two contexts stay two entries.
QString name(const Message &message)
{
    return message.context + QStringLiteral(": ") + message.source;
}

} // namespace

// The expected texts come from the .ts files on disk and the shown ones from the translations
// installed in the running program, so a mismatch between the two fails a case. The chosen
// language is state of the whole process.
class TranslationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each data row, a failed one too, so no case starts in the language the last one
    // chose.
    void cleanup() { InterfaceLanguage::apply(InterfaceLanguage::englishCode); }

    void everyTranslationIsCompleteAndTrueToItsText_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("pluralForms");
        // Each language's plural forms as Qt counts them.
        const QHash<QString, int> pluralForms{{"de", 2},    {"fr", 2}, {"es", 2}, {"it", 2},   {"nl", 2},
                                              {"pt_BR", 2}, {"pl", 3}, {"ja", 1}, {"zh_CN", 1}};
        // The rows come from the program's own list, so a new language is tested without a change
        // here. If the table above lacks it, value() gives 0 and the test's first check says so.
        for (const auto &language : InterfaceLanguage::available()) {
            if (language.code != InterfaceLanguage::englishCode)
                QTest::newRow(qPrintable(language.code)) << language.code << pluralForms.value(language.code);
        }
    }

    void everyTranslationIsCompleteAndTrueToItsText()
    {
        QFETCH(QString, code);
        QFETCH(int, pluralForms);
        QVERIFY2(pluralForms > 0, "a new language needs its plural forms in this test's table");
        QSet<QString> english;
        for (const Message &message : readMessages(InterfaceLanguage::englishCode))
            english.insert(name(message));
        // Faults are collected and reported together at the end, so one run shows all that is
        // wrong with a language.
        QStringList faults;
        QSet<QString> translated;
        for (const Message &message : readMessages(code)) {
            translated.insert(name(message));
            // A finished translation carries no type, so a state such as "unfinished" is a fault
            // by itself.
            if (!message.state.isEmpty())
                faults.append(QStringLiteral("%1 is %2").arg(name(message), message.state));
            if (message.numerus && message.forms.size() != pluralForms)
                faults.append(QStringLiteral("%1 has %2 plural forms").arg(name(message)).arg(message.forms.size()));
            // Each plural form is held to the full source text: for "%n exchange(s)", a singular
            // form that spells out "one" and drops %n is reported.
            for (const QString &form : message.forms) {
                if (form.trimmed().isEmpty())
                    faults.append(name(message) + QStringLiteral(" has an empty translation"));
                else if (placeholders(form) != placeholders(message.source))
                    faults.append(QStringLiteral("%1 has the placeholders %2 in \"%3\"")
                                      .arg(name(message), placeholders(form).join(QLatin1Char(' ')), form));
                for (const QString &literal : literals()) {
                    if (message.source.contains(literal) && !form.contains(literal))
                        faults.append(QStringLiteral("%1 lost \"%2\" in \"%3\"").arg(name(message), literal, form));
                }
            }
        }
        // The English file is the reference in both directions: first the texts this language
        // lacks, then those it has and English does not.
        for (const QString &missing : english - translated)
            faults.append(missing + QStringLiteral(" is missing"));
        for (const QString &extra : translated - english)
            faults.append(extra + QStringLiteral(" is not a text of the program"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void eachLanguageIsEmbeddedAndShownWhenChosen_data()
    {
        QTest::addColumn<QString>("code");
        for (const auto &language : InterfaceLanguage::available())
            QTest::newRow(qPrintable(language.code)) << language.code;
    }

    void eachLanguageIsEmbeddedAndShownWhenChosen()
    {
        QFETCH(QString, code);
        // apply() returns the code it put in force, so a language that could not be shown as asked
        // is caught here.
        QCOMPARE(InterfaceLanguage::apply(code), code);
        QCOMPARE(InterfaceLanguage::current(), code);
        for (const Message &message : readMessages(code)) {
            // A plural text needs a count to be looked up, and an unfinished one may have no text
            // to compare with.
            if (message.numerus || message.state == QLatin1String("unfinished"))
                continue;
            QCOMPARE(QCoreApplication::translate(qUtf8Printable(message.context), qUtf8Printable(message.source)),
                     message.forms.value(0));
        }
    }

    void theProgramHasExactlyTheLanguagesItEmbeds()
    {
        QStringList embedded = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("parlavox_*.qm")});
        // Leaves the bare code: "parlavox_pt_BR.qm" becomes "pt_BR".
        embedded.replaceInStrings(QRegularExpression(QStringLiteral("^parlavox_(.*)\\.qm$")), QStringLiteral("\\1"));
        QStringList offered;
        for (const auto &language : InterfaceLanguage::available())
            offered.append(language.code);
        // Both lists are sorted because only their contents have to agree, not the order of the
        // menu or of the resource folder.
        embedded.sort();
        offered.sort();
        QCOMPARE(embedded, offered);
    }

    void englishShowsItsTextsExactlyAsWritten()
    {
        QCOMPARE(InterfaceLanguage::apply(InterfaceLanguage::englishCode), InterfaceLanguage::englishCode);
        for (const Message &message : readMessages(InterfaceLanguage::englishCode)) {
            if (!message.numerus)
                QCOMPARE(QCoreApplication::translate(qUtf8Printable(message.context), qUtf8Printable(message.source)),
                         message.source);
        }
        QCOMPARE(StudyLock::tooShortText(), QStringLiteral("The PIN must have at least 4 characters"));
        // The source says "exchange(s)", so the right singular and plural can only come from an
        // English translation that is loaded. This must equal the program's text letter for
        // letter, or the lookup finds nothing.
        const char *waiting = "%n exchange(s) are waiting and will be written as soon as the log can be written.";
        QCOMPARE(LogStatus::tr(waiting, nullptr, 1),
                 QStringLiteral("1 exchange is waiting and will be written as soon as the log can be written."));
        QCOMPARE(LogStatus::tr(waiting, nullptr, 2),
                 QStringLiteral("2 exchanges are waiting and will be written as soon as the log can be written."));
    }

    void pluralsFollowEachLanguagesRules_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("count");
        // The index into Message::forms that the count has to select. French counts 0 as singular
        // and German does not; Polish gives 22 the form of 3, but 12 another one.
        QTest::addColumn<int>("form");
        QTest::newRow("de 1") << "de" << 1 << 0;
        QTest::newRow("de 0") << "de" << 0 << 1;
        QTest::newRow("fr 0") << "fr" << 0 << 0;
        QTest::newRow("fr 2") << "fr" << 2 << 1;
        QTest::newRow("pl 1") << "pl" << 1 << 0;
        QTest::newRow("pl 3") << "pl" << 3 << 1;
        QTest::newRow("pl 12") << "pl" << 12 << 2;
        QTest::newRow("pl 22") << "pl" << 22 << 1;
        QTest::newRow("ja 5") << "ja" << 5 << 0;
    }

    void pluralsFollowEachLanguagesRules()
    {
        QFETCH(QString, code);
        QFETCH(int, count);
        QFETCH(int, form);
        const char *source = "%n exchange(s) are waiting and will be written as soon as the log can be written.";
        QStringList forms;
        for (const Message &message : readMessages(code)) {
            if (message.source == QLatin1String(source))
                forms = message.forms;
        }
        // Also fails when the source text was not found: `forms` is then empty and even index 0 is
        // out of range, which at() below would not survive.
        QVERIFY(form < forms.size());
        InterfaceLanguage::apply(code);
        QCOMPARE(LogStatus::tr(source, nullptr, count), QString(forms.at(form)).replace("%n", QString::number(count)));
    }

    void theSystemChoiceTakesTheFirstOfTheSystemsLanguagesThatIsOffered_data()
    {
        // The value of LANGUAGE: codes in order of preference, parted by colons. In "sv_SE:de_AT"
        // Swedish is not offered, so the Austrian entry decides and gives "de".
        QTest::addColumn<QString>("systemLanguages");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one offered") << "fr_FR"
                                     << "fr";
        QTest::newRow("with its country") << "pt_BR"
                                          << "pt_BR";
        QTest::newRow("Chinese") << "zh_CN"
                                 << "zh_CN";
        QTest::newRow("the second offered") << "sv_SE:de_AT"
                                            << "de";
        QTest::newRow("none offered") << "sv_SE"
                                      << "en";
    }

    void theSystemChoiceTakesTheFirstOfTheSystemsLanguagesThatIsOffered()
    {
        QFETCH(QString, systemLanguages);
        QFETCH(QString, shown);
#ifdef Q_OS_WIN
        QSKIP("Windows takes the user's languages from its own settings, not from the environment");
#endif
        // The system's languages are read once per process: each is a new one.
        QProcess child;
        // Starts from the parent's environment, so the child still finds its libraries and
        // platform plugin.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANGUAGE"), systemLanguages);
        environment.insert(QStringLiteral("PARLAVOX_SHOW_SYSTEM_LANGUAGE"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        // Runs this same executable without arguments. The variable set above makes main() print
        // one language code instead of running the tests.
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), shown);
    }
};

int main(int argc, char *argv[])
{
    // As a child of the system-language case: show the language "System" picks.
    if (qEnvironmentVariableIsSet("PARLAVOX_SHOW_SYSTEM_LANGUAGE")) {
        // Held across prepare() and put back before the application object exists, so the list the
        // parent passed is the one in force, whatever prepare() does to the variable.
        const QByteArray systemLanguages = qgetenv("LANGUAGE");
        TestEnvironment::prepare();
        qputenv("LANGUAGE", systemLanguages);
        QGuiApplication app(argc, argv);
        TestEnvironment::finish();
        // The parent compares the child's whole output, trimmed, with the expected code, so
        // nothing else may be printed to stdout here.
        QTextStream(stdout) << InterfaceLanguage::apply(InterfaceLanguage::systemCode) << Qt::endl;
        return TestEnvironment::finishRun(0);
    }
    TestEnvironment::prepare();
    QGuiApplication app(argc, argv);
    TestEnvironment::finish();
    TranslationsTest test;
    return TestEnvironment::finishRun(QTest::qExec(&test, argc, argv));
}

#include "tst_translations.moc"
