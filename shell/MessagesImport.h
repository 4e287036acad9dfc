#pragma once

// Rows 2100-2199 of the message table: import and export.
// Built-in English in MessagesImport.cpp; every row translated in each shipped language.
namespace Msg {
// Reading a file to import.
constexpr int ImportCannotRead = 2100;
constexpr int ImportTooLarge = 2101;
constexpr int ImportNotText = 2102;
constexpr int CsvUnclosedQuote = 2103;
constexpr int CsvTextAfterQuote = 2104;
// CSV of a table.
constexpr int CsvNoHeader = 2105;
constexpr int CsvFieldCount = 2106;
constexpr int CsvUnknownColumn = 2107;
constexpr int CsvDuplicateColumn = 2108;
constexpr int CsvMissingColumn = 2109;
constexpr int CsvNotAnItem = 2110;
constexpr int CsvEmptyKey = 2111;
constexpr int CsvNoRoom = 2112;
// The dialogs' buttons and questions.
constexpr int ExportCsv = 2113;
constexpr int ImportCsv = 2114;
constexpr int ImportEts = 2115;
constexpr int CsvFileFilter = 2116;
constexpr int CsvAskReplace = 2117;
constexpr int ImportWarningsFollow = 2118;
constexpr int ImportMoreWarnings = 2119;
// ETS group address exports.
constexpr int EtsNotAnExport = 2130;
constexpr int EtsXmlError = 2131;
constexpr int EtsBadAddress = 2132;
constexpr int EtsUnknownDpt = 2133;
constexpr int EtsNoDpt = 2134;
constexpr int EtsDuplicate = 2135;
constexpr int EtsNoRoomInTable = 2136;
constexpr int EtsNoMemory = 2137;
constexpr int EtsChange = 2138;
// 2139 is free: it held the three counts in one text, which read "1 warnings".
constexpr int EtsTitle = 2140;
constexpr int EtsFilter = 2141;
constexpr int EtsApci = 2142;
constexpr int EtsPosition = 2143;
constexpr int EtsPositionAuto = 2144;
constexpr int EtsPositionNone = 2145;
constexpr int EtsGroupNames = 2146;
constexpr int EtsColAddress = 2147;
constexpr int EtsColName = 2148;
constexpr int EtsColDpt = 2149;
constexpr int EtsColRow = 2150;
constexpr int EtsColWarnings = 2151;
constexpr int EtsImportButton = 2152;
constexpr int EtsCancelButton = 2153;
constexpr int EtsFileFilter = 2154;
constexpr int EtsShortLine = 2155;
constexpr int EtsRowNew = 2156;
constexpr int EtsRowUpdated = 2157;
constexpr int EtsRowSame = 2158;
constexpr int EtsNoAddresses = 2159;
// The counts of the ETS preview and of import-ets, each in the singular and the plural.
constexpr int EtsNewRowsOne = 2160;
constexpr int EtsNewRowsMany = 2161;
constexpr int EtsUpdatedOne = 2162;
constexpr int EtsUpdatedMany = 2163;
constexpr int EtsWarningsOne = 2164;
constexpr int EtsWarningsMany = 2165;
constexpr int EtsCounts = 2166; // joins the three counts
} // namespace Msg
