// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>

/// Reports, as it ends, each notifying property of an object whose value
/// differs from the one it had as the scope began. For a state whose
/// properties derive from several fields: change the fields inside the scope,
/// and each property that moved tells its bindings once, and no other does.
class PropertyChangeScope
{
public:
    explicit PropertyChangeScope(QObject *object);
    ~PropertyChangeScope();
    Q_DISABLE_COPY_MOVE(PropertyChangeScope)

private:
    QPointer<QObject> m_object;
    QVariantList m_before;
};
