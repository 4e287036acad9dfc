/*
 * Holds the message rows and overlays them from language files. The constructor and
 * Load_Default_Messages fill every row with built-in texts; loadLngBytes decodes a file's bytes
 * and hands each line to applyLngLine. Load_Language tries the chosen language, then English.
 * lngTemplate writes the built-in rows back in the same STR form, quoted with the pilcrow that
 * applyLngLine strips.
 */
#include "shell/MessageTable.h"

#include "shell/AppState.h"
#include "shell/DefaultMessages.h"
#include "shell/Product.h"
#include "shell/LanguageFolders.h"
#include "platform/GatewrightError.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"
#include "platform/Text.h"

#include <QFile>
#include <QStringDecoder>

namespace {

const QChar quoteMark(0x00B6); // the pilcrow that quotes a text with outer blanks

} // namespace

MessageTable::MessageTable()
{
    Load_Default_Messages();
}

QString countText(const MessageTable &messages, qsizetype count, int one, int many)
{
    // A count of 1 picks row one and a count of 3 picks row many; arg puts the number in %1.
    return messages[count == 1 ? one : many].arg(count);
}

void MessageTable::Load_Default_Messages()
{
    m_rows.clear();
    // Rows with no built-in text stay a single blank, and fill also sizes the list to
    // MessageCount.
    m_rows.fill(QStringLiteral(" "), MessageCount);
    for (std::span<const DefaultMessage> block : defaultMessageBlocks())
        for (const DefaultMessage &m : block)
            m_rows[m.index] = QString::fromUtf16(m.text);
}

void MessageTable::applyLngLine(QStringView rawLine)
{
    const QString line = strip(rawLine);
    if (!line.startsWith(QLatin1String("STR")))
        return;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return;
    // The form is "STR<index> = <text>": the character just before "=" is never
    // part of the index.
    const qsizetype indexEnd = eq - 1;
    // For "STR12 = x", eq is 6 and indexEnd is 5, so the index text is mid(3, 2), "12". With "="
    // at position 3, indexEnd is 2 and the line is dropped.
    if (indexEnd < 3)
        return;
    const std::optional<qint32> index = intValue(strip(QStringView(line).mid(3, indexEnd - 3)));
    // A file therefore never writes outside the MessageCount rows.
    if (!index || *index < 0 || *index >= MessageCount)
        return;
    QString text = strip(QStringView(line).mid(eq + 1));
    if (text.isEmpty())
        return;
    // Text after "/#/" is a trailing comment; a line holding only a comment leaves the row as it
    // was.
    const qsizetype comment = text.indexOf(QLatin1String("/#/"));
    if (comment >= 0) {
        text = strip(QStringView(text).left(comment));
        if (text.isEmpty())
            return;
    }
    // The first pilcrow opens a quote and the next one closes it, so "¶ a ¶" keeps its blanks and
    // "¶¶" gives an empty row.
    if (text.startsWith(quoteMark))
        text.remove(0, 1);
    const qsizetype close = text.indexOf(quoteMark);
    if (close >= 0)
        text.truncate(close);
    m_rows[*index] = text;
}

namespace {

std::optional<QString> decodeStrictly(QStringDecoder::Encoding encoding, const QByteArray &bytes)
{
    // hasError makes any invalid byte reject the whole text rather than let it through replaced.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

std::optional<QString> decodeLngBytes(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeStrictly(QStringDecoder::Utf8, bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE"))
        return decodeStrictly(QStringDecoder::Utf16LE, bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return decodeStrictly(QStringDecoder::Utf16BE, bytes.mid(2));
    // Only unmarked bytes that are not valid UTF-8 reach Windows-1252; a marked decode that fails
    // is returned as nullopt.
    if (std::optional<QString> utf8 = decodeStrictly(QStringDecoder::Utf8, bytes))
        return utf8;
    // Language files of this gateway family were written on Windows.
    QStringDecoder ansi("windows-1252");
    if (!ansi.isValid())
        return QString::fromLatin1(bytes);
    return QString(ansi.decode(bytes));
}

bool MessageTable::Load_Lng_File(const QString &path)
{
    QFile file;
    try {
        // A path that openRegularFile rejects gives false, and the table is left unchanged.
        openRegularFile(file, path);
    } catch (const GatewrightError &) {
        return false;
    }
    // 1900 lines of text take a few hundred kilobytes; anything far larger is not a
    // language file and is not read into memory.
    constexpr qint64 MaxLngSize = 16 * 1024 * 1024;
    if (file.size() > MaxLngSize)
        return false;
    return loadLngBytes(file.readAll());
}

bool MessageTable::loadLngBytes(const QByteArray &bytes)
{
    const std::optional<QString> decoded = decodeLngBytes(bytes);
    if (!decoded)
        return false;
    const QString &text = *decoded;
    qsizetype start = 0;
    const qsizetype n = text.size();
    // start <= n allows one pass after the last break, so a final line without a break is still
    // applied; a CRLF pair counts as one break.
    while (start <= n) {
        qsizetype end = start;
        while (end < n && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        applyLngLine(QStringView(text).mid(start, end - start));
        if (end < n && text[end] == QLatin1Char('\r') && end + 1 < n && text[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
    return true;
}

void Load_Language(MessageTable &table, AppState &state)
{
    // The reset comes first so that a previous language's texts don't survive where the new file
    // has no entry.
    table.Load_Default_Messages();
    const QStringList dirs = languageDirs(state);
    if (isSafeName(state.Language)) {
        const QString path = findLanguageFile(dirs, state.Language + QLatin1String(".lng"));
        // A file that cannot be read or decoded falls back like a missing one.
        if (!path.isEmpty() && table.Load_Lng_File(path))
            return;
    }
    state.Language = QStringLiteral("English");
    const QString english = findLanguageFile(dirs, QStringLiteral("English.lng"));
    if (!english.isEmpty())
        table.Load_Lng_File(english);
}

QByteArray lngTemplate()
{
    MessageTable table;
    table.Load_Default_Messages();
    QString out;
    out += QStringLiteral("/#/ Gatewright %1 - %2\r\n").arg(Product::Code, Product::Description);
    out += QStringLiteral("/#/ Language file: one line per text, STR<index> = <text>.\r\n");
    out += QStringLiteral("/#/ A text that is empty or begins or ends with a blank is enclosed in \u00B6 marks.\r\n");
    for (int i = 0; i < MessageTable::MessageCount; ++i) {
        const QString &t = table[i];
        // Empty texts, and texts that begin or end with a space or control character, are quoted
        // so that strip on reading keeps them; " to " is written "¶ to ¶".
        const bool quote = t.isEmpty() || t.front().unicode() <= 0x20 || t.back().unicode() <= 0x20;
        out += QStringLiteral("STR%1 = ").arg(i);
        out += quote ? quoteMark + t + quoteMark : t;
        out += QStringLiteral("\r\n");
    }
    // The UTF-8 mark leads so that decodeLngBytes picks UTF-8 when the file is read back.
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}
