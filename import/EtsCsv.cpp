/*
 * Reads a group address CSV export into an EtsExport of addresses and warnings. readEtsCsv parses
 * the text and decides whether the first record is a header. It takes the column layout from the
 * header's names or, failing that, from the field count. Lines for a main or middle group only
 * record that range's name under a rangeKey, address lines become EtsGroupAddress entries, and
 * unreadable lines become warnings. A final pass attaches the recorded range names to each address
 * as its groups.
 */
#include "import/CsvReader.h"
#include "import/EtsReaders.h"
#include "import/GroupAddressValue.h"
#include "platform/GatewrightError.h"
#include "platform/Text.h"
#include "shell/MessageTable.h"
#include "shell/MessagesImport.h"

#include <QHash>

namespace {

// Where the parts of a group address line are.
struct CsvLayout
{
    QList<int> names;     // name columns, outermost group first
    QList<int> addresses; // one column (1/2/3), or three (main, middle, sub)
    // -1 marks a column the layout lacks; field reads it as empty.
    int central = -1;
    int description = -1;
    int dpt = -1;
};

QString field(const CsvRecord &r, int column)
{
    // An index outside the record also yields an empty string, so short lines and absent columns
    // read alike.
    return column >= 0 && column < r.fields.size() ? strip(r.fields[column]) : QString();
}

// A field only an address column holds: digits with "/" and "-" ("1/-/-").
bool addressLike(QStringView text)
{
    const QStringView t = stripView(text);
    if (t.isEmpty() || !t.front().isDigit())
        return false;
    // Blanks may appear inside, so "1 / 2" passes and "Lights" does not.
    return std::ranges::all_of(t, [](QChar c) { return c.isDigit() || c == u'/' || c == u'-' || c == u' '; });
}

bool isHeader(const CsvRecord &r)
{
    // A first record with no address-like field at all is taken as a header.
    return std::ranges::none_of(r.fields, [](const QString &f) { return addressLike(f); });
}

// The layout the header names, when it names the address columns.
std::optional<CsvLayout> layoutFromHeader(const CsvRecord &header)
{
    CsvLayout layout;
    QList<int> mains, middles, subs;
    int address = -1;
    for (int i = 0; i < header.fields.size(); ++i) {
        // Names are compared lowercased without spaces, so "Group Address" matches "groupaddress".
        const QString name = strip(header.fields[i]).toLower().remove(u' ');
        if (name == u"address" || name == u"groupaddress")
            address = i;
        else if (name == u"main" || name == u"maingroup")
            mains << i;
        else if (name == u"middle" || name == u"middlegroup")
            middles << i;
        else if (name == u"sub" || name == u"subgroup")
            subs << i;
        else if (name == u"central")
            layout.central = i;
        else if (name == u"description")
            layout.description = i;
        else if (name == u"datapointtype" || name == u"dpt" || name == u"dpts")
            layout.dpt = i;
    }
    if (address >= 0) {
        // With a single address column, every column before it holds a name.
        for (int i = 0; i < address; ++i)
            layout.names << i;
        layout.addresses = {address};
    } else if (mains.size() == 2 && middles.size() == 2 && subs.size() == 2) {
        // With two columns each for Main, Middle and Sub, the first set holds the names and the
        // second the numbers.
        layout.names = {mains[0], middles[0], subs[0]};
        layout.addresses = {mains[1], middles[1], subs[1]};
    } else if (mains.size() == 1 && middles.size() == 1 && subs.size() == 1 && mains[0] > 0) {
        for (int i = 0; i < mains[0]; ++i)
            layout.names << i;
        layout.addresses = {mains[0], middles[0], subs[0]};
    } else {
        // A header that does not name the address columns yields nullopt, and the caller falls
        // back to counting fields from the line after it.
        return std::nullopt;
    }
    return layout;
}

// Without a header the number of fields tells the variant; the columns after the
// address are Central, Unfiltered, Description, DatapointType (and Security).
CsvLayout layoutFromFields(const QList<CsvRecord> &records, qsizetype first)
{
    // Only the first data record's field count decides the variant.
    const qsizetype n = records[first].fields.size();
    const auto after = [](CsvLayout layout, int next) {
        layout.central = next;
        layout.description = next + 2;
        layout.dpt = next + 3;
        return layout;
    };
    // Ten or more fields: names in 0 to 2, address in 3 to 5, Central 6, Description 8,
    // DatapointType 9.
    if (n >= 10)
        return after({{0, 1, 2}, {3, 4, 5}}, 6);
    if (n >= 8) {
        // One name column and the main group's number in the second, or three names.
        const bool splitAddress = std::all_of(records.begin() + first, records.end(), [](const CsvRecord &r) {
            return r.fields.size() > 1 && intValue(strip(r.fields[1])).has_value();
        });
        return splitAddress ? after({{0}, {1, 2, 3}}, 4) : after({{0, 1, 2}, {3}}, 4);
    }
    // Fewer than eight fields: name 0, address 1, Central 2, Description 4, DatapointType 5.
    return after({{0}, {1}}, 2);
}

QString rangeKey(QStringView main, QStringView middle = {})
{
    // Keys take the form "1" or "1/2", so those written for group lines match the ones looked up
    // for addresses at the end.
    const QString m = QString::number(intOr(main, -1));
    return middle.isEmpty() ? m : m + u'/' + QString::number(intOr(middle, -1));
}

} // namespace

EtsExport readEtsCsv(const QString &text, const QString &name, const MessageTable &messages)
{
    const QList<CsvRecord> records = parseCsv(text, detectCsvSeparator(text), messages);
    EtsExport read;
    if (records.isEmpty())
        throw GatewrightError(messages[Msg::EtsNotAnExport].arg(name));
    const bool header = isHeader(records.first());
    const qsizetype first = header ? 1 : 0;
    const std::optional<CsvLayout> named = header ? layoutFromHeader(records.first()) : std::nullopt;
    // A file with only a header has no data; the message depends on whether the header named the
    // address columns.
    if (first >= records.size())
        throw GatewrightError(messages[named ? Msg::EtsNoAddresses : Msg::EtsNotAnExport].arg(name));
    const CsvLayout layout = named ? *named : layoutFromFields(records, first);
    // A line must reach the last address column, or it is warned about and skipped.
    const int lastAddressColumn = layout.addresses.back();

    QHash<QString, QString> rangeNames; // "1" or "1/2": the name of that main or middle group
    int recognised = 0;
    for (qsizetype k = first; k < records.size(); ++k) {
        const CsvRecord &r = records[k];
        // Lines of blank fields are skipped without a warning.
        if (std::ranges::all_of(r.fields, [](const QString &f) { return strip(f).isEmpty(); }))
            continue;
        if (r.fields.size() <= lastAddressColumn) {
            read.warnings.append({r.line, messages[Msg::EtsShortLine].arg(r.line).arg(r.fields.size())});
            continue;
        }
        QString lineName;
        // The innermost nonempty name wins: Ground, Lights and an empty third name give "Lights".
        for (const int column : layout.names) {
            if (const QString n = field(r, column); !n.isEmpty())
                lineName = n; // the innermost name the line gives
        }
        QString address;
        if (layout.addresses.size() == 1) {
            address = field(r, layout.addresses[0]);
            if (address.contains(u'-')) { // a main or middle group: 1/-/-, 1/2/- or 1/-
                const QStringList parts = address.split(u'/');
                // "1/2/-" names a middle group; "1/-/-" and the two-level "1/-" name a main group.
                const bool middle = parts.size() == 3 && strip(parts[1]) != u"-";
                // A range line whose first part is not an integer falls through to the address
                // check below.
                if (intValue(strip(parts[0]))) {
                    rangeNames.insert(rangeKey(strip(parts[0]), middle ? strip(parts[1]) : QString()), lineName);
                    ++recognised;
                    continue;
                }
            }
        } else {
            const QString main = field(r, layout.addresses[0]);
            const QString middle = field(r, layout.addresses[1]);
            const QString sub = field(r, layout.addresses[2]);
            // An empty Sub with an integer Main is a range line; an empty Middle then makes it a
            // main group.
            if (sub.isEmpty() && intValue(main)) { // a main or middle group
                rangeNames.insert(rangeKey(main, middle), lineName);
                ++recognised;
                continue;
            }
            // An empty Middle gives a two-level address, "main/sub".
            address = middle.isEmpty() ? main + u'/' + sub : main + u'/' + middle + u'/' + sub;
        }
        const std::optional<int> value = groupAddressValue(address);
        if (!value) {
            read.warnings.append({r.line, messages[Msg::EtsBadAddress].arg(r.line).arg(address)});
            continue;
        }
        // Range lines and good addresses count as recognised, warned lines do not; none at all
        // means the text is not an export.
        ++recognised;
        EtsGroupAddress a;
        a.line = r.line;
        a.address = address;
        a.value = *value;
        a.name = lineName;
        a.description = field(r, layout.description);
        a.central = etsFlag(field(r, layout.central));
        setDpt(a, field(r, layout.dpt));
        read.addresses.append(std::move(a));
    }
    if (!recognised)
        throw GatewrightError(messages[Msg::EtsNotAnExport].arg(name));

    // The group names: main for two- and three-level addresses, middle for three.
    for (EtsGroupAddress &a : read.addresses) {
        const QStringList parts = a.address.split(u'/');
        // An address without a slash has no main or middle group to name.
        if (parts.size() < 2)
            continue;
        // "1/2/3" looks up "1" and "1/2"; a two-level address looks up only its main, and the
        // empty key is passed over.
        for (const QString &key : {rangeKey(strip(parts[0])), parts.size() == 3 ? rangeKey(strip(parts[0]), strip(parts[1])) : QString()}) {
            if (const QString n = rangeNames.value(key); !key.isEmpty() && !n.isEmpty())
                a.groups << n;
        }
    }
    return read;
}
