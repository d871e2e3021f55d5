// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/exact_text.h"

#include <QTextDocument>

// Reads a document's raw text and changes only its paragraph separators; a missing document gives
// an empty string.
QString ExactText::of(QQuickTextDocument *document)
{
    if (!document || !document->textDocument())
        return {};
    QString text = document->textDocument()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}
