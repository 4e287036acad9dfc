#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <optional>
#include <pugixml.hpp>

// The compiler's reader of table rows. It has rules of its own (the editors' loaders
// default and stop differently), and it runs for every attribute of up to 2048 rows,
// so a value is decoded into a buffer on the stack instead of a new QString.
class Row_Reader
{
public:
    Row_Reader(const QString &path, const char *section);

    // The row element visited next and its number in the section, from 1.
    void Start_Row(pugi::xml_node row, int number);

    // A row is taken when Enable, stripped and upper-cased, is "Y", or when it is absent.
    bool Taken();

    // The attribute's text; its absence stops the run. Valid until the next read.
    QStringView Text(const char *name);
    // The attribute's text, or nullopt when it is absent. Valid until the next read.
    std::optional<QStringView> Optional_Text(const char *name);

    // The attribute as a decimal integer (Int_Value); absence or another text stops the run.
    qint32 Int(const char *name);
    qint64 Int64(const char *name);

    // True when the attribute, upper-cased, is "Y"; its absence stops the run.
    bool Flag(const char *name);
    // The same with an absent attribute counting as not set.
    bool Optional_Flag(const char *name);

    // Stops the run: the error names the file, the row and the attribute.
    [[noreturn]] void Fail(const char *name, const QString &problem) const;

private:
    QString m_Path;
    const char *m_Section;
    pugi::xml_node m_Row;
    int m_Number = 0;
    QVarLengthArray<char16_t, 64> m_Buffer;
};
