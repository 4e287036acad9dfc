#pragma once

#include <QString>
#include <optional>
#include <pugixml.hpp>

// The conventions every reader and writer of the program's XML files share.
namespace Xml {

// Loads a document keeping declaration, comment and processing-instruction nodes,
// so the first node is what the file really starts with. Throws GatewrightError
// with the parser's message, the path, the line and the column.
void loadFile(pugi::xml_document &doc, const QString &path);

// Parses a document from memory with the same conventions; name is used in messages.
void loadBuffer(pugi::xml_document &doc, const QByteArray &bytes, const QString &name);

// The document's first node, whatever it is (the readers take it as the root).
inline pugi::xml_node firstNode(const pugi::xml_document &doc) { return doc.first_child(); }

// First child element with exactly this name, or a null node.
pugi::xml_node child(pugi::xml_node parent, const char *name);

// The element's text; nullopt when the node is missing or holds elements (its
// text cannot be read). An element without content gives an empty text.
std::optional<QString> text(pugi::xml_node element);

// Text of the first child with this name (see Child and Text).
std::optional<QString> childText(pugi::xml_node parent, const char *name);

// Attribute value; nullopt when the attribute is absent (present but empty gives "").
std::optional<QString> attribute(pugi::xml_node element, const char *name);

// Appends an element holding only text.
pugi::xml_node addTextElement(pugi::xml_node parent, const char *name, const QString &text);

// Appends an attribute (attributes keep insertion order).
void addAttribute(pugi::xml_node element, const char *name, const QString &value);

// Serialises as UTF-8, indented, without an XML declaration.
QByteArray toBytes(const pugi::xml_document &doc);

// Serialises and replaces the file atomically. Throws GatewrightError.
void saveFile(const pugi::xml_document &doc, const QString &path);

} // namespace Xml
