#pragma once

#include "import/ImportText.h"

#include <QList>
#include <QString>
#include <QStringList>

class MessageTable;

// One group address of an ETS group address export.
struct EtsGroupAddress
{
    int line = 0;        // where the file gives it
    QString address;     // as ETS wrote it (1/2/3, 1/515 or 2563)
    int value = 0;       // its 16-bit value
    QStringList groups;  // names of the groups it lies in, outermost first
    QString name;
    QString description;
    QString dpt;         // the datapoint type as written (the last of a list)
    int dptMain = 0;     // 0: none, or unreadable
    int dptSub = 0;
    bool central = false;
};

struct EtsExport
{
    QList<EtsGroupAddress> addresses; // in file order, each group address once
    ImportWarnings warnings;
};

// Reads an ETS group address export, its form told by the content: the XML
// "GroupAddress-Export" (with or without its namespace), or the CSV export in any
// of its variants (one or three name columns, one address column or the address
// split into main/middle/sub columns, with or without the header line, tab, comma
// or semicolon). Rows of main and middle groups give the group names. Lines with no
// valid group address, and a group address given again, are skipped with a warning.
// name is the file's name in messages. Throws GatewrightError for text that is
// neither form, malformed XML or CSV, or an export without group addresses.
EtsExport readEtsExport(const QString &text, const QString &name, const MessageTable &messages);

// The file decoded as every import file is (readImportFile), then read as above.
EtsExport readEtsExportFile(const QString &path, const MessageTable &messages);
