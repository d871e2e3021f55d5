// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/text_fit.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QXmlStreamReader>

namespace {

// Rounding of text metrics and anchoring to whole pixels.
constexpr qreal tolerance = 1.0;
constexpr const char *iconFontFamily = "Material Icons";

// The first context of each English text, from the English translation file.
const QHash<QString, QString> &contexts()
{
    static const QHash<QString, QString> all = [] {
        QHash<QString, QString> found;
        QFile file(QStringLiteral(PARLAVOX_I18N_DIR "/parlavox_en.ts"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("Cannot read %s", qPrintable(file.fileName()));
        QXmlStreamReader xml(&file);
        QString context;
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                found.insert(xml.readElementText(), context);
        }
        return found;
    }();
    return all;
}

struct Shown {
    QQuickItem *item;
    QString text;
    QRectF painted; // in the window
};

bool isShown(const QQuickItem *item)
{
    for (const QQuickItem *it = item; it; it = it->parentItem()) {
        if (!it->isVisible() || it->opacity() <= 0.0)
            return false;
    }
    return item->width() > 0 && item->height() > 0;
}

QString describe(const QQuickItem *item, const QString &text)
{
    QStringList path;
    for (const QQuickItem *it = item; it && path.size() < 4; it = it->parentItem()) {
        if (!it->objectName().isEmpty())
            path.prepend(it->objectName());
    }
    return QStringLiteral("\"%1\" (%2)").arg(text, path.join(QLatin1Char('/')));
}

// Where the text's own glyphs are, from its alignment inside the item.
QRectF paintedRect(const QQuickItem *item, qreal contentWidth, qreal contentHeight)
{
    const int horizontal = item->property("effectiveHorizontalAlignment").toInt();
    const int vertical = item->property("verticalAlignment").toInt();
    qreal x = 0;
    if (horizontal & Qt::AlignRight)
        x = item->width() - contentWidth;
    else if (horizontal & Qt::AlignHCenter)
        x = (item->width() - contentWidth) / 2;
    qreal y = 0;
    if (vertical & Qt::AlignBottom)
        y = item->height() - contentHeight;
    else if (vertical & Qt::AlignVCenter)
        y = (item->height() - contentHeight) / 2;
    return item->mapRectToScene(QRectF(x, y, contentWidth, contentHeight));
}

// The part of the window the item may draw in: the window, cut by every
// clipping item around it.
QRectF visibleArea(const QQuickItem *item, const QQuickWindow *window)
{
    QRectF area(QPointF(), window->size());
    for (const QQuickItem *it = item->parentItem(); it; it = it->parentItem()) {
        if (it->clip())
            area &= it->mapRectToScene(QRectF(0, 0, it->width(), it->height()));
    }
    return area;
}

void collect(QQuickItem *item, QList<Shown> &texts, QStringList &problems, const QQuickWindow *window)
{
    for (QQuickItem *child : item->childItems())
        collect(child, texts, problems, window);
    if (!item->inherits("QQuickText") || !isShown(item))
        return;
    // An icon is one glyph of the icon font drawn from its name, not a text.
    if (item->property("font").value<QFont>().family() == QLatin1String(iconFontFamily))
        return;
    const QString text = item->property("text").toString();
    if (text.trimmed().isEmpty())
        return;
    const qreal contentWidth = item->property("contentWidth").toReal();
    const qreal contentHeight = item->property("contentHeight").toReal();
    const QString what = describe(item, text);
    if (item->property("truncated").toBool())
        problems.append(what + QStringLiteral(" is cut short"));
    else if (contentWidth > item->width() + tolerance)
        problems.append(what + QStringLiteral(" is %1 px wide in %2 px").arg(contentWidth).arg(item->width()));
    else if (contentHeight > item->height() + tolerance)
        problems.append(what + QStringLiteral(" is %1 px tall in %2 px").arg(contentHeight).arg(item->height()));
    const QRectF painted = paintedRect(item, qMin(contentWidth, item->width()), qMin(contentHeight, item->height()));
    const QRectF area = visibleArea(item, window);
    // Pages scroll up and down, so only a text cut at the sides is lost.
    if (painted.intersects(area)
        && (painted.left() < area.left() - tolerance || painted.right() > area.right() + tolerance))
        problems.append(what + QStringLiteral(" runs past the edge of what is shown"));
    texts.append({item, text, painted & area});
}

// Texts placed side by side by one layout, positioner or parent item; texts
// laid over others on purpose (a popup, the notification bar) have their
// nearest common item further out.
bool placedTogether(const QQuickItem *a, const QQuickItem *b)
{
    if (a->isAncestorOf(b) || b->isAncestorOf(a))
        return false;
    const QQuickItem *common = a->parentItem();
    while (common && !common->isAncestorOf(b))
        common = common->parentItem();
    if (!common)
        return false;
    return common == a->parentItem() || common == b->parentItem() || common->inherits("QQuickLayout")
        || common->inherits("QQuickBasePositioner");
}

} // namespace

namespace TextFit {

QString translated(const QString &english)
{
    const auto context = contexts().constFind(english);
    if (context == contexts().constEnd())
        return english;
    return QCoreApplication::translate(qUtf8Printable(*context), qUtf8Printable(english));
}

QStringList problems(QQuickWindow *window)
{
    QList<Shown> texts;
    QStringList found;
    collect(window->contentItem(), texts, found, window);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const QRectF overlap = texts[i].painted & texts[j].painted;
            if (overlap.width() > tolerance && overlap.height() > tolerance
                && placedTogether(texts[i].item, texts[j].item))
                found.append(describe(texts[i].item, texts[i].text) + QStringLiteral(" overlaps ")
                             + describe(texts[j].item, texts[j].text));
        }
    }
    return found;
}

} // namespace TextFit
