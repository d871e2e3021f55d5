// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <QQuickTextDocument>

/// What a multi-line field holds, character for character. TextEdit's own
/// `text` passes through QTextDocument::toPlainText(), which turns a no-break
/// space into a space and a line separator into a line break, and a study log
/// must hold what the participant typed.
class ExactText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The document's text; only the breaks between its paragraphs become "\n".
    Q_INVOKABLE static QString of(QQuickTextDocument *document);
};
