// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QObject>
#include <QQmlEngine>
#include <QString>

/// Whether DeepL has stopped the translated copies: it refused the account's
/// quota or its key, so every later exchange goes without a copy until a
/// translation arrives again. Told to the researcher on the settings page's
/// DeepL card, never to the participant.
class TranslationStatus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool stopped READ isStopped NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)

public:
    /// Why DeepL refuses every translation.
    enum class Refusal { QuotaUsedUp, KeyRefused };

    static TranslationStatus *instance();
    static TranslationStatus *create(QQmlEngine *, QJSEngine *);

    bool isStopped() const { return m_since.isValid(); }
    /// What the DeepL card says while stopped, the reason in words and the local
    /// time it began; empty otherwise.
    QString notice() const;

    /// DeepL refused a translation for `why`. The time of the first refusal is
    /// kept while they go on; the reason is the latest.
    void reportRefused(Refusal why);
    /// A translation arrived: copies are written again.
    void reportTranslated();

Q_SIGNALS:
    void changed();

private:
    TranslationStatus() = default;

    Refusal m_refusal = Refusal::QuotaUsedUp;
    QDateTime m_since;
};
