/*
 * Parses UTF-8 text into a pugixml tree and searches it by element names without their prefix.
 * Parse checks the shape and depth of the tree before it hands the document out; Descendants and
 * Utf8Text then run on Walk, which loops instead of recursing, so nesting costs no stack. The
 * nodes returned are valid only as long as their document.
 */
#include "geodata/readers/Xml.h"

#include <sstream>

namespace Dravik::VelantoConnect {

namespace {

/// Far beyond any real file. Walking each feature of a deeper one could take quadratic time.
constexpr int MaxDepth = 256;

/// Visits the nodes below `parent` in document order, without recursion, until `visit` returns false.
template <typename Visitor>
void Walk(pugi::xml_node parent, Visitor visit)
{
    int depth = 1;
    for (pugi::xml_node node = parent.first_child(); node && visit(node, depth);) {
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        // Climbs until a node has a next sibling, lowering the depth with each step. In
        // <a><b/></a><c/> it goes from b at depth 2 to a, then on to c at depth 1. Back at
        // `parent`, the null node ends the walk.
        for (; node != parent && !node.next_sibling(); --depth)
            node = node.parent();
        node = node == parent ? pugi::xml_node() : node.next_sibling();
    }
}

/// Null when the parser, which is lenient, has accepted nothing that it should not have.
const char* StructureProblem(const pugi::xml_document& document)
{
    // The parse flags keep text outside the root but drop comments and the declaration, so a
    // second top-level node is stray text or another element.
    if (!document.document_element() || document.first_child() != document.last_child())
        return "The text is not a single XML element";

    bool isTooDeep = false;
    Walk(document, [&](pugi::xml_node, int depth) { return !(isTooDeep = depth > MaxDepth); });
    return isTooDeep ? "The elements are nested too deeply" : nullptr;
}

} // namespace

bool NodeIdentifier::IsFit(pugi::xml_node element) const
{
    return element.type() == pugi::node_element && IsFit(Xml::LocalName(element));
}

XmlDocument Xml::Parse(QByteArray utf8, QString* error)
{
    // A large file would otherwise be held twice while it is read.
    auto document = std::make_unique<ParsedXml>();
    // Moved in before parsing, because the nodes will point into this buffer.
    document->Text = std::move(utf8);
    const pugi::xml_parse_result result =
        document->load_buffer_inplace(document->Text.data(), static_cast<std::size_t>(document->Text.size()),
                                      pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    const char* problem = result ? StructureProblem(*document) : result.description();
    if (!problem)
        return document;
    if (error)
        *error = problem;
    return nullptr;
}

std::string_view Xml::LocalName(pugi::xml_node element)
{
    const std::string_view name = element.name();
    // "gml:pos" gives "pos". Without a colon, rfind returns npos, which plus 1 wraps to 0 and
    // keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

std::vector<pugi::xml_node> Xml::Descendants(pugi::xml_node parent, const NodeIdentifier& identifier)
{
    std::vector<pugi::xml_node> found;
    Walk(parent, [&](pugi::xml_node node, int) {
        if (identifier.IsFit(node))
            found.push_back(node);
        return true;
    });
    return found;
}

pugi::xml_node Xml::FirstDescendant(pugi::xml_node parent, const NodeIdentifier& identifier)
{
    return parent.find_node([&](pugi::xml_node node) { return identifier.IsFit(node); });
}

pugi::xml_node Xml::FirstChild(pugi::xml_node parent, const NodeIdentifier& identifier)
{
    return parent.find_child([&](pugi::xml_node node) { return identifier.IsFit(node); });
}

std::string Xml::Utf8Text(pugi::xml_node element)
{
    std::string text;
    Walk(element, [&](pugi::xml_node node, int) {
        // Elements have an empty value, so only text adds to the result: <a>x<b>y</b></a> gives
        // "xy".
        text += node.value();
        return true;
    });
    return text;
}

QString Xml::Text(pugi::xml_node element)
{
    return QString::fromStdString(Utf8Text(element));
}

QString Xml::Markup(pugi::xml_node element, bool indented)
{
    std::ostringstream text;
    element.print(text, "  ", indented ? pugi::format_indent : pugi::format_raw, pugi::encoding_utf8);
    return QString::fromStdString(text.str());
}

} // namespace Dravik::VelantoConnect
