// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/translation_status.h"

#include "services/clock.h"

TranslationStatus *TranslationStatus::instance()
{
    static TranslationStatus *status = new TranslationStatus;
    return status;
}

TranslationStatus *TranslationStatus::create(QQmlEngine *, QJSEngine *)
{
    auto status = instance();
    QJSEngine::setObjectOwnership(status, QJSEngine::CppOwnership);
    return status;
}

QString TranslationStatus::notice() const
{
    if (!isStopped())
        return QString();
    const QString reason = m_refusal == Refusal::QuotaUsedUp
        //: DeepL answered 456: the account may translate no more characters this month.
        ? tr("the DeepL account's character quota for this month is used up")
        //: DeepL answered 403. The free-tier box is the settings' "Use ... (Free tier)" check box.
        : tr("DeepL refused the key, which is wrong or does not match the free-tier box");
    //: %1 is why, %2 the local date and time it began.
    return tr("Translated copies are not being written: %1 (since %2)")
        .arg(reason, m_since.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

void TranslationStatus::reportRefused(Refusal why)
{
    if (isStopped() && m_refusal == why)
        return;
    m_refusal = why;
    if (!isStopped())
        m_since = Clock::now();
    Q_EMIT changed();
}

void TranslationStatus::reportTranslated()
{
    if (!isStopped())
        return;
    m_since = QDateTime();
    Q_EMIT changed();
}
