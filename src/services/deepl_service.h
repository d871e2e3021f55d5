// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <array>
#include <chrono>
#include <optional>

/// Translates one text through DeepL's /v2/translate. Never raises: every
/// failure yields no translation. An answer DeepL calls temporary (429, 529 or
/// another 5xx) is tried again after a short back-off; a refused quota or key
/// stops the translated copies in `TranslationStatus` until one arrives again.
class DeepLService
{
public:
    /// The hosts default to DeepL's fixed free-tier and paid API hosts.
    DeepLService();
    DeepLService(QUrl freeApiBase, QUrl paidApiBase);

    /// The translation of `sourceText`, or none for an empty key, a blank text,
    /// any status but 200 (after the tries for a temporary one), an unusable
    /// reply or a transport error.
    /// A source code that is empty or "AUTO" (any case) lets DeepL detect it.
    QCoro::Task<std::optional<QString>> translateText(QString authKey, QString sourceLang, QString targetLang,
                                                      QString sourceText, bool useFreeApi);

    /// The source code that lets DeepL detect the language.
    static inline const QString autoDetectCode = QStringLiteral("AUTO");
    /// The source languages DeepL offers, `autoDetectCode` first.
    static QStringList sourceLanguageCodes();
    /// The target languages DeepL offers, its unspecified variants included.
    static QStringList targetLanguageCodes();

    /// A translation not fully arrived this long after sending is given up; the
    /// log writer waits for it before the translated copy is written.
    static constexpr std::chrono::milliseconds exchangeLimit = std::chrono::seconds(30);
    /// A reply body larger than this is refused unread.
    static constexpr qint64 maxReplyBytes = 1024 * 1024;
    /// Shortens the whole-request limit of services made from now on, so tests
    /// of a dripping server need not wait half a minute.
    static void setExchangeLimitForTests(std::chrono::milliseconds limit);

    /// The waits before the second, third and fourth try of a temporary failure,
    /// in back-off seconds. A Retry-After of seconds or a date takes the place
    /// of a wait while all waits stay within `retryBudget`; one that does not
    /// fit ends the tries.
    static constexpr std::array<int, 3> retryWaits = {1, 2, 4};
    static constexpr int retryBudget = 10;
    /// How long a back-off second lasts in services made from now on, so tests
    /// of the tries need not wait seconds.
    static void setBackoffSecondForTests(std::chrono::milliseconds second);

    /// A translation whose server stays silent this long is given up (as long
    /// as the whole-request limit by default).
    void setTransferTimeout(int milliseconds) { m_transferTimeoutMs = milliseconds; }

    /// The form body: each name and value percent-encoded from UTF-8 with space
    /// as "+", pairs joined by "&", in the given order.
    static QByteArray formEncode(const QList<std::pair<QString, QString>> &fields);

    /// What DeepL's /v2/usage said about a key on one host.
    struct Usage {
        enum class Outcome {
            Counted,
            /// 403: a wrong key, or a key of the other tier than the host.
            KeyRefused,
            /// 456: the character quota is used up.
            QuotaExceeded,
            /// 429: asked too often just now.
            TooManyRequests,
            /// No answer: the connection failed or the time ran out.
            NoConnection,
            OtherAnswer,
        };
        Outcome outcome = Outcome::OtherAnswer;
        /// Counted: characters translated this billing period, and the limit.
        qint64 characterCount = 0;
        qint64 characterLimit = 0;
        /// The answer's status and reason phrase, when there was an answer.
        int status = 0;
        QString reason;
        /// NoConnection: the platform's words for what went wrong; OtherAnswer
        /// without a status: why the answer was not taken (too large).
        QString detail;
    };
    /// Asks DeepL how much of the key's quota this billing period has used, on
    /// the free-tier or the paid host. Never raises: every failure is an
    /// outcome. `limit` bounds both the silence and the whole exchange.
    QCoro::Task<Usage> usage(QString authKey, bool useFreeApi, std::chrono::milliseconds limit);
    /// DeepL's Free keys end in ":fx"; they work only on the free-tier host.
    static bool isFreeKey(const QString &authKey);

private:
    QUrl m_freeApiBase;
    QUrl m_paidApiBase;
    int m_transferTimeoutMs = static_cast<int>(exchangeLimit.count());
    std::chrono::milliseconds m_exchangeLimit;
    std::chrono::milliseconds m_backoffSecond;
};
