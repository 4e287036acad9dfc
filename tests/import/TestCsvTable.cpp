/*
 * Tests CSV export and import for the KNX and Modbus tables. Export is checked byte for byte.
 * Import goes through decodeImportBytes and then planTableCsvImport, which returns a plan of cell
 * changes, warnings and row numbers that applyCellChanges then writes into a table. Round trips
 * fill tables at random, export and reimport them, and compare what Save_KNX_Access or
 * Save_Modbus_Access writes for the original and for the copy. Further tests fix how encodings,
 * quotes and headers are parsed, the exact error and warning texts, replace versus append, and
 * separator detection.
 */
#include "import/CsvReader.h"
#include "import/CsvTable.h"
#include "platform/GatewrightError.h"
#include "platform/Xml.h"
#include "shell/MessageTable.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// The read table's header in file order.
const QString ReadHeader = QStringLiteral(
    "Enable,IP_Address,Port,Slave_ID,Type,Address,NPoint,PollTime,MaxError,Position,Bit,Swap,Mnemonic");

// Joins 0 to 5 random pieces, so empty text comes up about one time in six.
QString randomText(QRandomGenerator &rng)
{
    // Every character a CSV writer must take care of, non-ASCII and a character
    // outside the basic plane among them.
    static const QStringList pieces = {
        "a", "Z", "7", ",", ";", "\t", "\"", "\"\"", "\r\n", "\n", " ", "  ", "é", "€", "日本", "\U0001F600",
        "ß", "'", "=", "\\", "/", "<", "&", "Ω",
    };
    QString text;
    const int n = int(rng.bounded(6));
    for (int i = 0; i < n; ++i)
        text += pieces[int(rng.bounded(pieces.size()))];
    return text;
}

// Fills up to 39 rows, with rows and columns counted from 1. Each cell gets random text, except
// that check boxes get Y, N or empty, and columns with items take one of their items half the
// time, so both listed and unlisted values are imported.
void fillRandomly(Table &table, QRandomGenerator &rng)
{
    const int rows = int(rng.bounded(40));
    const QStringList checks = {"Y", "N", ""};
    for (int row = 1; row <= rows; ++row) {
        for (int col = 1; col <= table.columnCount(); ++col) {
            const Column &column = table.column(col);
            QString text = randomText(rng);
            if (column.kind == ColumnKind::CheckBox)
                text = checks[int(rng.bounded(3))];
            else if (!column.items.isEmpty() && rng.bounded(2))
                text = column.items[int(rng.bounded(column.items.size()))];
            if (col == table.layout().keyColumn)
                text = QStringLiteral("k") + text; // a key that keeps the row in use
            table.setCell(row, col, text);
        }
    }
}

QByteArray savedBytes(const Table &table)
{
    // Saves the table through the normal file writers and returns the bytes, or empty bytes if the
    // file cannot be read back. The Modbus writer takes both tables, so an empty table of the
    // other layout is passed beside the one under test.
    QTemporaryDir dir;
    const QString path = dir.filePath("t.xml");
    if (&table.layout() == &Knx::Layout) {
        Save_KNX_Access(table, path);
    } else {
        const Table other(&table.layout() == &Modbus::ReadLayout ? Modbus::WriteLayout : Modbus::ReadLayout);
        Save_Modbus_Access(table, other, path);
    }
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Table imported(const TableLayout &layout, const QByteArray &bytes, CsvImportMode mode = CsvImportMode::Replace)
{
    // Builds a fresh table of the layout from raw file bytes the way an import does: decode, plan,
    // apply. Any GatewrightError reaches the caller.
    const MessageTable messages;
    Table table(layout);
    const TableCsvImport plan = planTableCsvImport(table, decodeImportBytes(bytes, "t.csv", messages), mode, messages);
    applyCellChanges(table, plan.changes);
    return table;
}

} // namespace

class TestCsvTable : public QObject
{
    Q_OBJECT
private slots:
    void exportLayout();
    void roundTripIsExact_data();
    void roundTripIsExact();
    void inputs_data();
    void inputs();
    void warningsNameLineAndColumn();
    void replaceAndAppend();
    void separatorDetection_data();
    void separatorDetection();
};

void TestCsvTable::exportLayout()
{
    // Export writes a UTF-8 byte-order mark, the header and CRLF-ended rows; the mnemonic holds a
    // comma, quotes and a line break, so it is quoted and its quotes are doubled.
    Table table(Modbus::ReadLayout);
    const QStringList row = {"Y", "10.0.0.1", "502", "1", "Holding Register", "0", "2", "100", "3", "0", "", "N",
                             " Pump, \"main\"\r\nline2"};
    // Copies the strings into row 1's cells in column order.
    std::ranges::copy(row, table.row(1).begin());
    const QByteArray expected = "\xEF\xBB\xBF" + ReadHeader.toUtf8() + "\r\n"
                                "Y,10.0.0.1,502,1,Holding Register,0,2,100,3,0,,N,\" Pump, \"\"main\"\"\r\nline2\"\r\n";
    QCOMPARE(exportTableCsv(table, QLatin1Char(',')), expected);
    // Semicolon: the comma alone no longer needs quotes, an edge blank still does.
    table.setCell(1, Modbus::Read::Mnemonic, "a,b;c ");
    QVERIFY(exportTableCsv(table, QLatin1Char(';')).endsWith(";N;\"a,b;c \"\r\n"));
    QVERIFY(exportTableCsv(table, QLatin1Char('\t')).endsWith("\tN\t\"a,b;c \"\r\n"));
}

void TestCsvTable::roundTripIsExact_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("separator");
    const char *names[] = {"knx", "read", "write"};
    // Nine rows, one for each layout with each separator; the tab is named "tab" so the row name
    // holds no control character.
    for (int layout = 0; layout < 3; ++layout) {
        for (const char *sep : {",", ";", "\t"})
            QTest::addRow("%s %s", names[layout], sep[0] == '\t' ? "tab" : sep) << layout << QString::fromLatin1(sep);
    }
}

void TestCsvTable::roundTripIsExact()
{
    QFETCH(int, layout);
    QFETCH(QString, separator);
    const TableLayout *layouts[] = {&Knx::Layout, &Modbus::ReadLayout, &Modbus::WriteLayout};
    // The seed depends on layout and separator, so each data row draws its own repeatable tables,
    // e.g. read with ';' seeds 1000 + 10 + 59 = 1069.
    QRandomGenerator rng(quint32(1000 + layout * 10 + separator[0].unicode()));
    for (int run = 0; run < 15; ++run) {
        Table original(*layouts[layout]);
        fillRandomly(original, rng);
        // The tables are compared through the bytes they save rather than cell by cell.
        const Table copy = imported(original.layout(), exportTableCsv(original, separator[0]));
        const QByteArray expected = savedBytes(original);
        QCOMPARE(savedBytes(copy), expected);
    }
}

void TestCsvTable::inputs_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("row1"); // the cells of row 1 joined by "|"
    QTest::addColumn<QString>("error");

    const QByteArray header = ReadHeader.toUtf8();
    const QByteArray row = "Y,10.0.0.1,502,1,Coil Status,0,8,100,3,4,0,N,Pump";
    const QString cells = "Y|10.0.0.1|502|1|Coil Status|0|8|100|3|4|0|N|Pump";
    // An empty error means the import must succeed and give these cells in row 1, whatever the
    // separator, line ending or byte-order mark.
    QTest::newRow("comma, CR LF, BOM") << "\xEF\xBB\xBF" + header + "\r\n" + row + "\r\n" << cells << "";
    QTest::newRow("semicolon, LF") << QByteArray(header + "\n" + row + "\n").replace(',', ';') << cells << "";
    QTest::newRow("tab, no line end") << QByteArray(header + "\n" + row).replace(',', '\t') << cells << "";
    // Quoted fields keep their CRLF and commas, and a doubled quote becomes one.
    QTest::newRow("quoted, doubled quotes, line break")
        << header + "\r\n" + row.left(row.size() - 4) + "\"P \"\"1\"\"\r\nsecond, line\"\r\n"
        << "Y|10.0.0.1|502|1|Coil Status|0|8|100|3|4|0|N|P \"1\"\r\nsecond, line" << "";
    QTest::newRow("every field quoted")
        << header + "\n\"Y\",\"10.0.0.1\",\"502\",\"1\",\"Coil Status\",\"0\",\"8\",\"100\",\"3\",\"4\",\"0\",\"N\",\"\"\n"
        << "Y|10.0.0.1|502|1|Coil Status|0|8|100|3|4|0|N|" << "";
    // Headers match columns regardless of case, and the grid's names such as Slave IP Address,
    // Poll Time and Start Bit are accepted; here Enable reads N from the file.
    QTest::newRow("columns reordered, other case, grid headers")
        << QByteArray("mnemonic,Slave IP Address,PORT,Slave_ID,type,Address,NPoint,Poll Time,MaxError,Position,"
                      "Start Bit,Swap,Enable\n"
                      "Pump,10.0.0.1,502,1,Coil Status,0,8,100,3,4,0,N,N\n")
        << "N|10.0.0.1|502|1|Coil Status|0|8|100|3|4|0|N|Pump" << "";
    // Enable and Swap are absent, so their defaults Y and N fill the cells.
    QTest::newRow("missing columns with defaults")
        << QByteArray("IP_Address,Port,Slave_ID,Type,Address,NPoint,PollTime,MaxError,Position,Bit,Mnemonic\n"
                      "10.0.0.1,502,1,Coil Status,0,8,100,3,4,0,Pump\n")
        << cells << "";
    QTest::newRow("unknown column ignored") << header + ",Comment\n" + row + ",ignored\n" << cells << "";
    // Bytes without a mark that are not valid UTF-8 are read as Windows-1252: FC becomes ü and 80
    // becomes €.
    QTest::newRow("cp1252") << header + "\n" + row.left(row.size() - 4) + "Pumpe K\xfc" "che \x80\n"
                            << "Y|10.0.0.1|502|1|Coil Status|0|8|100|3|4|0|N|Pumpe K\u00fcche \u20ac" << "";
    // The length is the header, the row and two CRLFs, (header + row + 4) UTF-16 code units at two
    // bytes each.
    QTest::newRow("UTF-16 LE with BOM")
        << QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(QString(ReadHeader + "\r\n" + QString::fromUtf8(row) + "\r\n").utf16()),
                                                (ReadHeader.size() + row.size() + 4) * 2)
        << cells << "";

    QTest::newRow("missing column without default")
        << QByteArray("Enable,IP_Address,Slave_ID,Type,Address,NPoint,PollTime,MaxError,Position,Bit,Swap,Mnemonic\n")
        << "" << "The file has no column \"Port\", and the table has no default for it";
    QTest::newRow("too many fields") << header + "\n" + row + "\n" + row + ",x\n" << ""
                                     << "line 3: 14 fields, the header has 13";
    QTest::newRow("too few fields after a quoted line break")
        << header + "\n\"a\r\nb\",1\n" << "" << "line 2: 2 fields, the header has 13";
    QTest::newRow("unclosed quote") << header + "\n" + row + "\n\"Y,1\n" << "" << "line 3: a quoted field is not closed";
    QTest::newRow("text after quote") << header + "\n\"Y\"x,1\n" << "" << "line 2, field 1: text after the closing quote";
    // Header names are matched regardless of case, so "enable" repeats Enable.
    QTest::newRow("column twice") << header + ",enable\n" << "" << "line 1, field 14: \"enable\" names a column a second time";
    // A mark followed by a blank line leaves no header.
    QTest::newRow("empty file") << QByteArray("\xEF\xBB\xBF\r\n") << "" << "The file holds no header line";
    QTest::newRow("bad UTF-8 after its mark") << QByteArray("\xEF\xBB\xBF\xC3(") << ""
                                              << "t.csv is not valid text in the encoding its byte-order mark announces";
}

void TestCsvTable::inputs()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, row1);
    QFETCH(QString, error);
    // If the import throws while success was expected, comparing the text with the empty error
    // fails the row.
    try {
        const Table table = imported(Modbus::ReadLayout, file);
        QVERIFY2(error.isEmpty(), "no error was raised");
        QCOMPARE(QStringList(table.row(1).begin(), table.row(1).end()).join('|'), row1);
    } catch (const GatewrightError &e) {
        QCOMPARE(e.text(), error);
    }
}

void TestCsvTable::warningsNameLineAndColumn()
{
    // Item checks respect case, so "y" is rejected for Extended. Each warning carries its line,
    // with 1 for the header. A Source_Address holding only a blank counts as empty and draws the
    // end-of-table warning, yet both data rows are still counted.
    const MessageTable messages;
    const Table table(Knx::Layout);
    const QString text = "Source_Address,Destination_Address,APCI,Priority,Extended,ReTest,On_Change,Poll_Time,"
                         "Position,Bit_Mode,Length,Mnemonic,Colour\n"
                         "1.1.1,1/1/1,Toggle,High,y,N,,,7,No,1,a,red\n"
                         "\" \",1/1/2,Read,Low,N,N,Y,,8,9,1,b,blue\n";
    const TableCsvImport plan = planTableCsvImport(table, text, CsvImportMode::Replace, messages);
    const ImportWarnings expected = {
        {1, "line 1, field 13: \"Colour\" is not a column of the table and is ignored"},
        {2, "line 2, column Priority: \"High\" is not one of the column's items"},
        {2, "line 2, column Extended: \"y\" is not one of the column's items"},
        {3, "line 3, column Bit_Mode: \"9\" is not one of the column's items"},
        {3, "line 3: Source_Address is empty, so the table ends before this row when it is saved"},
    };
    QCOMPARE(plan.warnings, expected);
    QCOMPARE(plan.rowCount, 2);
}

void TestCsvTable::replaceAndAppend()
{
    const MessageTable messages;
    // Rows 1-3 are in use, and row 5 holds data below the empty row 4.
    Table table(Modbus::ReadLayout);
    for (int row = 1; row <= 3; ++row)
        table.setCell(row, Modbus::Read::IP_Address, QStringLiteral("10.0.0.%1").arg(row));
    table.setCell(5, Modbus::Read::Mnemonic, "below the end");
    const QString text = "IP_Address,Port,Slave_ID,Type,Address,NPoint,PollTime,MaxError,Position,Bit,Mnemonic\n"
                         "10.0.0.9,502,1,Coil Status,0,8,100,3,4,0,new\n";

    // Replace starts at row 1 and clears every old row, including the one below the end, so one
    // row is in use and endRow reports 2.
    Table replaced = table;
    TableCsvImport plan = planTableCsvImport(replaced, text, CsvImportMode::Replace, messages);
    QCOMPARE(plan.firstRow, 1);
    applyCellChanges(replaced, plan.changes);
    QCOMPARE(replaced.cell(1, Modbus::Read::IP_Address), "10.0.0.9");
    QCOMPARE(endRow(replaced), 2);
    QCOMPARE(rowsBelowEndWithData(replaced).rowsWithDataBelow, 0); // row 5 emptied too

    // Append starts at row 4, after the last row in use, keeps rows 1-3 and row 5, and fills
    // Enable with its default Y because the file has no Enable column.
    Table appended = table;
    plan = planTableCsvImport(appended, text, CsvImportMode::Append, messages);
    QCOMPARE(plan.firstRow, 4);
    applyCellChanges(appended, plan.changes);
    QCOMPARE(appended.cell(3, Modbus::Read::IP_Address), "10.0.0.3");
    QCOMPARE(appended.cell(4, Modbus::Read::IP_Address), "10.0.0.9");
    QCOMPARE(appended.cell(4, Modbus::Read::Enable), "Y");
    QCOMPARE(appended.cell(5, Modbus::Read::Mnemonic), "below the end");

    // 509 rows fit after three rows in use; 510 do not, and nothing is planned.
    QString many = text.section('\n', 0, 0) + '\n';
    // 3 rows in use plus 509 make 512; the 510th row raises the error before any change is
    // planned.
    for (int k = 0; k < 510; ++k)
        many += "10.0.0.9,502,1,Coil Status,0,8,100,3,4,0,x\n";
    try {
        planTableCsvImport(table, many, CsvImportMode::Append, messages);
        QFAIL("no error was raised");
    } catch (const GatewrightError &e) {
        QCOMPARE(e.text(), "The file has 510 rows; the table has room for 509");
    }
}

void TestCsvTable::separatorDetection_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    // Only the first line with content decides, and separators inside quotes, even across a quoted
    // line break, are not counted. When no separator is found, comma is chosen.
    QTest::newRow("comma") << "a,b,c\n1;2;3;4;5\n" << ",";
    QTest::newRow("semicolon beats quoted commas") << "\"a,b,c\";d\n" << ";";
    QTest::newRow("tab") << "\"Main\"\t\"Middle\"\t\"Sub, x\"\n" << "\t";
    QTest::newRow("first line with content") << "\r\n\r\na;b\n" << ";";
    QTest::newRow("line break inside quotes") << "\"a\nb,c,d\";e\n" << ";";
    QTest::newRow("none") << "abc\n" << ",";
}

void TestCsvTable::separatorDetection()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QCOMPARE(detectCsvSeparator(text), separator[0]);
}

QTEST_GUILESS_MAIN(TestCsvTable)
#include "TestCsvTable.moc"
