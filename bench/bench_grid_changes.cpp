// A paste and a fill down of 1024 x 18 cells into the KNX table through the
// grid's model, with their undo and redo, against loading the same table from
// its file. Target: each under 100 ms in a Release build.

#include "Timing.h"
#include "shell/MessageTable.h"
#include "shell/Msg.h"
#include "tables/AccessTableModel.h"
#include "tables/FillDown.h"
#include "tables/KnxAccessFile.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUndoStack>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <numeric>

namespace {

constexpr int Repeats = 10;

// Best of Repeats runs in milliseconds; prepare runs untimed before each.
double bestMilliseconds(const std::function<void()> &run, const std::function<void()> &prepare)
{
    return double(bestNanoseconds(Repeats, run, prepare)) / 1e6;
}

// Every row valid and distinct, as a paste from a spreadsheet brings them.
std::vector<CellChange> fullTable(int variant)
{
    std::vector<CellChange> changes;
    for (int row = 1; row <= 1024; ++row) {
        const QString n = QString::number(row);
        const QStringList cells = {"Y", "1.1." + n, QString("%1/1/%2").arg(variant).arg(row % 256), "Write", "Low",
                                   "None", "", "", "", "N", "", "N", "", QString::number(row % 1439), "No", "1",
                                   "0", "object " + n};
        for (int col = 1; col <= 18; ++col)
            changes.push_back({row, col, cells[col - 1]});
    }
    return changes;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    MessageTable messages;
    std::array<GridColumn, 19> columns;
    columns.fill({Msg::KnxHeaderDestination, 60, QColor()}); // any header: the bench times cells

    Table table(Knx::Layout);
    AccessTableModel model(table, messages, columns);
    QUndoStack undo;
    model.setUndoStack(&undo);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KNX_SetAccess.xml"));
    for (const CellChange &c : fullTable(1))
        table.setCell(c.row, c.column, c.text);
    Save_KNX_Access(table, path);
    Table loaded(Knx::Layout);
    const double load = bestMilliseconds([&] { Load_KNX_Access(loaded, path); }, [&] { loaded.reset(); });

    const std::vector<CellChange> first = fullTable(1);
    const std::vector<CellChange> second = fullTable(2);
    const auto fresh = [&] {
        undo.clear();
        model.setCells(first, QStringLiteral("start"));
        undo.clear();
    };
    const double paste = bestMilliseconds([&] { model.setCells(second, QStringLiteral("Paste")); }, fresh);
    const double pasteUndo = bestMilliseconds([&] { undo.undo(); }, [&] {
        fresh();
        model.setCells(second, QStringLiteral("Paste"));
    });
    const double pasteRedo = bestMilliseconds([&] { undo.redo(); }, [&] {
        fresh();
        model.setCells(second, QStringLiteral("Paste"));
        undo.undo();
    });
    std::vector<int> all(18);
    std::iota(all.begin(), all.end(), 1);
    const double fill = bestMilliseconds([&] { model.setCells(fillDown(table, 1, 1024, all), QStringLiteral("Fill")); },
                                         fresh);
    const double fillUndo = bestMilliseconds([&] { undo.undo(); }, [&] {
        fresh();
        model.setCells(fillDown(table, 1, 1024, all), QStringLiteral("Fill"));
    });

    out << "KNX table, 1024 x 18 cells, best of " << Repeats << " (ms)\n";
    out << "  load from file      " << load << "\n";
    out << "  paste               " << paste << "\n";
    out << "  paste undo          " << pasteUndo << "\n";
    out << "  paste redo          " << pasteRedo << "\n";
    out << "  fill down           " << fill << "\n";
    out << "  fill down undo      " << fillUndo << "\n";
    return 0;
}
