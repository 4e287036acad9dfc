/*
 * Reads an ETS group address export in XML form into an EtsExport. readEtsXml turns the already
 * decoded text back into UTF-8, has pugixml parse it, checks the root element, and then lets
 * XmlWalk descend the tree. XmlWalk records where each line starts, so that pugixml's byte
 * offsets, both of a parse error and of each GroupAddress element, become 1-based line numbers. It
 * collects the names of nested GroupRange elements on the way down and gives them to every address
 * inside. An address that does not parse becomes a warning and is skipped.
 */
#include "import/EtsReaders.h"
#include "import/GroupAddressValue.h"
#include "platform/GatewrightError.h"
#include "shell/MessageTable.h"
#include "shell/MessagesImport.h"

#include <pugixml.hpp>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The element's name without a namespace prefix.
const char *localName(pugi::xml_node node)
{
    const char *name = node.name();
    // strrchr finds the last colon, so "ns:GroupAddress" and "GroupAddress" compare alike; a name
    // without a colon is returned whole.
    const char *colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

QString attribute(pugi::xml_node node, const char *name)
{
    // A missing attribute gives pugixml's empty value, so the result is then an empty string.
    return QString::fromUtf8(node.attribute(name).value()).trimmed();
}

class XmlWalk
{
public:
    XmlWalk(const QByteArray &utf8, const MessageTable &messages, EtsExport &read)
        : m_messages(messages), m_read(read)
    {
        for (qsizetype i = 0; i < utf8.size(); ++i) {
            if (utf8[i] == '\n')
                m_lineStarts.push_back(i + 1);
        }
    }

    // Line (from 1) of a byte offset into the buffer.
    int line(ptrdiff_t offset) const
    {
        return int(std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset) - m_lineStarts.begin());
    }

    void visit(pugi::xml_node parent, const QStringList &groups)
    {
        for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
            if (node.type() != pugi::node_element)
                continue;
            const char *name = localName(node);
            // A GroupRange adds its Name to the path for its children. A GroupAddress is added,
            // and its children are not visited. Any other element is crossed with the same path,
            // so wrappers at any depth are passed through.
            if (std::strcmp(name, "GroupRange") == 0)
                visit(node, groups + QStringList{attribute(node, "Name")});
            else if (std::strcmp(name, "GroupAddress") == 0)
                add(node, groups);
            else
                visit(node, groups);
        }
    }

private:
    void add(pugi::xml_node node, const QStringList &groups)
    {
        EtsGroupAddress a;
        // offset_debug is the element's byte offset in the parsed buffer, which the walk's line
        // index was built from.
        a.line = line(node.offset_debug());
        a.address = attribute(node, "Address");
        const std::optional<int> value = groupAddressValue(a.address);
        // An unreadable address is dropped with a warning that names its line and text, and
        // reading goes on with the rest.
        if (!value) {
            m_read.warnings.append({a.line, m_messages[Msg::EtsBadAddress].arg(a.line).arg(a.address)});
            return;
        }
        a.value = *value;
        for (const QString &g : groups) {
            // Ranges with an empty Name leave no empty entry in the address's groups.
            if (!g.isEmpty())
                a.groups << g;
        }
        a.name = attribute(node, "Name");
        a.description = attribute(node, "Description");
        a.central = etsFlag(attribute(node, "Central"));
        setDpt(a, attribute(node, "DPTs"));
        m_read.addresses.append(std::move(a));
    }

    const MessageTable &m_messages;
    EtsExport &m_read;
    std::vector<ptrdiff_t> m_lineStarts{0};
};

} // namespace

EtsExport readEtsXml(const QString &text, const QString &name, const MessageTable &messages)
{
    // The text is decoded already; an encoding the declaration names no longer applies.
    const QByteArray utf8 = text.toUtf8();
    pugi::xml_document doc;
    EtsExport read;
    // The walk is built before parsing because its line index is also what places a parse error.
    XmlWalk walk(utf8, messages, read);
    // encoding_utf8 is forced so that pugixml reads the buffer as UTF-8 whatever the declaration
    // says.
    const pugi::xml_parse_result parsed =
        doc.load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        throw GatewrightError(name + QStringLiteral(": ")
                              + messages[Msg::EtsXmlError].arg(walk.line(parsed.offset)).arg(QString::fromUtf8(parsed.description())));
    }
    const pugi::xml_node root = doc.document_element();
    // Only a root named GroupAddress-Export, with or without a prefix, is taken as an export; any
    // other XML is refused with the file's name.
    if (std::strcmp(localName(root), "GroupAddress-Export") != 0)
        throw GatewrightError(messages[Msg::EtsNotAnExport].arg(name));
    // The walk starts with an empty group path.
    walk.visit(root, {});
    return read;
}
