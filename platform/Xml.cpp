#include "platform/Xml.h"

#include "platform/AtomicFile.h"
#include "platform/GatewrightError.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <new>
#include <sstream>

namespace Xml {

namespace {

constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

constexpr unsigned ParseOptions = pugi::parse_default | pugi::parse_declaration
                                   | pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype;

// 1-based line and column of a byte offset.
QString lineAndColumn(const QByteArray &bytes, ptrdiff_t offset)
{
    int line = 1;
    int column = 1;
    for (qsizetype i = 0; i < qsizetype(offset) && i < bytes.size(); ++i) {
        if (bytes.at(i) == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

} // namespace

namespace {

// Throws the parser's message with line and column, or the message for a file that
// holds no document at all (it parses without error).
void checkLoaded(const pugi::xml_document &doc, const pugi::xml_parse_result &result, const QString &name,
                 const std::function<QByteArray()> &originalBytes)
{
    if (!result) {
        throw GatewrightError(QStringLiteral("%1: %2 at %3")
                                  .arg(QDir::toNativeSeparators(name),
                                       QString::fromUtf8(result.description()),
                                       lineAndColumn(originalBytes(), result.offset)));
    }
    if (!doc.first_child()) {
        throw GatewrightError(QStringLiteral("%1: No document element found at line 1, column 1")
                                  .arg(QDir::toNativeSeparators(name)));
    }
}

} // namespace

void loadBuffer(pugi::xml_document &doc, const QByteArray &bytes, const QString &name)
{
    doc.reset();
    const pugi::xml_parse_result result =
        doc.load_buffer(bytes.constData(), size_t(bytes.size()), ParseOptions, pugi::encoding_auto);
    checkLoaded(doc, result, name, [&bytes] { return bytes; });
}

void loadFile(pugi::xml_document &doc, const QString &path)
{
    QFile file;
    openRegularFile(file, path);
    // The largest file the program writes is well under a megabyte; a file far beyond
    // that is not a configuration and is refused before memory is spent on it.
    if (file.size() > MaxFileSize) {
        throw GatewrightError(QStringLiteral("Cannot read %1: the file is too large (%2 bytes; at most %3)")
                                  .arg(QDir::toNativeSeparators(path))
                                  .arg(file.size())
                                  .arg(MaxFileSize));
    }
    // The file is read into a buffer the document takes over and parsed in place:
    // no second copy of a large table file.
    const qint64 size = file.size();
    char *buffer = static_cast<char *>(pugi::get_memory_allocation_function()(size_t(size) + 1));
    if (!buffer)
        throw std::bad_alloc();
    const qint64 read = file.read(buffer, size);
    if (read < 0) {
        pugi::get_memory_deallocation_function()(buffer);
        throw GatewrightError(QStringLiteral("Cannot read %1: %2")
                                  .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    doc.reset();
    const pugi::xml_parse_result result =
        doc.load_buffer_inplace_own(buffer, size_t(read), ParseOptions, pugi::encoding_auto);
    // Parsing in place changed the buffer, so line and column are counted on the file.
    checkLoaded(doc, result, path, [&file] {
        file.seek(0);
        return file.readAll();
    });
}

pugi::xml_node child(pugi::xml_node parent, const char *name)
{
    return parent.child(name);
}

std::optional<QString> text(pugi::xml_node element)
{
    if (!element || element.type() != pugi::node_element)
        return std::nullopt;
    QString text;
    for (pugi::xml_node n = element.first_child(); n; n = n.next_sibling()) {
        switch (n.type()) {
        case pugi::node_pcdata:
        case pugi::node_cdata:
            text += QString::fromUtf8(n.value());
            break;
        case pugi::node_element:
            return std::nullopt;
        default:
            break; // comments and processing instructions carry no text
        }
    }
    return text;
}

std::optional<QString> childText(pugi::xml_node parent, const char *name)
{
    return text(child(parent, name));
}

std::optional<QString> attribute(pugi::xml_node element, const char *name)
{
    const pugi::xml_attribute a = element.attribute(name);
    if (!a)
        return std::nullopt;
    return QString::fromUtf8(a.value());
}

pugi::xml_node addTextElement(pugi::xml_node parent, const char *name, const QString &text)
{
    pugi::xml_node e = parent.append_child(name);
    if (!text.isEmpty())
        e.append_child(pugi::node_pcdata).set_value(text.toUtf8().constData());
    return e;
}

void addAttribute(pugi::xml_node element, const char *name, const QString &value)
{
    element.append_attribute(name).set_value(value.toUtf8().constData());
}

QByteArray toBytes(const pugi::xml_document &doc)
{
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    const std::string s = out.str();
    return QByteArray(s.data(), qsizetype(s.size()));
}

void saveFile(const pugi::xml_document &doc, const QString &path)
{
    writeFileAtomic(path, toBytes(doc));
}

} // namespace Xml
