/*
 * Turns a DecodedImage into two reports, a column-aligned text for people and an indented JSON
 * document, both written through Out, a byte buffer with a write cursor. Each report sizes its Out
 * from the record counts, and Out doubles its buffer when that estimate falls short. take()
 * returns only the bytes written. The formatting helpers write straight into an Out, so both
 * reports spell addresses, names and flag lists the same way. Json sits on top of Out and tracks
 * one "first item" mark per nesting level to place commas, line breaks and indentation.
 */
#include "image/ImageReport.h"

#include "image/ImageDecoder.h"
#include "image/ImageLayout.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

// Both reports are written straight into one buffer: an image can hold 2,048
// records, and building a string per field (or a JSON document object) for each
// of them made a report take far longer than reading the image. Every text they
// hold is ASCII.

namespace {

// Append-only writer: m_at is the next byte to write and m_end the end of the allocated buffer.
// Every write goes through room(), so m_at never passes m_end.
class Out
{
public:
    // Room for the whole report up front: growing a buffer of megabytes step by
    // step costs more than writing it.
    explicit Out(qsizetype expected)
        : m_bytes(expected, Qt::Uninitialized), m_at(m_bytes.data()), m_end(m_at + m_bytes.size())
    {
    }
    // Copies the view's bytes without needing a terminating zero.
    Out &operator<<(std::string_view text)
    {
        put(text.data(), text.size());
        return *this;
    }
    Out &operator<<(const char *text) { return *this << std::string_view(text); }
    Out &operator<<(const QByteArray &text)
    {
        put(text.constData(), std::size_t(text.size()));
        return *this;
    }
    Out &operator<<(char c)
    {
        room(1);
        *m_at++ = c;
        return *this;
    }
    // Writes the decimal digits from the right into a local array. Ten places hold the largest
    // value, 4294967295. Example: 305 gives the digits '5', '0', '3' stored backwards, so first
    // points at "305".
    Out &operator<<(std::uint32_t value)
    {
        char digits[10];
        char *const end = digits + sizeof digits;
        char *first = end;
        do {
            *--first = char('0' + value % 10);
            value /= 10;
        } while (value != 0);
        put(first, std::size_t(end - first));
        return *this;
    }
    // Negation is done in unsigned arithmetic, so INT_MIN becomes 2147483648 without signed
    // overflow.
    Out &operator<<(int value)
    {
        if (value < 0)
            *this << '-';
        return *this << (value < 0 ? 0u - std::uint32_t(value) : std::uint32_t(value));
    }
    // A label in a 24-column field after two blanks, and one blank before the value.
    Out &label(std::string_view text)
    {
        static constexpr std::string_view Blanks = "                          ";
        *this << "  " << text;
        // Pads to 24 columns from the 26-blank constant. Example: "IP address" is 10 characters,
        // so 14 blanks follow it and the value starts in column 27. A label of 24 characters or
        // more gets no padding and pushes the value to the right.
        put(Blanks.data(), text.size() < 24 ? 24 - text.size() : 0);
        return *this << ' ';
    }
    void put(const char *text, std::size_t size)
    {
        room(size);
        std::memcpy(m_at, text, size);
        m_at += size;
    }
    // Cuts the buffer to the bytes actually written, dropping the uninitialized tail, and moves it
    // out. The Out must not be written to afterwards.
    QByteArray take()
    {
        m_bytes.truncate(m_at - m_bytes.data());
        return std::move(m_bytes);
    }

private:
    // On a shortfall the buffer grows to twice its size, or to exactly what is needed if that is
    // larger. resize may move the data, so both pointers are rebuilt from the used byte count.
    void room(std::size_t size)
    {
        if (std::size_t(m_end - m_at) >= size)
            return;
        const qsizetype used = m_at - m_bytes.data();
        m_bytes.resize(std::max(2 * m_bytes.size(), used + qsizetype(size)));
        m_at = m_bytes.data() + used;
        m_end = m_bytes.data() + m_bytes.size();
    }
    QByteArray m_bytes;
    char *m_at;
    char *m_end;
};

// Each octet is cast to int so it goes through the number overload and not the single-character
// one.
void dotted(Out &out, const std::array<std::uint8_t, 4> &octets)
{
    out << int(octets[0]) << '.' << int(octets[1]) << '.' << int(octets[2]) << '.' << int(octets[3]);
}

// The most significant byte becomes the first octet: 0xC0A80001 prints as 192.168.0.1.
void slaveAddress(Out &out, std::uint32_t value)
{
    dotted(out, {std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)});
}

// Splits the 16 bits as 4/4/8. Example: 0x1203 gives 1, 2 and 3, printed as "1.2.3".
void individualAddress(Out &out, std::uint16_t a)
{
    out << int(a >> 12) << '.' << int(a >> 8 & 0x0F) << '.' << int(a & 0xFF);
}

// Splits the 16 bits as 5/3/8. Example: 0x0A03 (2563) gives 2563 >> 11 = 1, 0x0A & 7 = 2 and 3,
// printed as "1/2/3".
void groupAddress(Out &out, std::uint16_t a)
{
    out << int(a >> 11) << '/' << int(a >> 8 & 0x07) << '/' << int(a & 0xFF);
}

void hex(Out &out, std::uint32_t value)
{
    // QByteArray::number gives lowercase digits, so they are upper-cased: 255 prints as 0xFF.
    out << "0x" << QByteArray::number(value, 16).toUpper();
}

// The shortest text that reads back as the same single-precision value.
QByteArray floatText(float value)
{
    char buffer[32];
    // std::to_chars with no format argument writes the shortest round-trip form, for example "0.1"
    // for 0.1f. Thirty-two bytes are enough for any float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, result.ptr - buffer);
}

// Only the eight listed Modbus codes have names. Any other code, including 0 for an unknown type,
// reads "none".
const char *functionName(std::uint8_t code)
{
    switch (code) {
    case 1: return "Read Coils";
    case 2: return "Read Discrete Inputs";
    case 3: return "Read Holding Registers";
    case 4: return "Read Input Registers";
    case 5: return "Write Single Coil";
    case 6: return "Write Single Register";
    case 15: return "Write Multiple Coils";
    case 16: return "Write Multiple Registers";
    default: return "none";
    }
}

void priorityName(Out &out, std::uint8_t priority)
{
    // Priorities 0 to 3 have names; any other stored value is printed as a number.
    static const char *const names[] = {"System", "Normal", "Urgent", "Low"};
    if (priority < 4)
        out << names[priority];
    else
        out << int(priority);
}

const char *formatName(std::uint16_t options)
{
    static const char *const names[] = {"None",         "Swap16",       "Swap32",             "Swap All",
                                        "Int to Float", "Float to Int", "Float16 to Float32", "Float16 to Int"};
    // FormatMask covers bits 12 to 14, so the shifted index is always 0 to 7 and stays inside the
    // eight names.
    return names[(options & KnxOption::FormatMask) >> 12];
}

void apciName(Out &out, std::uint16_t apci)
{
    // Only 0 and 0x80 have names; any other APCI value is printed as a number.
    if (apci == 0)
        out << "Read";
    else if (apci == 0x80)
        out << "Write";
    else
        out << int(apci);
}

struct FlagName { unsigned bit; const char *name; };

// The table order, not the bit order, decides the order in which set flags are listed.
constexpr FlagName ModbusFlags[] = {{ModbusOption::On_Change, "OnChange"},
                                      {ModbusOption::Swap, "Swap"},
                                      {ModbusOption::On_Command, "OnCMD"}};
constexpr FlagName KnxFlags[] = {{KnxOption::On_Change, "On_Change"},
                                   {KnxOption::ReTest, "ReTest"},
                                   {KnxOption::On_Command, "On_Command"},
                                   {KnxOption::Extended, "Extended"}};

// The names of the set flags joined with ","; "-" when none is set.
template <std::size_t N>
void flagList(Out &out, unsigned options, const FlagName (&names)[N])
{
    bool first = true;
    // Bits of options that are missing from the table are ignored.
    for (const FlagName &f : names) {
        if (!(options & f.bit))
            continue;
        if (!first)
            out << ',';
        out << f.name;
        first = false;
    }
    if (first)
        out << '-';
}

bool bitMode(const KNX_Record &r)
{
    return r.options & KnxOption::Bit_Mode;
}

void destination(Out &out, const KNX_Record &r)
{
    if (r.options & KnxOption::GroupDestination)
        groupAddress(out, r.destination_address);
    else
        individualAddress(out, r.destination_address);
}

bool gatewayEnabled(const General_Parameters &g)
{
    // An all-ones gateway address counts as "no gateway".
    return g.gateway_address != std::array<std::uint8_t, 4>{255, 255, 255, 255};
}

// A counter the table cannot hold is shown with what is listed.
void countText(Out &out, std::uint32_t counter)
{
    out << counter;
    // Example: with a 2,048-entry table, a counter of 3000 prints "3000 (more than the table
    // holds; 2048 listed)".
    if (counter > std::uint32_t(ImageLayout::TableEntries))
        out << " (more than the table holds; " << ImageLayout::TableEntries << " listed)";
}

// JSON in the indented form of QJsonDocument (four blanks a level, keys in the
// order written, which is alphabetical here as QJsonObject keeps them).
class Json
{
public:
    explicit Json(Out &out) : m_out(out) {}
    // A null key writes no name, which is used for the root and for array elements. The new level
    // starts with its first-item mark set.
    void open(const char *key, char bracket)
    {
        item(key);
        m_out << bracket << '\n';
        m_first[++m_depth] = true;
    }
    // If the level got no items, no line break is added, so the closing bracket follows directly
    // on the line after the opening one. The depth is lowered before indenting, so the bracket
    // lines up with the key that opened it.
    void close(char bracket)
    {
        if (!m_first[m_depth--])
            m_out << '\n';
        indent();
        m_out << bracket;
    }
    Out &key(const char *name)
    {
        item(name);
        return m_out;
    }
    // Writes whatever the callback appends to the shared Out between quotes. The callback must
    // write into the same Out that this Json wraps.
    template <typename F>
    void text(const char *name, F &&write)
    {
        key(name) << '"';
        write();
        m_out << '"';
    }
    void boolean(const char *name, bool value) { key(name) << (value ? "true" : "false"); }
    // A number as QJsonValue writes a double: a whole number up to 2^53 as an
    // integer, another finite one in its shortest form, null when not finite.
    void real(const char *name, double value)
    {
        // Example: 2.0 prints as "2", 0.5 as "0.5", and infinity as null.
        if (!std::isfinite(value))
            key(name) << "null";
        else if (value == std::trunc(value) && std::fabs(value) <= 9007199254740992.0)
            key(name) << QByteArray::number(qint64(value));
        else
            key(name) << QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    }

private:
    void item(const char *name)
    {
        // The root item (depth -1) has no separator and no indentation. Any later item first
        // closes the previous line with a comma.
        if (m_depth >= 0) {
            if (!m_first[m_depth])
                m_out << ",\n";
            m_first[m_depth] = false;
            indent();
        }
        if (name)
            m_out << '"' << name << "\": ";
    }
    void indent()
    {
        // Sixteen blanks cover the deepest level the reports use, depth 3 (root, array, record,
        // flags). That same depth bound limits m_first to four entries.
        static constexpr std::string_view blanks = "                ";
        m_out.put(blanks.data(), std::size_t(4 * (m_depth + 1)));
    }
    Out &m_out;
    bool m_first[4] = {};
    int m_depth = -1;
};

} // namespace

QString imageReportText(const DecodedImage &image)
{
    const General_Parameters &g = image.general;
    // The size is an estimate of 240 bytes per record. Out grows if a report is longer.
    Out out(1024 + 240 * (image.modbus.size() + image.KNX.size()));
    out << "General parameters\n";
    dotted(out.label("IP address"), g.ip_address);
    out << '\n';
    dotted(out.label("Subnet mask"), g.subnet_mask);
    out << '\n';
    dotted(out.label("Default gateway"), g.gateway_address);
    // The gateway address is always printed, and " (none)" is added when it is all ones.
    out << (gatewayEnabled(g) ? "\n" : " (none)\n");
    individualAddress(out.label("KNX individual address"), g.knx_individual_address);
    out << '\n';
    out.label("Modbus time-out") << g.timeout_ms << " ms\n";
    out.label("Cyclic delay") << g.cyclic_delay_ms << " ms\n";
    hex(out.label("Modbus table location"), g.modbus_table_location);
    out << '\n';
    hex(out.label("KNX read table location"), g.knx_in_read_location);
    out << '\n';
    hex(out.label("KNX write table location"), g.knx_in_write_location);
    out << '\n';
    countText(out.label("Modbus records"), g.modbus_record_count);
    out << '\n';
    // The read counter gets no table note, because only the write table's counter goes through
    // countText.
    out.label("KNX read records") << g.knx_in_read_count << '\n';
    countText(out.label("KNX write records"), g.knx_in_write_count);
    out << '\n';
    out << "Checksum ";
    hex(out, image.storedSum);
    out << " (" << image.storedSum << "): ";
    // Example: with a stored sum of 0x1F and a computed sum of 0x20, the line reads "Checksum 0x1F
    // (31): does not match (the block sums to 0x20)".
    if (image.storedSum == image.computedSum) {
        out << "matches\n";
    } else {
        out << "does not match (the block sums to ";
        hex(out, image.computedSum);
        out << ")\n";
    }

    out << "Modbus requests (" << int(image.modbus.size()) << ")\n";
    for (int i = 0; i < image.modbus.size(); ++i) {
        const Modbus_Record &r = image.modbus[i];
        out << "  #" << i << ' ';
        slaveAddress(out, r.slave_ip_address);
        out << ':' << int(r.port) << " unit " << int(r.slave_id) << ", FC " << int(r.function_code) << ' '
            << functionName(r.function_code) << ", address " << int(r.address) << ", points " << int(r.point_count)
            << ", poll " << r.poll_time << " ms, max errors " << r.max_error << ", position " << int(r.position) << '/'
            << int(r.start_bit) << ", bytes " << int(r.byte_count) << ", flags ";
        flagList(out, r.options, ModbusFlags);
        out << '\n';
    }

    out << "KNX objects (" << int(image.KNX.size()) << ")\n";
    for (int i = 0; i < image.KNX.size(); ++i) {
        const KNX_Record &r = image.KNX[i];
        out << "  #" << i << ' ';
        individualAddress(out, r.source_address);
        out << " -> ";
        destination(out, r);
        out << ", APCI ";
        apciName(out, r.apci);
        out << ", priority ";
        priorityName(out, r.priority);
        out << ", format " << formatName(r.options) << ", factor " << floatText(r.factor) << ", position ";
        // In bit mode the stored position is byte * 8 + bit, so 21 prints as "2/5". Otherwise it
        // is printed as a byte position.
        if (bitMode(r))
            out << int(r.position / 8) << '/' << int(r.position % 8);
        else
            out << int(r.position);
        out << ", length " << int(r.length) << (bitMode(r) ? " bits" : " bytes") << ", time-out " << r.timeout
            << " ms, poll " << r.poll_time << " ms, flags ";
        flagList(out, r.options, KnxFlags);
        out << '\n';
    }
    // Latin-1 is a lossless decoding here, because every byte written is ASCII.
    return QString::fromLatin1(out.take());
}

QByteArray imageReportJson(const DecodedImage &image)
{
    const General_Parameters &g = image.general;
    // The JSON form is indented and has one key per line, so it needs a larger per-record estimate
    // than the text form.
    Out out(1024 + 700 * (image.modbus.size() + image.KNX.size()));
    Json json(out);
    // Keys are written in alphabetical order at each level, including "bit" before "bit_mode" and
    // "computed" before "matches".
    json.open(nullptr, '{');

    json.open("checksum", '{');
    json.key("computed") << image.computedSum;
    json.boolean("matches", image.storedSum == image.computedSum);
    json.key("stored") << image.storedSum;
    json.close('}');

    json.open("general", '{');
    json.key("cyclic_delay_ms") << g.cyclic_delay_ms;
    json.text("gateway_address", [&] { dotted(out, g.gateway_address); });
    json.boolean("gateway_enabled", gatewayEnabled(g));
    json.text("ip_address", [&] { dotted(out, g.ip_address); });
    json.key("knx_in_read_count") << g.knx_in_read_count;
    json.key("knx_in_read_location") << g.knx_in_read_location;
    json.key("knx_in_write_count") << g.knx_in_write_count;
    json.key("knx_in_write_location") << g.knx_in_write_location;
    json.text("knx_individual_address", [&] { individualAddress(out, g.knx_individual_address); });
    json.key("modbus_record_count") << g.modbus_record_count;
    json.key("modbus_table_location") << g.modbus_table_location;
    json.text("subnet_mask", [&] { dotted(out, g.subnet_mask); });
    json.key("timeout_ms") << g.timeout_ms;
    json.close('}');

    json.open("knx", '[');
    for (int i = 0; i < image.KNX.size(); ++i) {
        const KNX_Record &r = image.KNX[i];
        json.open(nullptr, '{');
        json.key("apci") << int(r.apci);
        json.text("apci_name", [&] { apciName(out, r.apci); });
        // The "bit" key exists only in bit mode. Both there and in "position" the stored bit-mode
        // position is split back into bit and byte.
        if (bitMode(r))
            json.key("bit") << int(r.position % 8);
        json.boolean("bit_mode", bitMode(r));
        json.text("destination_address", [&] { destination(out, r); });
        // The shortest decimal of the single-precision value: 0.1, not 0.100000001.
        json.real("factor", QString::fromLatin1(floatText(r.factor)).toDouble());
        json.open("flags", '[');
        for (const FlagName &f : KnxFlags) {
            // Only set flags become array elements. With none set, the array is empty rather than
            // holding "-" as in the text report.
            if (r.options & f.bit)
                json.text(nullptr, [&] { out << f.name; });
        }
        json.close(']');
        json.text("format", [&] { out << formatName(r.options); });
        json.boolean("group_destination", r.options & KnxOption::GroupDestination);
        json.key("index") << i;
        json.key("length") << int(r.length);
        json.key("poll_time_ms") << r.poll_time;
        json.key("position") << int(bitMode(r) ? r.position / 8 : r.position);
        json.key("priority") << int(r.priority);
        json.text("priority_name", [&] { priorityName(out, r.priority); });
        json.text("source_address", [&] { individualAddress(out, r.source_address); });
        json.key("timeout_ms") << r.timeout;
        json.close('}');
    }
    json.close(']');

    json.open("modbus", '[');
    for (int i = 0; i < image.modbus.size(); ++i) {
        const Modbus_Record &r = image.modbus[i];
        json.open(nullptr, '{');
        json.key("address") << int(r.address);
        json.key("byte_count") << int(r.byte_count);
        json.open("flags", '[');
        for (const FlagName &f : ModbusFlags) {
            if (r.options & f.bit)
                json.text(nullptr, [&] { out << f.name; });
        }
        json.close(']');
        json.text("function", [&] { out << functionName(r.function_code); });
        json.key("function_code") << int(r.function_code);
        json.key("index") << i;
        json.key("max_errors") << r.max_error;
        json.key("points") << int(r.point_count);
        json.key("poll_time_ms") << r.poll_time;
        json.key("port") << int(r.port);
        json.key("position") << int(r.position);
        json.text("slave_ip_address", [&] { slaveAddress(out, r.slave_ip_address); });
        json.key("start_bit") << int(r.start_bit);
        json.key("unit") << int(r.slave_id);
        json.close('}');
    }
    json.close(']');

    json.close('}');
    // The document ends with a line break after the root's closing brace.
    out << '\n';
    return out.take();
}
