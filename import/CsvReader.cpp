/*
 * Splits comma-separated text into records and quotes single fields for writing.
 * detectCsvSeparator guesses the separator from the first line that holds anything. parseCsv walks
 * the text once with one index and a line counter, building each record's fields and counting the
 * line breaks inside quoted fields. csvField quotes a value only when parseCsv could not read it
 * back unquoted.
 */
#include "import/CsvReader.h"

#include "platform/GatewrightError.h"
#include "shell/MessageTable.h"
#include "shell/MessagesImport.h"

#include <array>

namespace {

const QChar Quote = QLatin1Char('"');
const QChar Cr = QLatin1Char('\r');
const QChar Lf = QLatin1Char('\n');

bool isLineEnd(QChar c)
{
    return c == Cr || c == Lf;
}

// Past the line end at i (CR LF counts as one).
qsizetype skipLineEnd(QStringView text, qsizetype i)
{
    // The caller must pass an index below the size that sits on a CR or LF.
    if (text[i] == Cr && i + 1 < text.size() && text[i + 1] == Lf)
        return i + 2;
    return i + 1;
}

// Line ends within a field: CR LF, LF or CR.
int lineEnds(QStringView text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A CR counts only when no LF follows, so CR LF counts once, at its LF: "a\r\nb\rc" gives
        // 2.
        if (text[i] == Lf || (text[i] == Cr && !(i + 1 < text.size() && text[i + 1] == Lf)))
            ++count;
    }
    return count;
}

} // namespace

QChar detectCsvSeparator(QStringView text)
{
    const std::array<QChar, 3> candidates = {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(',')};
    std::array<int, 3> counts = {0, 0, 0};
    bool quoted = false;
    bool seenAnything = false;
    for (const QChar c : text) {
        // A doubled quote toggles twice and so leaves the state as it was.
        if (c == Quote)
            quoted = !quoted;
        // Leading empty lines are passed over; the first line end after any content ends the
        // count.
        if (!quoted && isLineEnd(c)) {
            if (seenAnything)
                break;
            continue;
        }
        seenAnything = true;
        if (quoted)
            continue;
        for (size_t k = 0; k < candidates.size(); ++k)
            counts[k] += c == candidates[k] ? 1 : 0;
    }
    // best starts at comma, and equal nonzero counts move to the earlier candidate: tab 0,
    // semicolon 3, comma 3 gives semicolon, and all zero leaves comma.
    size_t best = 2;
    for (size_t k = 0; k < candidates.size(); ++k) {
        if (counts[k] > counts[best] || (counts[k] == counts[best] && counts[k] > 0 && k < best))
            best = k;
    }
    return candidates[best];
}

QList<CsvRecord> parseCsv(QStringView text, QChar separator, const MessageTable &messages)
{
    QList<CsvRecord> records;
    qsizetype i = 0;
    const qsizetype n = text.size();
    int line = 1;
    while (i < n) {
        // Empty lines yield no record, but the line counter still advances so later records keep
        // their true line numbers.
        if (isLineEnd(text[i])) { // a line that holds nothing
            i = skipLineEnd(text, i);
            ++line;
            continue;
        }
        CsvRecord record{line, {}};
        while (true) {
            QString field;
            if (i < n && text[i] == Quote) {
                const int startLine = line;
                ++i;
                while (true) {
                    const qsizetype quote = text.indexOf(Quote, i);
                    if (quote < 0)
                        throw GatewrightError(messages[Msg::CsvUnclosedQuote].arg(startLine));
                    const QStringView chunk = text.mid(i, quote - i);
                    // Line breaks inside the quotes are counted so that errors and the next record
                    // report the right line.
                    line += lineEnds(chunk);
                    field += chunk;
                    // A doubled quote adds one quote to the field, and the search for the closing
                    // quote resumes after the pair.
                    if (quote + 1 < n && text[quote + 1] == Quote) {
                        field += Quote;
                        i = quote + 2;
                        continue;
                    }
                    i = quote + 1;
                    break;
                }
                // After the closing quote only a separator, a line end or the end of the text may
                // follow; "ab"c throws.
                if (i < n && text[i] != separator && !isLineEnd(text[i]))
                    throw GatewrightError(messages[Msg::CsvTextAfterQuote].arg(line).arg(record.fields.size() + 1));
            } else {
                const qsizetype start = i;
                while (i < n && text[i] != separator && !isLineEnd(text[i]))
                    ++i;
                // An unquoted field is kept as it stands, with blanks and any quotes inside it.
                field = text.mid(start, i - start).toString();
            }
            record.fields.append(std::move(field));
            if (i < n && text[i] == separator) {
                // After a separator the loop always reads one more field, so "a," at the end of
                // the text gives two fields, the second empty.
                ++i;
                continue;
            }
            break;
        }
        records.append(std::move(record));
        // A last line without a line end has nothing to skip.
        if (i < n) {
            i = skipLineEnd(text, i);
            ++line;
        }
    }
    return records;
}

QString csvField(const QString &text, QChar separator)
{
    // A code unit up to 0x20 (space, tab, control) at either end forces quoting, so the blank is
    // not lost as layout.
    const bool edgeBlank = !text.isEmpty() && (text.front().unicode() <= 0x20 || text.back().unicode() <= 0x20);
    if (!edgeBlank && !text.contains(separator) && !text.contains(Quote) && !text.contains(Cr) && !text.contains(Lf))
        return text;
    QString quoted = text;
    quoted.replace(Quote, QStringLiteral("\"\""));
    return Quote + quoted + Quote;
}
