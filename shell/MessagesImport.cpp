/*
 * Supplies the built-in English text for importing and exporting tables: file reading errors, CSV
 * parse and column warnings, the CSV and ETS dialogs, and the ETS group address preview with its
 * counts. importMessages returns these rows as a span. Each row pairs a Msg row number with its
 * text, and %1, %2 and %3 take values the caller fills in, such as a line number, a field number
 * and the offending text.
 */
#include "shell/DefaultMessages.h"
#include "shell/MessagesImport.h"

namespace {

// Rows follow the numbering of their Msg constants, which skips 2120-2129 and 2139, and most
// warnings start with "line %1", the file line they come from. The count rows come in pairs: One
// for a count of one, Many otherwise. EtsUpdatedOne and EtsUpdatedMany read alike in English but
// are separate rows, so a translation can differ. EtsCounts joins the three chosen counts, for
// example "2 new rows, 1 updated, 1 warning".
const DefaultMessage Rows[] = {
    {-1, nullptr}, // keeps the list non-empty; skipped by the table
    {Msg::ImportCannotRead, u"Cannot read %1: %2"},
    {Msg::ImportTooLarge, u"%1 is larger than %2 MiB and is not read"},
    {Msg::ImportNotText, u"%1 is not valid text in the encoding its byte-order mark announces"},
    {Msg::CsvUnclosedQuote, u"line %1: a quoted field is not closed"},
    {Msg::CsvTextAfterQuote, u"line %1, field %2: text after the closing quote"},
    {Msg::CsvNoHeader, u"The file holds no header line"},
    {Msg::CsvFieldCount, u"line %1: %2 fields, the header has %3"},
    {Msg::CsvUnknownColumn, u"line %1, field %2: \"%3\" is not a column of the table and is ignored"},
    {Msg::CsvDuplicateColumn, u"line %1, field %2: \"%3\" names a column a second time"},
    {Msg::CsvMissingColumn, u"The file has no column \"%1\", and the table has no default for it"},
    {Msg::CsvNotAnItem, u"line %1, column %2: \"%3\" is not one of the column's items"},
    {Msg::CsvEmptyKey, u"line %1: %2 is empty, so the table ends before this row when it is saved"},
    {Msg::CsvNoRoom, u"The file has %1 rows; the table has room for %2"},
    {Msg::ExportCsv, u"Export CSV..."},
    {Msg::ImportCsv, u"Import CSV..."},
    {Msg::ImportEts, u"Import ETS..."},
    {Msg::CsvFileFilter, u"CSV files (*.csv *.txt);;All files (*)"},
    {Msg::CsvAskReplace, u"Replace the rows of the table with the rows of the file? No adds them after the last row in use."},
    {Msg::ImportWarningsFollow, u"The file was imported with these warnings:"},
    {Msg::ImportMoreWarnings, u"... and %1 more"},
    {Msg::EtsNotAnExport, u"%1 is not a group address export of ETS (CSV or XML)"},
    {Msg::EtsXmlError, u"line %1: %2"},
    {Msg::EtsBadAddress, u"line %1: \"%2\" is not a group address; the line is skipped"},
    {Msg::EtsUnknownDpt, u"line %1: datapoint type \"%2\" has no known size: Length and Position are left empty"},
    {Msg::EtsNoDpt, u"line %1: no datapoint type: Length and Position are left empty"},
    {Msg::EtsDuplicate, u"line %1: group address %2 came before; this line is skipped"},
    {Msg::EtsNoRoomInTable, u"The KNX table has room for %1 new rows and the import needs %2: nothing is imported"},
    {Msg::EtsNoMemory, u"line %1: no %2 free bytes left in the exchange memory: Position is left empty"},
    {Msg::EtsChange, u"row %1: %2 \"%3\" becomes \"%4\""},
    {Msg::EtsTitle, u"Import ETS group addresses"},
    {Msg::EtsFilter, u"Filter"},
    {Msg::EtsApci, u"APCI"},
    {Msg::EtsPosition, u"Position"},
    {Msg::EtsPositionAuto, u"next free bytes"},
    {Msg::EtsPositionNone, u"left empty"},
    {Msg::EtsGroupNames, u"Mnemonic with main and middle group names"},
    {Msg::EtsColAddress, u"Group address"},
    {Msg::EtsColName, u"Name"},
    {Msg::EtsColDpt, u"Datapoint type"},
    {Msg::EtsColRow, u"Row"},
    {Msg::EtsColWarnings, u"Warnings"},
    {Msg::EtsImportButton, u"Import"},
    {Msg::EtsCancelButton, u"Cancel"},
    {Msg::EtsFileFilter, u"ETS group address exports (*.csv *.xml *.txt);;All files (*)"},
    {Msg::EtsShortLine, u"line %1: %2 fields, too few for a group address; the line is skipped"},
    {Msg::EtsRowNew, u"%1 new"},
    {Msg::EtsRowUpdated, u"%1 updated"},
    {Msg::EtsRowSame, u"%1 unchanged"},
    {Msg::EtsNoAddresses, u"%1 holds no group addresses"},
    {Msg::EtsNewRowsOne, u"%1 new row"},
    {Msg::EtsNewRowsMany, u"%1 new rows"},
    {Msg::EtsUpdatedOne, u"%1 updated"},
    {Msg::EtsUpdatedMany, u"%1 updated"},
    {Msg::EtsWarningsOne, u"%1 warning"},
    {Msg::EtsWarningsMany, u"%1 warnings"},
    {Msg::EtsCounts, u"%1, %2, %3"},
};

} // namespace

std::span<const DefaultMessage> importMessages()
{
    // Skipping index 0 drops the sentinel, so the span starts at ImportCannotRead. It views this
    // static array, so it stays valid for the program's whole run.
    return std::span(Rows).subspan(1);
}
