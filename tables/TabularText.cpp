/*
 * Converts between rows of cells and tab-separated clipboard text. The writer quotes a cell only
 * when reading it back unquoted would split it or start a quote. The reader is one pass over the
 * text that builds `cell` and `row`, and uses rowOpen to tell whether a final line without a line
 * end still needs to be stored.
 */
#include "tables/TabularText.h"

namespace {

bool needsQuotes(const QString &cell)
{
    // A quote inside a cell is safe unquoted, because the reader only treats a quote as opening at
    // the start of a cell.
    return cell.contains(u'\t') || cell.contains(u'\n') || cell.contains(u'\r') || cell.startsWith(u'"');
}

} // namespace

QString writeTabularText(const std::vector<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows) {
        for (qsizetype col = 0; col < row.size(); ++col) {
            if (col > 0)
                text += u'\t';
            const QString &cell = row[col];
            if (needsQuotes(cell))
                text += u'"' + QString(cell).replace(u'"', QStringLiteral("\"\"")) + u'"';
            else
                text += cell;
        }
        text += u'\n';
    }
    return text;
}

std::vector<QStringList> readTabularText(QStringView text)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool rowOpen = false;
    while (i < n) {
        rowOpen = true;
        // A quote opens a quoted cell only when nothing has been read into the cell yet. Elsewhere
        // it is plain text.
        if (text[i] == u'"' && cell.isEmpty()) {
            // A quoted cell: up to the quote that is not doubled.
            ++i;
            while (i < n) {
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        cell += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += text[i++];
            }
            // Characters after the closing quote, up to the next tab or line end, are added to the
            // same cell as plain text.
            continue;
        }
        const QChar c = text[i++];
        if (c == u'\t') {
            row << cell;
            cell.clear();
        } else if (c == u'\n' || c == u'\r') {
            // CR LF counts as one line end. A lone CR or LF also ends a row.
            if (c == u'\r' && i < n && text[i] == u'\n')
                ++i;
            row << cell;
            cell.clear();
            rows.push_back(row);
            row.clear();
            rowOpen = false;
        } else {
            cell += c;
        }
    }
    // A last row without a line end is still stored. Text that ends with a line end adds no empty
    // row.
    if (rowOpen) {
        row << cell;
        rows.push_back(row);
    }
    return rows;
}
