/*
 * Picks the XML or the CSV reader from the text's first non-blank character. It then drops every
 * group address whose value was already seen, warning about each one, and orders all warnings by
 * line. An export with no addresses left is refused. The file variant decodes the file through
 * readImportFile and names it by its native path in messages. setDpt and etsFlag are small
 * helpers: one keeps the last datapoint type of a list and its numbers, the other reads a yes/no
 * cell.
 */
#include "import/EtsExport.h"

#include "import/EtsReaders.h"
#include "platform/GatewrightError.h"
#include "shell/MessageTable.h"
#include "shell/MessagesImport.h"

#include <QDir>
#include <QSet>
#include <algorithm>

EtsExport readEtsExport(const QString &text, const QString &name, const MessageTable &messages)
{
    // The text is trimmed only for this test; the chosen reader still gets the untrimmed text.
    const QStringView start = QStringView(text).trimmed();
    EtsExport read = start.startsWith(QLatin1Char('<')) ? readEtsXml(text, name, messages)
                                                        : readEtsCsv(text, name, messages);
    // A group address given twice would become two rows of the same group.
    QSet<int> seen;
    QList<EtsGroupAddress> unique;
    unique.reserve(read.addresses.size());
    for (EtsGroupAddress &a : read.addresses) {
        // Duplicates are judged by value, not spelling, so two ways of writing the same group
        // count as one, and the first occurrence keeps its place.
        if (seen.contains(a.value)) {
            read.warnings.append({a.line, messages[Msg::EtsDuplicate].arg(a.line).arg(a.address)});
            continue;
        }
        seen.insert(a.value);
        unique.append(std::move(a));
    }
    read.addresses = std::move(unique);
    // A stable sort puts the duplicate warnings among the reader's by line, and keeps warnings of
    // one line in the order they were added.
    std::ranges::stable_sort(read.warnings, {}, &ImportWarning::line);
    if (read.addresses.isEmpty())
        throw GatewrightError(messages[Msg::EtsNoAddresses].arg(name));
    return read;
}

EtsExport readEtsExportFile(const QString &path, const MessageTable &messages)
{
    return readEtsExport(readImportFile(path, messages), QDir::toNativeSeparators(path), messages);
}

void setDpt(EtsGroupAddress &address, QStringView written)
{
    address.dpt = lastDptEntry(written).toString();
    // When the text does not parse, dptMain and dptSub keep their earlier values.
    if (const auto id = parseDpt(address.dpt)) {
        address.dptMain = id->main;
        address.dptSub = id->sub;
    }
}

bool etsFlag(QStringView text)
{
    // Only true or yes in any case, or 1, count as set; empty or other text is false.
    const QStringView t = text.trimmed();
    return t.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0
           || t.compare(QLatin1StringView("yes"), Qt::CaseInsensitive) == 0 || t == QLatin1StringView("1");
}
