/*
 * Builds the XML text of a SOAP request and turns the XML of an answer into Qt values. The writer
 * streams the call out through Qt, while the two readers each parse the answer afresh with
 * pugixml, find the Body and look there for a fault or for the operation's response element. The
 * children of the response become a list, and nested elements become nested lists, as ReadChildren
 * and ReadValue call each other. Elements are matched without their prefix, since a server may
 * choose its own.
 */
#include "server/erp/SoapEnvelope.h"

#include <QXmlStreamWriter>

#include <pugixml.hpp>

namespace Dravik::VelantoConnect {

namespace {

constexpr auto EnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr auto EncodingNamespace = "http://schemas.xmlsoap.org/soap/encoding/";
constexpr auto SchemaNamespace = "http://www.w3.org/2001/XMLSchema";
constexpr auto InstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";

/// References can form a ring.
constexpr int DeepestValue = 8;

// "soap:Body" gives "Body"; a name without a colon comes back whole.
QString LocalName(const char* qualifiedName)
{
    return QString::fromUtf8(qualifiedName).section(':', -1);
}

// A null parent gives a null child, so lookups can be chained and tested once at the end.
pugi::xml_node Child(pugi::xml_node parent, const QString& name)
{
    return parent.find_child([&](pugi::xml_node child) { return LocalName(child.name()) == name; });
}

pugi::xml_attribute Attribute(pugi::xml_node node, const QString& name)
{
    return node.find_attribute(
        [&](pugi::xml_attribute attribute) { return LocalName(attribute.name()) == name; });
}

// Walks from the element outwards, so the nearest declaration wins. For "ns1:loginResponse" it
// looks for "xmlns:ns1", for a name without a prefix it looks for "xmlns".
QString NamespaceOf(pugi::xml_node element)
{
    const QByteArray name = element.name();
    const QByteArray declaration = name.contains(':') ? "xmlns:" + name.split(':').first() : "xmlns";
    for (pugi::xml_node node = element; node; node = node.parent()) {
        if (const pugi::xml_attribute found = node.attribute(declaration.constData()))
            return found.value();
    }
    return {};
}

// The returned node points into the caller's document, which must outlive it. An answer that does
// not parse gives a null node.
pugi::xml_node BodyOf(pugi::xml_document& document, const QByteArray& answer)
{
    if (!document.load_buffer(answer.constData(), answer.size()))
        return {};
    return Child(Child(document.root(), "Envelope"), "Body");
}

QVariant ReadValue(pugi::xml_node body, pugi::xml_node element, int depth);

QVariantList ReadChildren(pugi::xml_node body, pugi::xml_node parent, int depth)
{
    QVariantList values;
    for (const pugi::xml_node child : parent.children()) {
        if (child.type() == pugi::node_element)
            values.push_back(ReadValue(body, child, depth + 1));
    }
    return values;
}

QVariant ReadValue(pugi::xml_node body, pugi::xml_node element, int depth)
{
    // With href="#id0" the value stands elsewhere in the Body, as a child with id="id0". A missing
    // attribute reads as an empty text, so its first character can be tested without a check.
    if (const char* reference = element.attribute("href").value(); *reference == '#')
        element = body.find_child_by_attribute("id", reference + 1);
    // A reference to an unknown id leaves a null element and ends here too. The response's parts
    // have depth 1, so eight levels are read and a ninth becomes null, which is what ends a ring.
    if (!element || depth > DeepestValue || Attribute(element, "nil").as_bool())
        return {};

    // The test for a list comes before the simple types, so an array without elements gives an
    // empty list and not an empty text. A structure also becomes a list, of its values in order
    // and without their names.
    const QString type = LocalName(Attribute(element, "type").value());
    if (type == "Array" || Attribute(element, "arrayType")
        || element.first_child().type() == pugi::node_element)
        return ReadChildren(body, element, depth);
    if (type == "boolean")
        return element.text().as_bool();
    if (type == "int" || type == "long" || type == "short")
        return element.text().as_llong();
    // QByteArray reads the decimal point the same way under every locale.
    if (type == "double" || type == "float")
        return QByteArray(element.text().get()).toDouble();
    return QString::fromUtf8(element.text().get());
}

} // namespace

QByteArray WriteSoapRequest(const SoapCall& call, const QString& operationNamespace)
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.writeStartDocument();
    // Namespaces written before the first element are declared on the Envelope. "xsd" has to be
    // declared by hand, because it occurs only inside attribute values, where the writer does not
    // see it.
    xml.writeNamespace(EnvelopeNamespace, "soap");
    xml.writeNamespace(SchemaNamespace, "xsd");
    xml.writeNamespace(InstanceNamespace, "xsi");
    xml.writeNamespace(operationNamespace, "tns");
    xml.writeStartElement(EnvelopeNamespace, "Envelope");
    xml.writeStartElement(EnvelopeNamespace, "Body");
    xml.writeAttribute(EnvelopeNamespace, "encodingStyle", EncodingNamespace);
    xml.writeStartElement(operationNamespace, call.Operation);
    for (const auto& [name, value] : call.Parameters) {
        // In the remote-procedure style the parameter elements carry no namespace, unlike the
        // operation around them.
        xml.writeStartElement(name);
        xml.writeAttribute(InstanceNamespace, "type",
                           value.typeId() == QMetaType::Bool ? "xsd:boolean" : "xsd:string");
        xml.writeCharacters(value.toString());
        xml.writeEndElement();
    }
    // Also closes the operation, the Body and the Envelope, which are still open.
    xml.writeEndDocument();
    return text;
}

QString ReadSoapFault(const QByteArray& answer)
{
    pugi::xml_document document;
    const pugi::xml_node fault = Child(BodyOf(document, answer), "Fault");
    // An empty result means "no fault", so a fault without a text must get a stand-by text.
    return fault ? Child(fault, "faultstring").text().as_string("SOAP fault") : QString();
}

// For "login" the answer must hold a "loginResponse" in the expected namespace. A response without
// parts gives an empty list, which is a success, unlike nullopt.
std::optional<QVariantList> ReadSoapResults(const QByteArray& answer, const QString& operation,
                                            const QString& responseNamespace)
{
    pugi::xml_document document;
    const pugi::xml_node body = BodyOf(document, answer);
    const pugi::xml_node response = Child(body, operation + "Response");
    if (!response || NamespaceOf(response) != responseNamespace)
        return std::nullopt;
    return ReadChildren(body, response, 0);
}

} // namespace Dravik::VelantoConnect
