/*
 * Opens the memory map in two ways. showFileMemoryMap opens a modal map built from the saved
 * files. addMemoryMapTool adds a tool to a table dialog that shows the dialog's unsaved grids
 * merged with the other tables from the files. Both load through loadFiles and stop if it returns
 * false. A row clicked in the modal map opens its dialog through DialogSet, and the files are
 * reloaded afterwards. A row clicked in a dialog's own map selects that row's Position cell in the
 * dialog. A dialog's map is refreshed on every step applied to its grids.
 */
#include "app/MemoryMapOpening.h"

#include "app/CreateDialogs.h"
#include "memory/CompiledRows.h"
#include "memory/MemoryMapWindow.h"
#include "platform/Guard.h"
#include "shell/Application.h"
#include "shell/Msg.h"
#include "tables/AccessGrid.h"
#include "tables/AccessTableModel.h"
#include "tables/ButtonBar.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"
#include "tables/UKNXAccess.h"
#include "tables/UModbus_TCP_Master_Set_Access.h"

#include <QAction>
#include <QPointer>
#include <QTimer>
#include <memory>

using Memory::RowRef;
using Memory::Source;
using ModbusPage = TFModbus_TCP_Master_Set_Access::Page;

namespace {

// Returns what guarded returns; callers open nothing when it is false.
bool loadFiles(const Application &app, Prompter &prompter, CompiledRows &rows)
{
    const AppState &s = app.State;
    return guarded(prompter, [&] { loadCompiledRows(rows, s.File_KNX_Access, s.File_ModbusTCPM_Access); });
}

// The dialog is shown with the row's Position selected once its file is loaded.
void openRow(DialogSet &dialogs, const RowRef &row)
{
    if (row.table == Source::Knx) {
        TFKNXAccess *d = dialogs.KNXAccess();
        // The zero timer fires inside the event loop that exec below starts, so the selection
        // happens on the shown dialog. With d as the context, the timer is dropped if d is
        // deleted.
        QTimer::singleShot(0, d, [d, row] { d->selectCell(row.row, Knx::Position); });
        d->exec();
    } else {
        TFModbus_TCP_Master_Set_Access *d = dialogs.modbusTcpMasterSetAccess();
        // Every row not from the KNX table belongs to the Modbus dialog. Read rows go to the read
        // page, and all other rows go to the write page.
        const bool read = row.table == Source::Read;
        QTimer::singleShot(0, d, [d, row, read] {
            d->selectCell(read ? ModbusPage::Read : ModbusPage::Write, row.row,
                          read ? int(Modbus::Read::Position) : int(Modbus::Write::Position));
        });
        d->exec();
    }
}

// The map of one table dialog, its file-side tables kept with it.
struct DialogMap
{
    // QPointer becomes null when the window is deleted; the trigger then creates a new one.
    QPointer<MemoryMapWindow> window;
    // Kept with the window so that refresh can rebuild the configuration without reading the files
    // again.
    CompiledRows files;
};

template <typename Dialog, typename Configure, typename Select>
auto addTool(Dialog *dialog, Application &app, Prompter &prompter, Configure configure, Select select)
{
    // Shared so that the returned refresh and the action's slot work on the same window and files.
    auto map = std::make_shared<DialogMap>();
    // Does nothing until the map has been opened once.
    const auto refresh = [map, dialog, configure] {
        if (map->window)
            map->window->setConfiguration(configure(*dialog, map->files));
    };
    QAction *action = dialog->buttonBar()->addTool(Msg::MemoryMap);
    dialog->buttonBar()->setTexts(app.Messages); // later by the dialog's Set_Lang
    QObject::connect(action, &QAction::triggered, dialog, [=, &app, &prompter] {
        // The files are reloaded on every trigger. If loading fails, no window is created or
        // shown.
        if (!loadFiles(app, prompter, map->files))
            return;
        if (!map->window) {
            map->window = new MemoryMapWindow(app, dialog);
            map->window->setRowOpener([dialog, select](const RowRef &row) { select(*dialog, row); });
            QObject::connect(dialog, &QDialog::finished, map->window, &QWidget::close);
        }
        refresh();
        map->window->show();
        map->window->raise();
    });
    // The caller connects this to grid changes.
    return refresh;
}

} // namespace

void showFileMemoryMap(Application &app, Prompter &prompter, DialogSet &dialogs, QWidget *parent)
{
    auto rows = std::make_unique<CompiledRows>();
    if (!loadFiles(app, prompter, *rows))
        return;
    // exec blocks, so the rows and dialogs captured by reference in the opener stay valid for
    // every click.
    MemoryMapWindow map(app, parent);
    map.setConfiguration(rows->configuration());
    map.setRowOpener([&](const RowRef &row) {
        openRow(dialogs, row);
        // After the dialog closes, the map is reloaded from what was saved. If the reload fails,
        // it keeps the previous configuration.
        if (loadFiles(app, prompter, *rows))
            map.setConfiguration(rows->configuration());
    });
    map.exec();
}

void addMemoryMapTool(TFKNXAccess &knx, Application &app, Prompter &prompter)
{
    const auto refresh = addTool(
        &knx, app, prompter,
        [](const TFKNXAccess &d, const CompiledRows &files) {
            Memory::Configuration c = files.configuration();
            // The file-side KNX entry is replaced by the dialog's own unsaved table.
            c.knx = {&d.table(), endRow(d.table()) - 1};
            return c;
        },
        [](TFKNXAccess &d, const RowRef &row) {
            // Rows of the Modbus tables, which come from the files, do nothing in this dialog.
            if (row.table == Source::Knx)
                d.selectCell(row.row, Knx::Position);
        });
    QObject::connect(knx.grid()->accessModel(), &AccessTableModel::stepApplied, &knx, refresh);
}

void addMemoryMapTool(TFModbus_TCP_Master_Set_Access &modbus, Application &app, Prompter &prompter)
{
    const auto refresh = addTool(
        &modbus, app, prompter,
        [](const TFModbus_TCP_Master_Set_Access &d, const CompiledRows &files) {
            Memory::Configuration c = files.configuration();
            const Table &read = d.table(ModbusPage::Read);
            const Table &write = d.table(ModbusPage::Write);
            c.read = {&read, endRow(read) - 1};
            c.write = {&write, endRow(write) - 1};
            return c;
        },
        [](TFModbus_TCP_Master_Set_Access &d, const RowRef &row) {
            if (row.table == Source::Read)
                d.selectCell(ModbusPage::Read, row.row, Modbus::Read::Position);
            else if (row.table == Source::Write)
                d.selectCell(ModbusPage::Write, row.row, Modbus::Write::Position);
        });
    // Both pages are connected, so a step on either page refreshes the one map.
    for (ModbusPage page : {ModbusPage::Read, ModbusPage::Write})
        QObject::connect(modbus.grid(page)->accessModel(), &AccessTableModel::stepApplied, &modbus, refresh);
}
