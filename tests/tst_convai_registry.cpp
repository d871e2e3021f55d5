// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/convai_service.h"
#include "services/failure.h"
#include "services/preference_keys.h"
#include "services/preference_store.h"
#include "support/await_task.h"
#include "support/test_environment.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

constexpr const PreferenceKey &names = Preferences::characterNames;
constexpr const PreferenceKey &prompts = Preferences::characterInitialPrompts;
constexpr const PreferenceKey &saved = Preferences::savedCharacters;
constexpr const PreferenceKey &current = Preferences::characterId;
// What a key holds on disk when the operation under test did not write it.
const QString untouched = QStringLiteral("(untouched)");

using TestEnvironment::store;

// Presence is asked first, so a key the store does not hold reads as "(absent)" while a stored
// empty text stays "". This goes through the store, whereas onDisk() reads the file itself.
QString storedText(const PreferenceKey &key)
{
    return awaitTask(store().contains(key)) ? awaitTask(store().text(key)) : QStringLiteral("(absent)");
}

// Entries are joined as id=value in the map's own iteration order, so comparing two lists also
// compares the order.
QStringList flatten(const OrderedTextMap &map)
{
    QStringList members;
    for (const auto &[id, value] : map)
        members.append(id + '=' + value);
    return members;
}

// Reads the file without going through the store. A file that cannot be opened, or whose content
// is not a JSON object, gives an empty object, in which any key looks up as undefined.
QJsonObject fileContent()
{
    QFile file(TestEnvironment::preferencesPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// One table shared by markOnDisk(), which fills it, and onDisk(), which compares against it. It
// outlives a test row, so markOnDisk() clears it before filling it again.
QHash<QString, QJsonValue> &markers()
{
    static QHash<QString, QJsonValue> values;
    return values;
}

// The file only reaches the store's memory after a write of the store's own, so
// rewriting it behind the store's back shows afterwards which keys an operation
// wrote. A map keeps its content in a spaced form, since an operation may read
// it after another key's write has brought the marked file into memory.
void markOnDisk(std::initializer_list<PreferenceKey> preferences)
{
    QJsonObject content = fileContent();
    markers().clear();
    for (const PreferenceKey &preference : preferences) {
        const QString key = preference.key();
        QString marker = untouched;
        // {"one":"Uno","two":"Dos"} becomes {"one":"Uno", "two":"Dos"}: the same map in a
        // different text, so a compact rewrite of equal content still shows as a write. This needs
        // a map of at least two text entries, since a single one has no comma to widen. A list is
        // not a string, so toString() gives "" and the plain marker is used.
        if (content.value(key).toString().startsWith('{'))
            marker = content.value(key).toString().replace(QStringLiteral("\",\""), QStringLiteral("\", \""));
        markers().insert(key, marker);
        content.insert(key, marker);
    }
    QFile file(TestEnvironment::preferencesPath());
    // The file is closed when this function returns, so the marks are on disk before the caller
    // runs its operation. A failed QVERIFY leaves only this function, not the test that called it.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(content).toJson());
}

// A list shows as its elements joined by commas; a marked value not written since as "(untouched)".
QString onDisk(const PreferenceKey &preference)
{
    const QString key = preference.key();
    const QJsonValue value = fileContent().value(key);
    // The value must equal the marker exactly. A map written since in compact form differs from
    // its spaced marker, even with the same entries, and shows its real text.
    if (markers().contains(key) && markers().value(key) == value)
        return untouched;
    if (value.isArray())
        return value.toVariant().toStringList().join(',');
    return value.toString();
}

} // namespace

// Tests drive a ConvaiService and check both what it returns and what it stored. Where the exact
// text matters they use storedText(); where it matters which keys were written at all, they call
// markOnDisk() before the operation and onDisk() after it. A test with a _data function runs once
// per row, on the same seed or on one taken from the row.
class TestConvaiRegistry : public QObject
{
    Q_OBJECT

    std::shared_ptr<ConvaiService> convai;

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row. The store is reset before
    // the new service is created, so no row sees characters or a current ID from the one before.
    void init()
    {
        TestEnvironment::resetStore();
        convai = std::make_shared<ConvaiService>();
    }

    void aFreshStoreHoldsNoCharacters()
    {
        QCOMPARE(awaitTask(convai->getSavedCharacters()), QStringList());
        QVERIFY(awaitTask(convai->getAllCharacterNames()).empty());
        QCOMPARE(awaitTask(convai->getCharacterName(QStringLiteral("any"))), QString());
        QCOMPARE(awaitTask(convai->getCharacterInitialPrompt(QStringLiteral("any"))), QString());
    }

    // A row gives a raw stored text, the entries it must decode to, and the text left after one
    // new entry is set. Text that is not one complete JSON object decodes to no entries, and the
    // next set then replaces it with just the new entry.
    void storedMapsDecodeAndReencodeAsTexts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("decoded");
        QTest::addColumn<QString>("afterSet");

        QTest::newRow("empty text") << "" << QStringList() << R"({"new":"N"})";
        QTest::newRow("empty object") << "{}" << QStringList() << R"({"new":"N"})";
        QTest::newRow("not JSON") << "{oops" << QStringList() << R"({"new":"N"})";
        QTest::newRow("array") << R"(["a","b"])" << QStringList() << R"({"new":"N"})";
        QTest::newRow("bare string") << R"("a")" << QStringList() << R"({"new":"N"})";
        QTest::newRow("bare number") << "7" << QStringList() << R"({"new":"N"})";
        // QJsonObject sorts its keys, so z coming before a shows that the order of the text itself
        // is kept. Setting re-encodes the whole map, which drops the spaces.
        QTest::newRow("order of the text, not sorted")
            << R"({ "z" : "last?", "a" : "Zoë" })" << QStringList{"z=last?", "a=Zoë"}
            << R"({"z":"last?","a":"Zoë","new":"N"})";
        // Values that are not texts become texts: null turns into "", 7 into "7", true into
        // "true". A set stores them as strings, so their JSON types are gone afterwards.
        QTest::newRow("null, integer, boolean") << R"({"n":null,"i":7,"neg":-12,"t":true,"f":false})"
                                                << QStringList{"n=", "i=7", "neg=-12", "t=true", "f=false"}
                                                << R"({"n":"","i":"7","neg":"-12","t":"true","f":"false","new":"N"})";
        QTest::newRow("real, array, object as JSON text")
            << R"({"r":1.5,"a":[1, "x"],"o":{"k":null}})" << QStringList{"r=1.5", R"(a=[1,"x"])", R"(o={"k":null})"}
            << "{\"r\":\"1.5\",\"a\":\"[1,\\\"x\\\"]\",\"o\":\"{\\\"k\\\":null}\",\"new\":\"N\"}";
        QTest::newRow("an object value keeps its members' order")
            << R"({"o":{"b":[{"z":1,"y":2}],"a":2}})" << QStringList{R"(o={"b":[{"z":1,"y":2}],"a":2})"}
            << "{\"o\":\"{\\\"b\\\":[{\\\"z\\\":1,\\\"y\\\":2}],\\\"a\\\":2}\",\"new\":\"N\"}";
        // The value of d is replaced by "last" without d moving, so it stays ahead of e.
        QTest::newRow("a repeated ID keeps its first place and its last value")
            << R"({"d":"first","e":"E","d":"last"})" << QStringList{"d=last", "e=E"}
            << R"({"d":"last","e":"E","new":"N"})";
        QTest::newRow("cut short") << R"({"a":"x","b":)" << QStringList() << R"({"new":"N"})";
        QTest::newRow("text after the object") << R"({"a":"x"} {"b":"y"})" << QStringList() << R"({"new":"N"})";
    }

    void storedMapsDecodeAndReencodeAsTexts()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, decoded);
        QFETCH(QString, afterSet);
        awaitTask(store().setText(names, stored));
        awaitTask(store().setText(prompts, stored));

        QCOMPARE(flatten(awaitTask(convai->getAllCharacterNames())), decoded);
        QCOMPARE(storedText(names), stored); // reading never repairs the stored text

        // A set adds the entry at the end and stores the whole map again, so this is where spaced,
        // broken or non-text content gets its new form.
        awaitTask(convai->setCharacterName(QStringLiteral("new"), QStringLiteral("N")));
        awaitTask(convai->setCharacterInitialPrompt(QStringLiteral("new"), QStringLiteral("N")));
        QCOMPARE(storedText(names), afterSet);
        QCOMPARE(storedText(prompts), afterSet);
    }

    void settersKeepInsertionOrderAndDropEmptyValues()
    {
        const auto setName = [this](const char *id, const QString &name) {
            awaitTask(convai->setCharacterName(QString::fromUtf8(id), name));
            return storedText(names);
        };
        QCOMPARE(setName("b", ""), "{}"); // even with nothing to remove, the map is written
        QCOMPARE(setName("b", "Bee"), R"({"b":"Bee"})");
        QCOMPARE(setName("a", "Ay"), R"({"b":"Bee","a":"Ay"})");
        QCOMPARE(setName("c", "Cee"), R"({"b":"Bee","a":"Ay","c":"Cee"})");
        // Replacing a value keeps its place: b stays ahead of a.
        QCOMPARE(setName("b", "Bea"), R"({"b":"Bea","a":"Ay","c":"Cee"})");
        QCOMPARE(setName("a", ""), R"({"b":"Bea","c":"Cee"})");
        QCOMPARE(awaitTask(convai->getCharacterName(QStringLiteral("B"))), QString()); // IDs are case-sensitive
        QCOMPARE(awaitTask(convai->getCharacterName(QStringLiteral("c"))), QStringLiteral("Cee"));
        QCOMPARE(setName("b", ""), R"({"c":"Cee"})");
        QCOMPARE(setName("c", ""), "{}");
        QCOMPARE(storedText(prompts), "(absent)");
    }

    void storedTextIsCompactUtf8WithJsonEscapes()
    {
        const QString prompt = QStringLiteral("Zoë says \"hi\" / \\ ok\nline two\ttab\x01 — ✓ 😀");
        const QString id = QStringLiteral("id \"q\" ü");
        awaitTask(convai->setCharacterInitialPrompt(id, prompt));

        // Escaped as JSON requires; everything else, non-ASCII included, as it is.
        const QString expected = QStringLiteral("{\"id \\\"q\\\" ü\":")
            + QStringLiteral("\"Zoë says \\\"hi\\\" / \\\\ ok\\nline two\\ttab\\u0001 — ✓ 😀\"}");
        QCOMPARE(storedText(prompts), expected);
        QCOMPARE(awaitTask(convai->getCharacterInitialPrompt(id)), prompt);
    }

    void saveCharacterAppendsOnlyNewIds()
    {
        awaitTask(convai->saveCharacter(QStringLiteral("one")));
        awaitTask(convai->saveCharacter(QStringLiteral("two")));
        QCOMPARE(awaitTask(convai->getSavedCharacters()), QStringList({"one", "two"}));

        // Marked only after the two first saves, so whatever replaces the marker must come from
        // the repeated save.
        markOnDisk({saved});
        awaitTask(convai->saveCharacter(QStringLiteral("one")));
        QCOMPARE(onDisk(saved), untouched);
        QCOMPARE(awaitTask(convai->getSavedCharacters()), QStringList({"one", "two"}));
        QCOMPARE(storedText(names), "(absent)");
    }

    // Every row starts from the list one,two,three,two, names for one and two, prompts for two and
    // three, and three as the current character. The columns give what each key holds on disk
    // afterwards.
    void removeCharacter_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("nameMap");
        QTest::addColumn<QString>("promptMap");

        // Only the first two is taken out, so one,two,three,two becomes one,three,two, yet its
        // name and prompt go although the ID is still listed.
        QTest::newRow("first of a duplicate, name and prompt") << "two"
                                                               << "one,three,two"
                                                               << R"({"one":"Uno"})"
                                                               << R"({"three":"P3"})";
        QTest::newRow("name only") << "one"
                                   << "two,three,two"
                                   << R"({"two":"Dos"})" << untouched;
        QTest::newRow("the current character") << "three"
                                               << "one,two,two" << untouched << R"({"two":"P2"})";
        // An unknown ID raises no failure. The list is written back with the same elements, which
        // replaces its marker, while the maps have nothing to remove and are not written.
        QTest::newRow("not saved: list rewritten as it was") << "nine"
                                                             << "one,two,three,two" << untouched << untouched;
    }

    void removeCharacter()
    {
        QFETCH(QString, id);
        QFETCH(QString, list);
        QFETCH(QString, nameMap);
        QFETCH(QString, promptMap);
        awaitTask(convai->saveSettings(QStringLiteral("key"), QStringLiteral("three")));
        awaitTask(store().setTextList(saved, {"one", "two", "three", "two"}));
        awaitTask(store().setText(names, R"({"one":"Uno","two":"Dos"})"));
        awaitTask(store().setText(prompts, R"({"two":"P2","three":"P3"})"));
        // Marking comes after all seeding, since a later seed would overwrite its marker and look
        // like a write by the operation.
        markOnDisk({saved, names, prompts, current});

        awaitTask(convai->removeCharacter(id));

        QCOMPARE(onDisk(saved), list);
        QCOMPARE(onDisk(names), nameMap);
        QCOMPARE(onDisk(prompts), promptMap);
        // Removing the current character changes neither the stored current ID nor the one the
        // service holds.
        QCOMPARE(onDisk(current), untouched);
        QCOMPARE(convai->characterId(), QStringLiteral("three"));
    }

    // Every row starts from the list one,two,three, names for one and two, prompts for two and
    // three, and two as the current character. An empty failure column means that the rename must
    // succeed.
    void renameCharacterId_data()
    {
        QTest::addColumn<QString>("oldId");
        QTest::addColumn<QString>("newId");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("nameMap");
        QTest::addColumn<QString>("promptMap");
        QTest::addColumn<QString>("currentId");

        // In the list, six takes the place of two. In the maps the old entry is removed and the
        // new one appended, so P2 lands behind P3.
        QTest::newRow("current character moves to the end of both maps") << "two"
                                                                         << "six"
                                                                         << ""
                                                                         << "one,six,three"
                                                                         << R"({"one":"Uno","six":"Dos"})"
                                                                         << R"({"three":"P3","six":"P2"})"
                                                                         << "six";
        QTest::newRow("trimmed; name only, other character")
            << " one "
            << "\tseven\n"
            << ""
            << "seven,two,three"
            << R"({"two":"Dos","seven":"Uno"})" << untouched << untouched;
        // The seeded three has a prompt but no name, so P3 is stored again under 3 and the name
        // map is not written.
        QTest::newRow("neither name nor prompt") << "three"
                                                 << "3"
                                                 << ""
                                                 << "one,two,3" << untouched << R"({"two":"P2","3":"P3"})" << untouched;
        // Equal IDs end the rename before the saved list matters: ghost is not saved, and still
        // there is no failure.
        QTest::newRow("equal after trimming, even unsaved") << "ghost"
                                                            << "  ghost "
                                                            << "" << untouched << untouched << untouched << untouched;
        QTest::newRow("blank new ID is refused before anything else")
            << "ghost"
            << "   "
            << "New character ID cannot be empty" << untouched << untouched << untouched << untouched;
        QTest::newRow("old ID not saved") << "ghost"
                                          << "nine"
                                          << "Character not found" << untouched << untouched << untouched << untouched;
        QTest::newRow("IDs compare case-sensitively")
            << "TWO"
            << "nine"
            << "Character not found" << untouched << untouched << untouched << untouched;
        QTest::newRow("new ID already saved")
            << "one"
            << "three"
            << "A character with this ID already exists" << untouched << untouched << untouched << untouched;
    }

    void renameCharacterId()
    {
        QFETCH(QString, oldId);
        QFETCH(QString, newId);
        QFETCH(QString, failure);
        QFETCH(QString, list);
        QFETCH(QString, nameMap);
        QFETCH(QString, promptMap);
        QFETCH(QString, currentId);
        awaitTask(convai->saveSettings(QStringLiteral("key"), QStringLiteral("two")));
        awaitTask(store().setTextList(saved, {"one", "two", "three"}));
        awaitTask(store().setText(names, R"({"one":"Uno","two":"Dos"})"));
        awaitTask(store().setText(prompts, R"({"two":"P2","three":"P3"})"));
        markOnDisk({saved, names, prompts, current});

        // Stays empty if nothing is thrown, so a missing failure and an unexpected one both show
        // in the comparison below.
        QString caught;
        try {
            awaitTask(convai->renameCharacterId(oldId, newId));
        } catch (const Failure &f) {
            caught = f.text();
        }

        QCOMPARE(caught, failure.isEmpty() ? QString() : "Exception: " + failure);
        QCOMPARE(onDisk(saved), list);
        QCOMPARE(onDisk(names), nameMap);
        QCOMPARE(onDisk(prompts), promptMap);
        QCOMPARE(onDisk(current), currentId);
        // If the key was not written, the service must still hold two; otherwise memory and disk
        // must agree on the new ID.
        QCOMPARE(convai->characterId(), currentId == untouched ? QStringLiteral("two") : currentId);
    }
};

PARLAVOX_TEST_MAIN(TestConvaiRegistry)
#include "tst_convai_registry.moc"
