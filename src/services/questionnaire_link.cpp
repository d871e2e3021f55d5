// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/questionnaire_link.h"

#include <QCoreApplication>

namespace QuestionnaireLink {

QUrl filled(const QString &linkTemplate, const QString &participant, const QString &condition)
{
    const auto encoded = [](const QString &value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    QString text = linkTemplate.trimmed();
    // Encoding turns braces into %7B and %7D, so a participant id of "{condition}" is not replaced
    // again by the next step.
    text.replace(QStringLiteral("{participant}"), encoded(participant));
    text.replace(QStringLiteral("{condition}"), encoded(condition));
    const QUrl url(text, QUrl::StrictMode);
    const bool web = url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https");
    return url.isValid() && web && !url.host().isEmpty() ? url : QUrl();
}

QString problem(const QString &linkTemplate)
{
    // A trial fill with plain letters runs the same checks as a real one; a blank template is let
    // through first, since filling it would fail.
    if (linkTemplate.trimmed().isEmpty() || filled(linkTemplate, QStringLiteral("p"), QStringLiteral("c")).isValid())
        return {};
    return QCoreApplication::translate("QuestionnaireLink",
                                       "The questionnaire link must be a whole http or https address");
}

} // namespace QuestionnaireLink
