// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/deepl_service.h"

#include "services/clock.h"
#include "services/endpoints.h"
#include "services/failure.h"
#include "services/http_client.h"
#include "services/translation_status.h"

#include <QCoroTimer>
#include <QLocale>

#include <nlohmann/json.hpp>

namespace {

QByteArray formComponent(const QString &text)
{
    // Leaving the space alone here and turning it into "+" afterwards is safe,
    // because a literal "+" has already become "%2B".
    return text.toUtf8().toPercentEncoding(QByteArrayLiteral(" ")).replace(' ', '+');
}

QUrl translateUrl(QUrl base)
{
    QString path = base.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    base.setPath(path + QStringLiteral("/v2/translate"));
    return base;
}

bool isAutoDetect(const QString &sourceLang)
{
    return sourceLang.isEmpty() || sourceLang.toUpper() == DeepLService::autoDetectCode;
}

QByteArray requestBody(const QString &sourceLang, const QString &targetLang, const QString &sourceText)
{
    QList<std::pair<QString, QString>> fields;
    fields.append({QStringLiteral("text"), sourceText});
    fields.append({QStringLiteral("target_lang"), targetLang});
    if (!isAutoDetect(sourceLang))
        fields.append({QStringLiteral("source_lang"), sourceLang});
    fields.append({QStringLiteral("preserve_formatting"), QStringLiteral("1")});
    return DeepLService::formEncode(fields);
}

// The first translation's "text" in its text form, or none when the reply does
// not have that shape. Malformed UTF-8 fails the parse.
std::optional<QString> firstTranslation(const QByteArray &body)
{
    const auto document = nlohmann::json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    const auto translations = document.find("translations");
    if (translations == document.end() || !translations->is_array() || translations->empty())
        return std::nullopt;
    const auto &first = translations->front();
    if (!first.is_object())
        return std::nullopt;
    const auto text = first.find("text");
    if (text == first.end() || text->is_null())
        return std::nullopt;
    const std::string utf8 = text->is_string() ? text->get<std::string>() : text->dump();
    return QString::fromStdString(utf8);
}

std::chrono::milliseconds &exchangeLimitForNewServices()
{
    static std::chrono::milliseconds limit = DeepLService::exchangeLimit;
    return limit;
}

std::chrono::milliseconds &backoffSecondForNewServices()
{
    static std::chrono::milliseconds second = std::chrono::seconds(1);
    return second;
}

// DeepL documents these as temporary, to be tried again later: too many
// requests, too many at once across its users (529), and its own errors.
bool isTemporary(int status)
{
    return status == 429 || (status >= 500 && status <= 599);
}

// Retry-After in seconds from now: a number of seconds or an HTTP date (one
// already past counts as none). None when it says neither.
std::optional<qint64> retryAfterSeconds(const QByteArray &header)
{
    const QByteArray value = header.trimmed();
    if (value.isEmpty())
        return std::nullopt;
    bool isNumber = false;
    const qint64 seconds = value.toLongLong(&isNumber);
    if (isNumber)
        return seconds >= 0 ? std::optional(seconds) : std::nullopt;
    QDateTime date =
        QLocale::c().toDateTime(QString::fromLatin1(value), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    if (!date.isValid())
        return std::nullopt;
    date.setTimeSpec(Qt::UTC);
    return std::max<qint64>(0, Clock::now().secsTo(date));
}

struct DeepLLanguage {
    const char *code;
    bool source;
    bool target;
};

// DeepL's published language table ("Languages supported",
// https://developers.deepl.com/docs/getting-started/supported-languages).
// Source codes name a language; target codes may name a variant. The bare
// target codes EN, PT and ZH are DeepL's unspecified variants, still accepted
// and kept so that a study configured with them goes on as before.
constexpr DeepLLanguage kLanguages[] = {
    {"AR", true, true},     {"BG", true, true}, {"CS", true, true},       {"DA", true, true},
    {"DE", true, true},     {"EL", true, true}, {"EN", true, true},       {"EN-GB", false, true},
    {"EN-US", false, true}, {"ES", true, true}, {"ES-419", false, true},  {"ET", true, true},
    {"FI", true, true},     {"FR", true, true}, {"HE", true, true},       {"HU", true, true},
    {"ID", true, true},     {"IT", true, true}, {"JA", true, true},       {"KO", true, true},
    {"LT", true, true},     {"LV", true, true}, {"NB", true, true},       {"NL", true, true},
    {"PL", true, true},     {"PT", true, true}, {"PT-BR", false, true},   {"PT-PT", false, true},
    {"RO", true, true},     {"RU", true, true}, {"SK", true, true},       {"SL", true, true},
    {"SV", true, true},     {"TH", true, true}, {"TR", true, true},       {"UK", true, true},
    {"VI", true, true},     {"ZH", true, true}, {"ZH-HANS", false, true}, {"ZH-HANT", false, true},
};

} // namespace

DeepLService::DeepLService()
    : DeepLService(Endpoints::deeplFreeApi(), Endpoints::deeplPaidApi())
{
}

DeepLService::DeepLService(QUrl freeApiBase, QUrl paidApiBase)
    : m_freeApiBase(std::move(freeApiBase))
    , m_paidApiBase(std::move(paidApiBase))
    , m_exchangeLimit(exchangeLimitForNewServices())
    , m_backoffSecond(backoffSecondForNewServices())
{
}

void DeepLService::setBackoffSecondForTests(std::chrono::milliseconds second)
{
    backoffSecondForNewServices() = second;
}

void DeepLService::setExchangeLimitForTests(std::chrono::milliseconds limit)
{
    exchangeLimitForNewServices() = limit;
}

QByteArray DeepLService::formEncode(const QList<std::pair<QString, QString>> &fields)
{
    QByteArray body;
    for (const auto &[name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += formComponent(name) + '=' + formComponent(value);
    }
    return body;
}

QCoro::Task<std::optional<QString>> DeepLService::translateText(QString authKey, QString sourceLang, QString targetLang,
                                                                QString sourceText, bool useFreeApi)
{
    if (authKey.isEmpty() || sourceText.trimmed().isEmpty())
        co_return std::nullopt;

    try {
        QNetworkRequest request = HttpClient::request(translateUrl(useFreeApi ? m_freeApiBase : m_paidApiBase));
        request.setRawHeader("Authorization", QByteArrayLiteral("DeepL-Auth-Key ") + authKey.toUtf8());
        request.setRawHeader("Content-Type", "application/x-www-form-urlencoded; charset=utf-8");
        const QByteArray body = requestBody(sourceLang, targetLang, sourceText);
        const HttpClient::Limits limits{std::chrono::milliseconds(m_transferTimeoutMs), m_exchangeLimit, maxReplyBytes};
        const std::chrono::milliseconds backoffSecond = m_backoffSecond;

        // Nothing of `this` is touched after the first wait: the service may be gone.
        HttpClient::Response response;
        qint64 waitedSeconds = 0;
        for (std::size_t tried = 0;; ++tried) {
            response = co_await HttpClient::post(request, body, limits);
            if (!isTemporary(response.status) || tried == retryWaits.size())
                break;
            const qint64 wait = retryAfterSeconds(response.retryAfter).value_or(retryWaits[tried]);
            // A server that asks for a longer rest than the log writer's patience gets it.
            if (waitedSeconds + wait > retryBudget)
                break;
            waitedSeconds += wait;
            co_await QCoro::sleepFor(backoffSecond * wait);
        }

        // Quota and key stay refused for every exchange until the researcher acts.
        if (response.status == 456)
            TranslationStatus::instance()->reportRefused(TranslationStatus::Refusal::QuotaUsedUp);
        else if (response.status == 403)
            TranslationStatus::instance()->reportRefused(TranslationStatus::Refusal::KeyRefused);
        if (response.status != 200)
            co_return std::nullopt;
        auto translation = [body = response.body] { return firstTranslation(body); };
        std::optional<QString> translated =
            co_await HttpClient::decodeBody(response.body.size(), std::move(translation));
        if (translated)
            TranslationStatus::instance()->reportTranslated();
        co_return translated;
    } catch (...) {
        co_return std::nullopt;
    }
}

QStringList DeepLService::sourceLanguageCodes()
{
    QStringList codes{autoDetectCode};
    for (const DeepLLanguage &language : kLanguages)
        if (language.source)
            codes.append(QLatin1StringView(language.code));
    return codes;
}

QStringList DeepLService::targetLanguageCodes()
{
    QStringList codes;
    for (const DeepLLanguage &language : kLanguages)
        if (language.target)
            codes.append(QLatin1StringView(language.code));
    return codes;
}

// --- Checking a key ---------------------------------------------------------------

bool DeepLService::isFreeKey(const QString &authKey)
{
    return authKey.endsWith(QLatin1String(":fx"));
}

QCoro::Task<DeepLService::Usage> DeepLService::usage(QString authKey, bool useFreeApi, std::chrono::milliseconds limit)
{
    // The usage answer is two numbers; anything near this size is not one.
    constexpr qint64 maxUsageBytes = 64 * 1024;
    Usage usage;
    QNetworkRequest request =
        HttpClient::request((useFreeApi ? m_freeApiBase : m_paidApiBase).resolved(QUrl(QStringLiteral("/v2/usage"))));
    request.setRawHeader("Authorization", QByteArrayLiteral("DeepL-Auth-Key ") + authKey.toUtf8());
    HttpClient::Response response;
    try {
        response = co_await HttpClient::get(std::move(request), HttpClient::Limits{limit, limit, maxUsageBytes});
    } catch (const HttpClient::ReplyTooLarge &caught) {
        // An answer came: the connection is not what failed.
        usage.outcome = Usage::Outcome::OtherAnswer;
        usage.detail = failureText(caught);
        co_return usage;
    } catch (const std::exception &caught) {
        usage.outcome = Usage::Outcome::NoConnection;
        usage.detail = failureText(caught);
        co_return usage;
    }
    usage.status = response.status;
    usage.reason = response.reason;
    switch (response.status) {
    case 200: {
        const auto reply = nlohmann::json::parse(response.body.constBegin(), response.body.constEnd(), nullptr, false);
        const auto count = reply.is_object() ? reply.find("character_count") : reply.end();
        const auto allowed = reply.is_object() ? reply.find("character_limit") : reply.end();
        if (count != reply.end() && allowed != reply.end() && count->is_number_integer()
            && allowed->is_number_integer()) {
            usage.outcome = Usage::Outcome::Counted;
            usage.characterCount = count->get<qint64>();
            usage.characterLimit = allowed->get<qint64>();
        }
        break;
    }
    case 403:
        usage.outcome = Usage::Outcome::KeyRefused;
        break;
    case 429:
        usage.outcome = Usage::Outcome::TooManyRequests;
        break;
    case 456:
        usage.outcome = Usage::Outcome::QuotaExceeded;
        break;
    default:
        break;
    }
    co_return usage;
}
