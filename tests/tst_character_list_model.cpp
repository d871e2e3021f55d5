// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-character list reports the smallest change, so the settings page
// redraws only the tiles a registry change touched.
#include "models/character_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Reads the rows through rowCount(), index() and data(), as a view does, so a test sees what the
// page would show and not the model's own storage.
QStringList ids(const CharacterListModel &model)
{
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown.append(model.data(model.index(row), CharacterListModel::CharacterIdRole).toString());
    return shown;
}

QStringList names(const CharacterListModel &model)
{
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown.append(model.data(model.index(row), CharacterListModel::NameRole).toString());
    return shown;
}

// The name is the ID in capitals, "a" becoming "A". It depends on the ID alone, so a list with a
// repeated ID still has one right name for it.
QVariantMap namesOf(const QStringList &ids)
{
    QVariantMap map;
    for (const QString &id : ids)
        map.insert(id, id.toUpper());
    return map;
}

} // namespace

// Each test fills a model, attaches signal spies and then sets a new list, so the spies count only
// what the second call reports.
class TestCharacterListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each change reports exactly the rows it touched, in the form the list's
    // views need to keep the other tiles: inserted and removed rows, or a reset.
    void aChangeReportsOnlyTheRowsItTouched_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // These columns count signals, not ranges. "all removed" expects three removals for three
        // rows, so each row is reported by itself.
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("resets");

        const QStringList abc{"a", "b", "c"};
        QTest::newRow("unchanged") << abc << abc << 0 << 0 << 0;
        QTest::newRow("added at the end") << abc << QStringList{"a", "b", "c", "d"} << 1 << 0 << 0;
        QTest::newRow("added in the middle") << abc << QStringList{"a", "x", "b", "c"} << 1 << 0 << 0;
        QTest::newRow("first removed") << abc << QStringList{"b", "c"} << 0 << 1 << 0;
        // The ID is what identifies a row, so a rename is one removal and one insertion, wherever
        // the new ID lands.
        QTest::newRow("renamed in place") << abc << QStringList{"a", "z", "c"} << 1 << 1 << 0;
        QTest::newRow("renamed to the end") << abc << QStringList{"a", "c", "z"} << 1 << 1 << 0;
        QTest::newRow("all removed") << abc << QStringList{} << 0 << 3 << 0;
        QTest::newRow("from empty") << QStringList{} << abc << 3 << 0 << 0;
        QTest::newRow("reordered") << abc << QStringList{"c", "b", "a"} << 0 << 0 << 1;
        // With a repeated ID the rows can no longer be told apart by ID, so the model falls back
        // to a reset.
        QTest::newRow("a duplicate") << abc << QStringList{"a", "b", "c", "a"} << 0 << 0 << 1;
    }

    void aChangeReportsOnlyTheRowsItTouched()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        QFETCH(int, resets);

        CharacterListModel model;
        // Checks the model's signals against its contents at each change and reports a
        // contradiction as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setCharacters(before, namesOf(before));
        QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);
        QSignalSpy countSpy(&model, &CharacterListModel::countChanged);

        model.setCharacters(after, namesOf(after));

        QCOMPARE(ids(model), after);
        QStringList expectedNames;
        for (const QString &id : after)
            expectedNames.append(id.toUpper());
        QCOMPARE(names(model), expectedNames);
        QCOMPARE(insertions.size(), inserted);
        QCOMPARE(removals.size(), removed);
        QCOMPARE(resetSpy.size(), resets);
        // Only a changed length may signal the count: a rename goes from three rows to three and
        // must stay silent, although it inserts and removes.
        QCOMPARE(countSpy.size(), before.size() == after.size() ? 0 : 1);
        QCOMPARE(model.count(), after.size());
    }

    void aNameChangeUpdatesOnlyItsRow()
    {
        CharacterListModel model;
        const QStringList abc{"a", "b", "c"};
        model.setCharacters(abc, {{"a", "Ann"}});
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);

        // "a" keeps its name and "c" still has none, so only row 1 differs and the names read
        // "Ann", "Bob" and an empty text.
        model.setCharacters(abc, {{"a", "Ann"}, {"b", "Bob"}});

        QCOMPARE(names(model), (QStringList{"Ann", "Bob", ""}));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().at(0).toModelIndex().row(), 1);
        // The third argument of dataChanged lists the changed roles; naming just this one spares
        // views from reading the others again.
        QCOMPARE(changes.first().at(2).value<QList<int>>(), QList<int>{CharacterListModel::NameRole});
        QCOMPARE(insertions.size(), 0);
    }
};

// The model needs no window, so this main sets up Qt without its GUI part.
QTEST_GUILESS_MAIN(TestCharacterListModel)
#include "tst_character_list_model.moc"
