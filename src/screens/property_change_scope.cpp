// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/property_change_scope.h"

#include <QMetaProperty>

namespace {

// QObject's own properties (objectName) are never changed inside a scope.
template<typename Visit>
void forEachNotifying(const QObject *object, Visit visit)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.hasNotifySignal() && !property.isConstant())
            visit(property);
    }
}

} // namespace

PropertyChangeScope::PropertyChangeScope(QObject *object)
    : m_object(object)
{
    forEachNotifying(object, [&](const QMetaProperty &property) { m_before.append(property.read(object)); });
}

PropertyChangeScope::~PropertyChangeScope()
{
    if (!m_object)
        return;
    QList<QMetaMethod> changed;
    qsizetype index = 0;
    forEachNotifying(m_object, [&](const QMetaProperty &property) {
        if (property.read(m_object) != m_before.at(index++))
            changed.append(property.notifySignal());
    });
    // A slot may drop the object; what is left to report then has no listener.
    for (const QMetaMethod &signal : std::as_const(changed)) {
        if (!m_object)
            return;
        signal.invoke(m_object, Qt::DirectConnection);
    }
}
