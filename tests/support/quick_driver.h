// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <memory>

/// How a test starts the window.
struct WindowStart {
    /// The object name of the page the start waits for.
    QString page = QStringLiteral("chatScreen");
    /// Re-reads the preference file first, as a start of the program reads it.
    bool reloadStore = true;
    /// Once the page shows, lets it finish loading its settings (50 ms).
    bool awaitSettingsLoad = true;
    /// The window's size when not the default.
    QSize size;
};

/// Starts the real window the way the program does and drives it like a user:
/// finds controls by object name or accessible name, clicks and types.
class QuickDriver
{
public:
    QuickDriver();
    ~QuickDriver();

    /// The window started as `how` says, once its page is on top; null when the
    /// page never comes.
    static std::unique_ptr<QuickDriver> start(const WindowStart &how);

    QQuickWindow *window() const { return m_window; }
    /// The page on top of the page stack.
    QQuickItem *currentPage() const;
    int stackDepth() const;
    /// Waits until the page on top has the object name.
    bool waitForPage(const QString &objectName, int timeoutMs = 5000) const;

    /// A visible item with the object name, searched from the window's content.
    QQuickItem *byObjectName(const QString &name) const;
    /// A visible item whose accessible name is exactly the text; with a role,
    /// only an item of that role (a field and its caption share a name).
    QQuickItem *byAccessibleName(const QString &name, QAccessible::Role role = QAccessible::NoRole) const;
    /// A visible control (not a text label) whose accessible name is exactly the
    /// text, searched within `within` when given, else in the whole window.
    QQuickItem *control(const QString &name, QQuickItem *within = nullptr) const;

    /// Lets the window lay out and draw one frame; false when none came in time.
    bool settle(int timeoutMs = 1000) const;
    /// Clicks the item's centre, where it is drawn after the window has settled.
    void click(QQuickItem *item) const;
    /// Clicks the named control (see control()) after the window has settled,
    /// so one that has just appeared is found where it is shown; fails the test
    /// when none is shown.
    void clickControl(const QString &name, QQuickItem *within = nullptr) const;
    /// The visual item of the open dialog with the object name, so its controls
    /// can be told from the page's; null while none is open (a closing dialog
    /// still takes clicks until its exit transition ends, so it counts as open).
    QQuickItem *openDialog(const QString &objectName) const;
    /// Clicks the item for focus, then types the text key by key.
    void type(QQuickItem *item, const QString &text) const;
    /// Types the text into the named control (see control()); fails the test
    /// when none is shown.
    void typeInto(const QString &name, const QString &text, QQuickItem *within = nullptr) const;
    /// Replaces the named field's text the way a user does: select all, delete,
    /// type. Fails the test when no such field is shown.
    void replaceText(const QString &name, const QString &text, QQuickItem *within = nullptr) const;
    /// Sends a turn the way a participant does: types the text into the chat's
    /// message field, then presses Return. Fails the test when no field is shown.
    void sendMessage(const QString &text) const;
    /// Types the text key by key into whatever has the focus.
    void typeKeys(const QString &text) const;
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;

    /// The item that takes the keys, or null.
    QQuickItem *focusedItem() const;
    /// The accessible name of the item that takes the keys ("" when none has them).
    QString focusedName() const;
    /// Whether the item that takes the keys is wholly on screen: inside the
    /// window and, on a page, inside the part below the page's bar.
    bool focusedInSight() const;
    /// Tab, or Shift+Tab as the platform sends it (Backtab with Shift).
    void pressTab(bool backwards = false) const;
    /// The accessible names that the focus passes through in `steps` presses of
    /// Tab (or Shift+Tab), after the name it starts on; a name the focus
    /// reached off screen is marked "(out of sight)".
    QStringList tabOrder(int steps, bool backwards = false) const;

private:
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};
