// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/notifier.h"
#include "support/test_environment.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

/// One small window of components, loaded from QML text the way the program
/// loads its own window, so the components come from the real module.
class Scene
{
public:
    // Wraps the body in a 400 by 600 window and loads it at once. If the QML has an error, no root
    // object appears and m_window stays null. find() then returns null, so a test must check what
    // it found before it calls click() or findVisible(), which use the window unchecked.
    explicit Scene(const QByteArray &body)
    {
        // Lets the engine resolve "import Parlavox" from the resources built into the test
        // program.
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        // The body lands directly between the window's braces, so it may hold property
        // declarations as well as child items. The notification test relies on this for its
        // "expected" colour.
        const QByteArray qml = "import QtQuick\nimport QtQuick.Window\nimport QtQuick.Controls as QQC2\n"
                               "import Parlavox\n"
                               "QQC2.ApplicationWindow { width: 400; height: 600; visible: true\n"
            + body + "\n}\n";
        m_engine.loadData(qml);
        if (m_engine.rootObjects().isEmpty())
            return;
        m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().constFirst());
        // Mouse and key events are only dependable once the window is on screen. A timeout merely
        // warns, and the test goes on to its own checks.
        if (!QTest::qWaitForWindowExposed(m_window))
            qWarning("The scene's window was not exposed");
    }

    QQuickWindow *window() const { return m_window; }

    // Searches the QObject tree by objectName, not the tree of visual items. That is why T can be
    // plain QObject for a dialog, which is a popup and not an item.
    template<typename T = QQuickItem>
    T *find(const QString &objectName) const
    {
        return m_window ? m_window->findChild<T *>(objectName) : nullptr;
    }

    /// A visible item that matches, popups included.
    QQuickItem *findVisible(const std::function<bool(QQuickItem *)> &matches, QQuickItem *from = nullptr) const
    {
        // The search starts at the window's root item. The overlay that carries open popups hangs
        // below that item too, so their contents are reached by the same walk.
        from = from ? from : m_window->contentItem();
        // An invisible item hides its whole subtree, so the branch is dropped here without looking
        // at the children.
        if (!from->isVisible())
            return nullptr;
        // The parent is tested before its children, so when nested items both match, the outer one
        // is returned.
        if (matches(from))
            return from;
        for (QQuickItem *child : from->childItems())
            if (QQuickItem *found = findVisible(matches, child))
                return found;
        return nullptr;
    }

    // Sends a real mouse click to the item's centre in window coordinates: a 40 by 20 item at (10,
    // 30) is clicked at (30, 40). Whatever lies on top at that point receives it, so the item must
    // be uncovered and inside the window.
    void click(QQuickItem *item) const
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

private:
    // The engine owns the loaded window and destroys it with the scene. m_window is only a
    // borrowed pointer, and so are the items that find() hands out.
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
};

// Returns an empty string for an object without an accessible interface, so a comparison with the
// expected name fails instead of crashing. The interface belongs to QAccessible's cache and is not
// deleted here.
QString accessibleName(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Triggers the press action as a screen reader would. True means only that the action was handed
// over, not that the control reacted: a disabled button also yields true in
// buttonsActOnEveryKindOfPress().
bool accessiblePress(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible || !accessible->actionInterface())
        return false;
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

} // namespace

// Drives the components through real window events and accessibility calls. Each test builds its
// own Scene, so no QML state passes from one test or data row to the next. What they do share is
// the style and the Notifier singleton.
class TestComponents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The style has to be chosen before the first QML that imports Qt Quick Controls is loaded,
    // hence once here, ahead of every Scene.
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    // Runs before each test and each data row. The Notifier outlives the scenes, so a notice left
    // by an earlier row would otherwise make the next notification bar start out visible.
    void init() { Notifier::instance()->dismiss(); }

    void textFieldLabelFloatsWhenFocusedOrFilled()
    {
        // The second field exists only to take the focus away from the first one later on.
        Scene scene(R"(
            Column {
                M3TextField { objectName: "field"; label: "Participant ID"; placeholderText: "Enter participant ID" }
                M3TextField { objectName: "other"; label: "Other" }
            })");
        auto field = scene.find("field");
        auto other = scene.find("other");
        QVERIFY(field && other);
        auto label = field->findChild<QQuickItem *>(QStringLiteral("floatingLabel"));
        auto hint = field->findChild<QQuickItem *>(QStringLiteral("hint"));
        QVERIFY(label && hint);
        // A screen reader hears the label, not the placeholder text.
        QCOMPARE(accessibleName(field), QStringLiteral("Participant ID"));

        // Resting: the label stands inside the field where the text goes; no hint.
        const qreal restingY = label->y();
        // The resting position is kept, because the last step checks that the label returns to
        // exactly this place.
        QVERIFY(restingY > 0);
        QVERIFY(!hint->isVisible());

        // Focused and empty: the label sits on the outline and the hint shows.
        scene.click(field);
        // QTRY_VERIFY keeps the event loop running and checks again until the label has moved
        // above the field's top edge.
        QTRY_VERIFY(label->y() < 0);
        QVERIFY(hint->isVisible());

        // Filled and no longer focused: the label stays up, the text replaces the hint.
        for (const char key : {'P', '-', '1', '7'})
            QTest::keyClick(scene.window(), key);
        QCOMPARE(field->property("text").toString(), QStringLiteral("P-17"));
        // Moving the focus separates the two reasons for a raised label: from here on only the
        // text can hold it up.
        other->forceActiveFocus();
        QTRY_VERIFY(label->y() < 0);
        QVERIFY(!hint->isVisible());

        // Emptied while unfocused: back inside.
        field->setProperty("text", QString());
        QTRY_COMPARE(label->y(), restingY);
    }

    void trailingButtonUnmasksWithoutTouchingTheText()
    {
        // The icon name is bound to echoMode, and the click handler flips echoMode. The mode is
        // therefore the single state that the button changes.
        Scene scene(R"(
            M3TextField {
                id: field
                objectName: "field"
                label: "Convai API Key"
                text: "secret"
                echoMode: TextInput.Password
                trailingIconName: echoMode === TextInput.Password ? "visibility" : "visibility_off"
                trailingToolTip: "Show API key"
                onTrailingClicked: echoMode = echoMode === TextInput.Password ? TextInput.Normal : TextInput.Password
            })");
        auto field = scene.find("field");
        auto eye = scene.find("trailingButton");
        QVERIFY(field && eye);
        // The six letters of the text must appear as six U+2022 bullets.
        QCOMPARE(field->property("displayText").toString(), QString(6, QChar(0x2022)));
        QCOMPARE(accessibleName(eye), QStringLiteral("Show API key"));

        // The mouse click unmasks and the accessible press masks again, so both routes must reach
        // the same handler. The final comparison shows that the text itself came through both
        // flips unchanged.
        scene.click(eye);
        QCOMPARE(field->property("displayText").toString(), QStringLiteral("secret"));
        QVERIFY(accessiblePress(eye));
        QCOMPARE(field->property("displayText").toString(), QString(6, QChar(0x2022)));
        QCOMPARE(field->property("text").toString(), QStringLiteral("secret"));
    }

    void textAreaGrowsUpToItsLineLimitThenScrolls()
    {
        Scene scene(R"(
            M3TextArea { objectName: "area"; width: 300; placeholderText: "Type your message..."
                         maximumLineCount: 3; submitOnEnter: true })");
        auto area = scene.find("area");
        QVERIFY(area);
        // The component exposes its inner editor as a property. The editor, not the outer item,
        // carries the accessible name and takes the key presses.
        auto editor = area->property("textArea").value<QQuickItem *>();
        QVERIFY(editor);
        QCOMPARE(accessibleName(editor), QStringLiteral("Type your message..."));
        const qreal oneLine = area->implicitHeight();

        // The heights are read straight after each change, without waiting, so implicitHeight has
        // to follow the text immediately.
        area->setProperty("text", QStringLiteral("1\n2"));
        const qreal twoLines = area->implicitHeight();
        QVERIFY(twoLines > oneLine);
        area->setProperty("text", QStringLiteral("1\n2\n3"));
        const qreal threeLines = area->implicitHeight();
        QVERIFY(threeLines > twoLines);
        // Six lines must give the same height as three, the limit set above. The lines that do not
        // fit make the flickable's content taller than its viewport, which is what allows
        // scrolling.
        area->setProperty("text", QStringLiteral("1\n2\n3\n4\n5\n6"));
        QCOMPARE(area->implicitHeight(), threeLines);
        auto flickable = area->findChild<QQuickItem *>(QStringLiteral("textAreaFlickable"));
        QVERIFY(flickable->property("contentHeight").toReal() > flickable->height());

        // Enter submits instead of breaking the line; Shift+Enter still breaks it.
        area->setProperty("text", QStringLiteral("hello"));
        // The signal is declared in QML and has no C++ member pointer, so the spy has to look it
        // up by its text signature.
        QSignalSpy submitted(area, SIGNAL(submitted()));
        // The click gives the editor the focus it needs for the keys. The expected "hello\n"
        // further down also depends on the cursor standing after the last letter.
        scene.click(editor);
        QTest::keyClick(scene.window(), Qt::Key_Return);
        QCOMPARE(submitted.count(), 1);
        QCOMPARE(area->property("exactText").toString(), QStringLiteral("hello"));
        QTest::keyClick(scene.window(), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(submitted.count(), 1);
        QCOMPARE(area->property("exactText").toString(), QStringLiteral("hello\n"));
    }

    // Clicks, keys and the screen reader's press action all do the same.
    void buttonsActOnEveryKindOfPress()
    {
        // The disabled button would add 100 rather than 1, so a press that slips through shows up
        // as 103 instead of the expected 3 and cannot pass for a press of the enabled one.
        Scene scene(R"(
            Column {
                property int clicks: 0
                objectName: "column"
                M3Button { objectName: "button"; text: "Start Chatting"; onClicked: parent.clicks++ }
                M3Button { objectName: "disabled"; text: "Disabled"; enabled: false; onClicked: parent.clicks += 100 }
                M3SwitchTile { objectName: "tile"; text: "Save Conversations"; subtitle: "Keep a log" }
                M3CheckRow { objectName: "check"; text: "Use the free API" }
            })");
        auto column = scene.find("column");
        auto button = scene.find("button");
        auto disabled = scene.find("disabled");
        auto tile = scene.find("tile");
        auto check = scene.find("check");
        QVERIFY(column && button && disabled && tile && check);

        scene.click(button);
        QVERIFY(accessiblePress(button));
        button->forceActiveFocus();
        QTest::keyClick(scene.window(), Qt::Key_Return);
        // The press is delivered to the disabled button but must have no effect. The total of 3
        // comes from the mouse click, the accessible press and the Return key on the enabled
        // button.
        QVERIFY(accessiblePress(disabled));
        QCOMPARE(column->property("clicks").toInt(), 3);
        QCOMPARE(accessibleName(button), QStringLiteral("Start Chatting"));

        // Both toggles start unchecked. The click checks, the press unchecks and Space checks
        // again, giving three toggled() signals. The spy is created inside the loop, so each
        // toggle is counted from zero.
        for (QQuickItem *toggle : {tile, check}) {
            QSignalSpy toggled(toggle, SIGNAL(toggled()));
            QCOMPARE(accessibleName(toggle), toggle->property("text").toString());
            scene.click(toggle);
            QVERIFY(toggle->property("checked").toBool());
            QVERIFY(accessiblePress(toggle));
            QVERIFY(!toggle->property("checked").toBool());
            toggle->forceActiveFocus();
            QTest::keyClick(scene.window(), Qt::Key_Space);
            QVERIFY(toggle->property("checked").toBool());
            QCOMPARE(toggled.count(), 3);
        }
    }

    void comboBoxPicksFromItsList()
    {
        Scene scene(R"(
            M3ComboBox { objectName: "combo"; label: "Target Language"; model: ["BG", "CS", "DE"] })");
        auto combo = scene.find("combo");
        QVERIFY(combo);
        QCOMPARE(accessibleName(combo), QStringLiteral("Target Language"));
        QCOMPARE(combo->property("currentText").toString(), QStringLiteral("BG"));
        QSignalSpy activated(combo, SIGNAL(activated(int)));

        // The keys sent below go to whatever has the focus, so the combo box takes it before its
        // list opens.
        combo->forceActiveFocus();
        QVERIFY(accessiblePress(combo));
        auto popup = combo->property("popup").value<QObject *>();
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        // "BG" is the current text at this point, so a visible item reading "DE" can only come
        // from the opened list.
        QVERIFY(scene.findVisible([](QQuickItem *item) { return item->property("text").toString() == "DE"; }));
        // Two steps down lead from BG over CS to DE, and Return takes the choice. activated() must
        // fire once for the choice, not for the steps on the way.
        QTest::keyClick(scene.window(), Qt::Key_Down);
        QTest::keyClick(scene.window(), Qt::Key_Down);
        QTest::keyClick(scene.window(), Qt::Key_Return);
        QCOMPARE(combo->property("currentText").toString(), QStringLiteral("DE"));
        QCOMPARE(activated.count(), 1);
        QTRY_VERIFY(!popup->property("visible").toBool());
    }

    // colourRole is the key under which the bar's expected background is looked up in Theme.
    void notificationBarShowsKindAndDuration_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("colourRole");
        QTest::newRow("success") << int(Notifier::Success) << "success";
        QTest::newRow("error") << int(Notifier::Error) << "error";
        QTest::newRow("information") << int(Notifier::Information) << "inverseSurface";
    }

    void notificationBarShowsKindAndDuration()
    {
        QFETCH(int, kind);
        QFETCH(QString, colourRole);
        // The role is spliced between the two raw strings, so the row "success" yields the QML
        // expression Theme["success"]. The expected colour is thus read from the same theme that
        // the bar uses.
        Scene scene(R"(
            NotificationBar { anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom }
            property color expected: Theme[")"
                    + colourRole.toLatin1() + R"("]
            )");
        auto bar = scene.find("notificationBar");
        auto body = scene.find("notificationBarBody");
        QVERIFY(bar && body);
        QVERIFY(!bar->isVisible());

        Notifier::instance()->show(QStringLiteral("Saved"), Notifier::Kind(kind));
        QVERIFY(bar->isVisible());
        // No duration was passed to show(), so this is the default of 4000 ms.
        QCOMPARE(Notifier::instance()->duration(), 4000);
        QCOMPARE(accessibleName(bar), QStringLiteral("Saved"));
        QCOMPARE(body->property("color").value<QColor>(), scene.window()->property("expected").value<QColor>());
        QVERIFY(body->y() + body->height() <= scene.window()->height());

        // Replaces the notice that is still showing. The wait below ends after 2000 ms, well
        // before the default duration would, so it passes only if the 100 ms given here take
        // effect.
        Notifier::instance()->show(QStringLiteral("Brief"), Notifier::Kind(kind), 100);
        QVERIFY(bar->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), 2000);
    }

    // "how" selects a branch in the test's chain of comparisons, so a new row needs a matching
    // branch there. Enter and Space right after opening must cancel, which keeps a hasty key press
    // from confirming a deletion.
    void confirmDialogAnswers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("confirms");
        QTest::newRow("confirming button") << "confirm" << true;
        QTest::newRow("Tab to it, then Enter") << "tabEnter" << true;
        QTest::newRow("Enter at open") << "enter" << false;
        QTest::newRow("Space at open") << "space" << false;
        QTest::newRow("accessible press on confirm") << "pressConfirm" << true;
        QTest::newRow("Cancel") << "cancel" << false;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("click outside") << "outside" << false;
    }

    void confirmDialogAnswers()
    {
        QFETCH(QString, how);
        QFETCH(bool, confirms);
        Scene scene(R"(
            ConfirmDialog { objectName: "dialog"; title: "Delete character?"; text: "It goes for good."
                            confirmText: "Delete" })");
        auto dialog = scene.find<QObject>("dialog");
        QVERIFY(dialog);
        // Both spies are set up before the dialog opens, so no answer can slip past them.
        QSignalSpy confirmed(dialog, SIGNAL(confirmed()));
        QSignalSpy cancelled(dialog, SIGNAL(cancelled()));
        QMetaObject::invokeMethod(dialog, "open");
        // "opened" becomes true only once the opening transition has ended. Input sent earlier
        // could miss the buttons.
        QTRY_VERIFY(dialog->property("opened").toBool());
        auto confirm = scene.find("confirmButton");
        auto cancel = scene.find("cancelButton");
        QVERIFY(confirm && cancel);
        QCOMPARE(accessibleName(cancel), QStringLiteral("Cancel"));
        QCOMPARE(accessibleName(confirm), QStringLiteral("Delete"));
        // "Cancel" comes first.
        QVERIFY(cancel->mapToScene({}).x() < confirm->mapToScene({}).x());

        if (how == "confirm")
            scene.click(confirm);
        else if (how == "enter")
            QTest::keyClick(scene.window(), Qt::Key_Return);
        else if (how == "space")
            QTest::keyClick(scene.window(), Qt::Key_Space);
        else if (how == "tabEnter") {
            QTest::keyClick(scene.window(), Qt::Key_Tab);
            // Enter acts on the focused button. Without waiting for the focus to arrive, it could
            // still reach the other button and cancel.
            QTRY_VERIFY(confirm->hasActiveFocus());
            QTest::keyClick(scene.window(), Qt::Key_Return);
        } else if (how == "pressConfirm")
            QVERIFY(accessiblePress(confirm));
        else if (how == "cancel")
            scene.click(cancel);
        else if (how == "escape")
            QTest::keyClick(scene.window(), Qt::Key_Escape);
        else if (how == "outside")
            QTest::mouseClick(scene.window(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

        QTRY_COMPARE(confirmed.count() + cancelled.count(), 1);
        QCOMPARE(confirmed.count(), confirms ? 1 : 0);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        // Counted again after the dialog has closed: closing must not add a second answer, such as
        // a cancelled() after a confirmed().
        QCOMPARE(confirmed.count() + cancelled.count(), 1);

        // A second round answers afresh.
        QMetaObject::invokeMethod(dialog, "open");
        // Escape cancels this round. After a confirmed first round the counts end at one each,
        // after a cancelled one at two cancellations and no confirmation.
        QTRY_VERIFY(dialog->property("opened").toBool());
        QTest::keyClick(scene.window(), Qt::Key_Escape);
        QTRY_COMPARE(cancelled.count(), confirms ? 1 : 2);
        QCOMPARE(confirmed.count(), confirms ? 1 : 0);
    }

    // A ligature the font lacks would be drawn as its name, letter by letter.
    void everyNamedIconIsOneGlyph_data()
    {
        // Each icon name serves both as the row's tag and as its data. An icon newly used in the
        // program needs its name added to this list to be covered.
        QTest::addColumn<QString>("name");
        for (const char *name : {"chat_bubble_outline",
                                 "visibility",
                                 "visibility_off",
                                 "lightbulb_outline",
                                 "clear_all",
                                 "settings",
                                 "timer",
                                 "timer_off",
                                 "flag",
                                 "play_arrow",
                                 "send",
                                 "edit",
                                 "content_copy",
                                 "delete",
                                 "folder_open",
                                 "warning",
                                 "save",
                                 "arrow_back",
                                 "check",
                                 "arrow_drop_down",
                                 "arrow_drop_up"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void everyNamedIconIsOneGlyph()
    {
        QFETCH(QString, name);
        Scene scene("Icon { objectName: \"icon\"; size: 24; name: \"" + name.toLatin1() + "\" }");
        auto icon = scene.find("icon");
        QVERIFY(icon);
        // A single glyph at size 24 stays within 30 pixels, while a name drawn letter by letter
        // runs wider. On failure the measured width is printed.
        QVERIFY2(icon->implicitWidth() <= 30, qPrintable(QString::number(icon->implicitWidth())));
    }
};

PARLAVOX_TEST_MAIN(TestComponents)
#include "tst_components.moc"
