// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/quick_driver.h"

#include "app/main_app.h"
#include "services/preference_store.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// Loads the application's main window and drives it with simulated mouse and key events. Lookups
// walk the item tree depth first, skip invisible branches with all their children, and return the
// first match or null. Input goes to the window rather than to an item, so the methods that type
// into a field click and focus it first, and click waits for a frame so that it aims at the
// current position. start builds a driver and hands it out only once the wanted page is ready.
QQuickItem *findItem(QQuickItem *root, const std::function<bool(QQuickItem *)> &matches)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (matches(root))
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, matches))
            return found;
    }
    return nullptr;
}

// Popups (dialogs, menus) are reparented to the overlay, which is a child of the
// content item's parent, so the search starts at the window's root item.
QQuickItem *searchRoot(QQuickWindow *window)
{
    return window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem();
}

} // namespace

QuickDriver::QuickDriver()
    : m_engine(std::make_unique<QQmlApplicationEngine>())
{
    if (!MainApp::load(*m_engine))
        qFatal("The main window did not load");
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window))
        qWarning("The window was not exposed");
}

QuickDriver::~QuickDriver() = default;

std::unique_ptr<QuickDriver> QuickDriver::start(const WindowStart &how)
{
    // Comes before the driver is made, since its constructor loads the window, which should find
    // the reloaded preferences.
    if (how.reloadStore)
        PreferenceStore::instance().reload();
    auto driver = std::make_unique<QuickDriver>();
    if (how.size.isValid())
        driver->window()->resize(how.size);
    // On a timeout the driver and its window are destroyed and the caller gets null, which it must
    // check.
    if (!driver->waitForPage(how.page))
        return nullptr;
    // A fixed wait during which events are processed; it does not detect that loading has ended.
    if (how.awaitSettingsLoad)
        QTest::qWait(50);
    return driver;
}

QQuickItem *QuickDriver::currentPage() const
{
    auto stack = m_window->findChild<QQuickItem *>(QStringLiteral("pageStack"));
    return stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
}

int QuickDriver::stackDepth() const
{
    auto stack = m_window->findChild<QQuickItem *>(QStringLiteral("pageStack"));
    return stack ? stack->property("depth").toInt() : 0;
}

bool QuickDriver::waitForPage(const QString &objectName, int timeoutMs) const
{
    auto stack = m_window->findChild<QQuickItem *>(QStringLiteral("pageStack"));
    return QTest::qWaitFor(
        [&] {
            QQuickItem *page = currentPage();
            // A page that builds part of itself after its first frame says when it is whole.
            const QVariant complete = page ? page->property("complete") : QVariant();
            // Without a stack currentPage gives null, so testing the page first also keeps the
            // null stack from being used. A page with no `complete` property yields an invalid
            // variant and counts as whole.
            return page && page->objectName() == objectName && !stack->property("busy").toBool()
                && (!complete.isValid() || complete.toBool());
        },
        timeoutMs);
}

QQuickItem *QuickDriver::byObjectName(const QString &name) const
{
    return findItem(searchRoot(m_window), [&](QQuickItem *item) { return item->objectName() == name; });
}

QQuickItem *QuickDriver::byAccessibleName(const QString &name, QAccessible::Role role) const
{
    return findItem(searchRoot(m_window), [&](QQuickItem *item) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
        // NoRole, which matches any role, leaves the name alone to decide.
        return accessible && accessible->text(QAccessible::Name) == name
            && (role == QAccessible::NoRole || accessible->role() == role);
    });
}

QQuickItem *QuickDriver::control(const QString &name, QQuickItem *within) const
{
    return findItem(within ? within : searchRoot(m_window), [&](QQuickItem *item) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
        // Static text is passed over, or a label bearing the same name could be returned in place
        // of its control.
        return accessible && accessible->role() != QAccessible::StaticText
            && accessible->text(QAccessible::Name) == name;
    });
}

QQuickItem *QuickDriver::openDialog(const QString &objectName) const
{
    auto popup = m_window->findChild<QObject *>(objectName);
    if (!popup || !popup->property("visible").toBool())
        return nullptr;
    auto item = popup->property("contentItem").value<QQuickItem *>();
    // Climbs from the content to the item just below the overlay, so that a search within the
    // result also covers a dialog's header and footer buttons.
    while (item && item->parentItem() && !item->parentItem()->inherits("QQuickOverlay"))
        item = item->parentItem();
    return item;
}

bool QuickDriver::settle(int timeoutMs) const
{
    // The spy exists before the update is requested, so the frame cannot be missed. The request
    // makes a frame come even when nothing has changed.
    QSignalSpy frame(m_window, &QQuickWindow::frameSwapped);
    m_window->update();
    return frame.wait(timeoutMs);
}

void QuickDriver::click(QQuickItem *item) const
{
    Q_ASSERT(item);
    // A control that a click before this one moved is clicked where it now is.
    settle();
    // An item of 80 by 30 at (100, 50) in the scene is clicked at (140, 65).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void QuickDriver::type(QQuickItem *item, const QString &text) const
{
    click(item);
    item->forceActiveFocus();
    typeKeys(text);
}

void QuickDriver::clickControl(const QString &name, QQuickItem *within) const
{
    settle();
    QQuickItem *item = control(name, within);
    // On failure this returns from clickControl only; the test is marked failed but its next
    // statement still runs.
    QVERIFY2(item, qPrintable(name));
    click(item);
}

void QuickDriver::typeInto(const QString &name, const QString &text, QQuickItem *within) const
{
    QQuickItem *field = control(name, within);
    QVERIFY2(field, qPrintable(name));
    type(field, text);
}

void QuickDriver::replaceText(const QString &name, const QString &text, QQuickItem *within) const
{
    QQuickItem *field = control(name, within);
    QVERIFY2(field, qPrintable(name));
    settle();
    click(field);
    field->forceActiveFocus();
    // Select all and delete, so the old text goes whatever its length. With an empty `text` the
    // field is just left cleared.
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_Backspace);
    if (!text.isEmpty())
        type(field, text);
}

void QuickDriver::sendMessage(const QString &text) const
{
    QQuickItem *field = byObjectName(QStringLiteral("messageField"));
    QVERIFY(field);
    type(field, text);
    pressKey(Qt::Key_Return);
}

void QuickDriver::typeKeys(const QString &text) const
{
    for (const QChar ch : text) {
        // Printable ASCII goes as ordinary key clicks. Others, such as é, go as an unknown key
        // carrying the character as its text; a character outside the basic plane arrives as two
        // events, one for each surrogate.
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f)
            QTest::keyClick(m_window, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, m_window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

void QuickDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    QTest::keyClick(m_window, key, modifiers);
}

QQuickItem *QuickDriver::focusedItem() const
{
    return m_window->activeFocusItem();
}

QString QuickDriver::focusedName() const
{
    QQuickItem *item = focusedItem();
    QAccessibleInterface *accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

bool QuickDriver::focusedInSight() const
{
    QQuickItem *item = focusedItem();
    if (!item)
        return false;
    const QRectF shown = item->mapRectToScene(item->boundingRect());
    QQuickItem *page = currentPage();
    auto content = page ? page->property("contentItem").value<QQuickItem *>() : nullptr;
    // The page's content area counts when it holds the item, otherwise the whole window does.
    const QRectF area = content && content->isAncestorOf(item) ? content->mapRectToScene(content->boundingRect())
                                                               : QRectF(QPointF(), m_window->size());
    // The whole item must fit: one reaching from y 580 to 620 in an area 600 high is out of sight.
    return area.contains(shown);
}

void QuickDriver::pressTab(bool backwards) const
{
    if (backwards)
        QTest::keyClick(m_window, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(m_window, Qt::Key_Tab);
}

QStringList QuickDriver::tabOrder(int steps, bool backwards) const
{
    // The list opens with the item focused before any Tab, so 3 steps give 4 names.
    QStringList names{focusedName()};
    for (int i = 0; i < steps; ++i) {
        pressTab(backwards);
        names.append(focusedInSight() ? focusedName() : focusedName() + QStringLiteral(" (out of sight)"));
    }
    return names;
}
