#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace Dravik::VelantoConnect {

/// The alternative names of an element, matched exactly and without their namespace prefix.
struct NodeIdentifier
{
    NodeIdentifier(std::initializer_list<std::string_view> tags = {})
        : NodeTags(tags)
    {}

    std::vector<std::string_view> NodeTags;

    bool IsFit(std::string_view tag) const { return std::ranges::find(NodeTags, tag) != NodeTags.end(); }
    bool IsFit(pugi::xml_node element) const;
};

/// A parsed document. Its names and texts lie in the bytes it was read from, which it keeps.
struct ParsedXml : pugi::xml_document
{
    QByteArray Text;
};

using XmlDocument = std::unique_ptr<ParsedXml>;

namespace Xml {

/// Null unless the UTF-8 text is one element, of a sane depth; `error` then says why. See `ToUtf8` for bytes
/// from a file or a service. The document is read within the text, which it takes; a text that is shared
/// is copied first, and a text that is moved in is lost.
XmlDocument Parse(QByteArray utf8, QString* error = nullptr);

std::string_view LocalName(pugi::xml_node element);

/// The elements at any depth below `parent` that fit, in document order.
std::vector<pugi::xml_node> Descendants(pugi::xml_node parent, const NodeIdentifier& identifier);
/// An empty node when there is none.
pugi::xml_node FirstDescendant(pugi::xml_node parent, const NodeIdentifier& identifier);
pugi::xml_node FirstChild(pugi::xml_node parent, const NodeIdentifier& identifier);

/// All the text inside the element, joined; empty for an empty node.
std::string Utf8Text(pugi::xml_node element);
QString Text(pugi::xml_node element);

/// The element written out, with its tags.
QString Markup(pugi::xml_node element, bool indented);

} // namespace Xml

} // namespace Dravik::VelantoConnect
