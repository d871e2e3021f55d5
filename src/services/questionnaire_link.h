// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

/// The researcher's link to a questionnaire shown at the end of a session, a
/// template such as `https://survey.example.org/s/abc?pid={participant}`.
namespace QuestionnaireLink {

/// Why the template cannot be opened; empty when it can, and for no template.
/// Only a whole http or https address is taken, so that no other kind of
/// link (a file, a script, a program's own scheme) is ever opened from it.
QString problem(const QString &linkTemplate);

/// The address for one participant: `{participant}` and `{condition}` replaced
/// by the values percent-encoded, so that a value never changes the address's
/// parts; an invalid URL when the template has a problem.
QUrl filled(const QString &linkTemplate, const QString &participant, const QString &condition);

} // namespace QuestionnaireLink
