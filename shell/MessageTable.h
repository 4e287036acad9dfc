#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct AppState;

// The numbered texts every window shows. Exactly MessageCount rows; a language
// file overrides rows by index.
class MessageTable
{
public:
    // Rows 0-1899 are the family's; 2000-2499 hold our own texts, a block per feature.
    static constexpr int MessageCount = 2500;

    // Starts with the built-in texts, so every index is always valid.
    MessageTable();

    const QString &operator[](int index) const { return m_rows[index]; }
    QString &operator[](int index) { return m_rows[index]; }
    const QStringList &rows() const { return m_rows; }

    // Empties the table and fills it with the built-in English texts.
    void Load_Default_Messages();

    // Overlays the table with the entries of one language file. A file that cannot
    // be read or decoded changes nothing and gives false.
    bool Load_Lng_File(const QString &path);

    // The same for the bytes of a language file already in memory.
    bool loadLngBytes(const QByteArray &bytes);

    // Applies one language file line (exposed for the file decoder and tests).
    void applyLngLine(QStringView line);

private:
    QStringList m_rows;
};

// A count with its noun: row one for exactly 1, else row many; both hold %1 for
// the number ("%1 warning", "%1 warnings"), so no text reads "1 warnings".
QString countText(const MessageTable &messages, qsizetype count, int one, int many);

// Rebuilds the table for state.Language, whose file is looked for in the user's
// language folder, then in the shipped one; sets it to "English" when the language
// has no file (or its name could leave the language folder).
void Load_Language(MessageTable &table, AppState &state);

// Decodes a language file: a byte-order mark selects UTF-8, UTF-16 LE or BE;
// without one, UTF-8 when the bytes are valid UTF-8, else Windows-1252.
// nullopt when the bytes are not valid in the encoding their mark announces.
std::optional<QString> decodeLngBytes(const QByteArray &bytes);

// The built-in table as a language file a translator can start from.
QByteArray lngTemplate();
