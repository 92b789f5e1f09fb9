/*
 * Carries style tags through a text in two stages. `Markup` swaps the angle brackets of known tags
 * for the two marker characters, and `styled` later turns the marked tags into rich-text HTML,
 * while `plain` drops them.
 */
#include "ui/theme/Markup.h"

#include <QRegularExpression>

namespace Dravik::VelantoConnect {

namespace {

// Unicode reserves these two for a program's internal use, so no real text holds them.
const QString TagStart = QChar(0xFDD0);
const QString TagEnd = QChar(0xFDD1);

QRegularExpression MarkedTag(const QString& pattern)
{
    return QRegularExpression(TagStart + pattern + TagEnd);
}

} // namespace

QString Markup(QString ownText)
{
    static const QRegularExpression tag(R"(<(/?(?:b|color|size)(?:=#?\w+)?)>)");
    return ownText.replace(tag, TagStart + "\\1" + TagEnd);
}

bool Markups::isStyled(const QString& text) const
{
    return text.contains(TagStart);
}

QString Markups::styled(const QString& text) const
{
    // Escaping comes first; done later, it would also escape the HTML tags put in below.
    return text.toHtmlEscaped()
        .replace('\n', "<br>")
        .replace(MarkedTag("(/?b)"), "<\\1>")
        .replace(MarkedTag(R"(color=(#?\w+))"), R"(<font color="\1">)")
        .replace(MarkedTag(R"(size=\w+)"), R"(<font size="2">)")
        .replace(MarkedTag("/(?:color|size)"), "</font>");
}

QString Markups::plain(QString text) const
{
    // The lazy pattern stops at the nearest end marker, so the text between two tags survives.
    return isStyled(text) ? text.remove(MarkedTag(".*?")) : text;
}

} // namespace Dravik::VelantoConnect
