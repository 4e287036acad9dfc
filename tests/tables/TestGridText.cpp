/*
 * Tests three helpers without widgets. readTabularText and writeTabularText turn spreadsheet
 * clipboard text into rows of cells and back. acceptedText applies a column kind's rule to a typed
 * or pasted text, returning the text to store or nothing. fillDown turns a top cell, or a two-cell
 * series, into CellChanges for the rows below. Each test reads its cases from a matching _data
 * table.
 */
#include "tables/CellText.h"
#include "tables/FillDown.h"
#include "tables/KnxAccessFile.h"
#include "tables/TabularText.h"

#include <QtTest>

using Rows = std::vector<QStringList>;
// Needed so QTest::addColumn<Rows> and QFETCH can carry the vector through QVariant.
Q_DECLARE_METATYPE(Rows)

// Clipboard text as spreadsheets write it, the column rules of typed and pasted
// texts, and fill down.
class TestGridText : public QObject
{
    Q_OBJECT

private slots:
    void readsSpreadsheetText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("LF with trailing newline") << "a\tb\nc\td\n" << Rows{{"a", "b"}, {"c", "d"}};
        QTest::newRow("CRLF") << "a\tb\r\nc\td\r\n" << Rows{{"a", "b"}, {"c", "d"}};
        QTest::newRow("no trailing newline") << "a\tb\nc" << Rows{{"a", "b"}, {"c"}};
        QTest::newRow("one value") << "1/1/7\n" << Rows{{"1/1/7"}};
        // Leading tabs give empty cells, so the row has three cells.
        QTest::newRow("empty cells") << "\t\tx\n" << Rows{{"", "", "x"}};
        // A quoted field may hold tabs and newlines, and a doubled quote inside it stands for one
        // quote.
        QTest::newRow("quoted tab, newline and quote")
            << "\"a\tb\"\t\"line1\nline2\"\t\"say \"\"hi\"\"\"\n" << Rows{{"a\tb", "line1\nline2", "say \"hi\""}};
        // Empty text gives no rows, not one empty row.
        QTest::newRow("empty text") << "" << Rows{};
    }

    void readsSpreadsheetText()
    {
        QFETCH(QString, text);
        QFETCH(Rows, rows);
        QCOMPARE(readTabularText(text), rows);
    }

    void writesWhatItReads()
    {
        const Rows rows = {{"Y", "1.1.1", "a\tb"}, {"N", "", "two\nlines"}, {"\"q\"", "x", ""}};
        const QString text = writeTabularText(rows);
        // Only fields holding a tab, newline or quote are quoted, and the empty last cell leaves
        // the row ending in a tab.
        QCOMPARE(text, QStringLiteral("Y\t1.1.1\t\"a\tb\"\nN\t\t\"two\nlines\"\n\"\"\"q\"\"\"\tx\t\n"));
        QCOMPARE(readTabularText(text), rows);
    }

    void columnRules_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("stored"); // invalid: refused
        const QStringList items = {"Read", "Write"};
        const auto k = [](ColumnKind kind) { return int(kind); };
        QTest::newRow("text as is") << k(ColumnKind::Text) << " a b " << QVariant(" a b ");
        // Trimmed and matched without case; the stored text is the item's own spelling.
        QTest::newRow("drop-down any case, blanks") << k(ColumnKind::DropDown) << "  wRiTe " << QVariant("Write");
        QTest::newRow("drop-down empty") << k(ColumnKind::DropDown) << " " << QVariant("");
        // A prefix of an item is refused.
        QTest::newRow("drop-down refuses") << k(ColumnKind::DropDown) << "Writ" << QVariant();
        QTest::newRow("editable item") << k(ColumnKind::EditableDropDown) << "read" << QVariant("Read");
        QTest::newRow("editable free text") << k(ColumnKind::EditableDropDown) << "5000" << QVariant("5000");
        QTest::newRow("check yes") << k(ColumnKind::CheckBox) << " Yes" << QVariant("Y");
        QTest::newRow("check x") << k(ColumnKind::CheckBox) << "X" << QVariant("Y");
        QTest::newRow("check TRUE") << k(ColumnKind::CheckBox) << "TRUE" << QVariant("Y");
        QTest::newRow("check 1") << k(ColumnKind::CheckBox) << "1" << QVariant("Y");
        QTest::newRow("check n") << k(ColumnKind::CheckBox) << "n" << QVariant("N");
        QTest::newRow("check false") << k(ColumnKind::CheckBox) << "False" << QVariant("N");
        QTest::newRow("check 0") << k(ColumnKind::CheckBox) << "0" << QVariant("N");
        // An empty text counts as unchecked.
        QTest::newRow("check empty") << k(ColumnKind::CheckBox) << "" << QVariant("N");
        QTest::newRow("check refuses") << k(ColumnKind::CheckBox) << "maybe" << QVariant();
    }

    void columnRules()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QVariant, stored);
        const std::optional<QString> result = acceptedText(ColumnKind(kind), {"Read", "Write"}, text);
        // A refusal (nullopt) must pair with an invalid expected QVariant.
        QCOMPARE(result.has_value(), stored.isValid());
        if (result)
            QCOMPARE(*result, stored.toString());
    }

    void fillDownCopiesOrContinuesTheSeries_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second"); // empty: a single top cell
        QTest::addColumn<QStringList>("filled"); // rows 2 (or 3)..5
        // 0 and 2 set a step of 2, so rows 3..5 become 4, 6, 8.
        QTest::newRow("position step 2") << int(Knx::Position) << "0" << "2" << QStringList({"4", "6", "8"});
        QTest::newRow("group address") << int(Knx::Destination_Address) << "1/1/1" << "1/1/2"
                                       << QStringList({"1/1/3", "1/1/4", "1/1/5"});
        // 9 and 7 give a step of -2, so rows 3..5 become 5, 3, 1.
        QTest::newRow("counting down") << int(Knx::Length) << "9" << "7" << QStringList({"5", "3", "1"});
        // Texts that differ before their numbers form no series: the top cell is copied to rows
        // 2..5, over "fan 2".
        QTest::newRow("other beginnings copy") << int(Knx::Mnemonic) << "pump 1" << "fan 2"
                                               << QStringList({"pump 1", "pump 1", "pump 1", "pump 1"});
        QTest::newRow("one top cell copies") << int(Knx::APCI) << "Write" << QString()
                                             << QStringList({"Write", "Write", "Write", "Write"});
    }

    void fillDownCopiesOrContinuesTheSeries()
    {
        QFETCH(int, column);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, filled);
        Table table(Knx::Layout);
        table.setCell(1, column, first);
        table.setCell(2, column, second);
        // Fills rows 1 to 5 of the listed columns.
        const std::vector<CellChange> changes = fillDown(table, 1, 5, {column});
        QStringList texts;
        // Changes start at the first written row: 6 - 3 = 3 for a series, 6 - 4 = 2 for a copy.
        // Each change must then take the next row in the same column.
        int row = 6 - int(filled.size());
        for (const CellChange &c : changes) {
            QCOMPARE(c.row, row++);
            QCOMPARE(c.column, column);
            texts << c.text;
        }
        QCOMPARE(texts, filled);
    }
};

QTEST_GUILESS_MAIN(TestGridText)
#include "TestGridText.moc"
