/*
 * Implements the table dialogs' file actions. Each ...Action function asks for a path with a file
 * dialog that starts in the folder remembered from the last chosen file. It then hands the path to
 * a ...File function, which does the work inside guarded, so that a thrown error reaches the
 * prompter and the result stays empty. The CSV import asks whether to replace or append, plans the
 * changes and shows its warnings. The ETS import loads the saved Modbus tables and the gateway's
 * address, then lets the preview dialog produce the changes.
 */
#include "import/ImportActions.h"

#include "comm/ParGenFile.h"
#include "import/CsvTable.h"
#include "import/EtsImportDialog.h"
#include "platform/AtomicFile.h"
#include "platform/Guard.h"
#include "shell/Application.h"
#include "shell/MessagesImport.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The folder of the file chosen last, for the next file dialog of this run.
QString &lastFolder()
{
    // The static is shared by every dialog and lasts for the whole run; it stays empty until the
    // first file is chosen.
    static QString folder;
    return folder;
}

QString remember(const QString &path)
{
    // A cancelled dialog gives an empty path, which keeps the remembered folder as it was and is
    // passed on for the caller to check.
    if (!path.isEmpty())
        lastFolder() = QFileInfo(path).absolutePath();
    return path;
}

QString startFolder(const Application &app)
{
    // Until any file has been chosen, dialogs start in the active configuration folder.
    return lastFolder().isEmpty() ? app.State.Active_Conf_Dir : lastFolder();
}

void showWarnings(const ImportWarnings &warnings, const MessageTable &messages, Prompter &prompter)
{
    // At most 20 warnings are listed. For example, 25 warnings show 20 lines plus a note for the
    // other 5.
    constexpr int Shown = 20;
    if (warnings.isEmpty())
        return;
    QStringList lines{messages[Msg::ImportWarningsFollow]};
    for (qsizetype i = 0; i < std::min<qsizetype>(warnings.size(), Shown); ++i)
        lines << warnings[i].text;
    if (warnings.size() > Shown)
        lines << messages[Msg::ImportMoreWarnings].arg(warnings.size() - Shown);
    // All warnings go out as one error message; they do not stop the import.
    prompter.error(lines.join(QLatin1Char('\n')));
}

} // namespace

void exportCsvAction(QWidget *parent, Application &app, Prompter &prompter, const Table &table,
                     const QString &suggestedName)
{
    const QString path = remember(QFileDialog::getSaveFileName(
        parent, app.Messages[Msg::ExportCsv], QDir(startFolder(app)).filePath(suggestedName),
        app.Messages[Msg::CsvFileFilter]));
    if (path.isEmpty())
        return;
    // Errors from building or writing the file reach the prompter through guarded, and nothing is
    // returned to the caller.
    guarded(prompter, [&] { writeFileAtomic(path, exportTableCsv(table, QLatin1Char(','))); });
}

std::optional<std::vector<CellChange>> importCsvAction(QWidget *parent, Application &app, Prompter &prompter,
                                                       const Table &table)
{
    const QString path = remember(QFileDialog::getOpenFileName(parent, app.Messages[Msg::ImportCsv], startFolder(app),
                                                               app.Messages[Msg::CsvFileFilter]));
    if (path.isEmpty())
        return std::nullopt;
    return importCsvFile(path, app, prompter, table);
}

std::optional<std::vector<CellChange>> importCsvFile(const QString &path, Application &app, Prompter &prompter,
                                                     const Table &table)
{
    // This stays nullopt when guarded catches an error before the last step, so a failed import
    // reports nothing to apply.
    std::optional<std::vector<CellChange>> changes;
    guarded(prompter, [&] {
        const QString text = readImportFile(path, app.Messages);
        // Answering no appends the rows instead of replacing them.
        const CsvImportMode mode =
            prompter.ask(app.Messages[Msg::CsvAskReplace]) ? CsvImportMode::Replace : CsvImportMode::Append;
        TableCsvImport plan = planTableCsvImport(table, text, mode, app.Messages);
        // Warnings are shown before the changes are handed back, so the user sees them before the
        // grid changes.
        showWarnings(plan.warnings, app.Messages, prompter);
        changes = std::move(plan.changes);
    });
    return changes;
}

std::optional<std::vector<CellChange>> importEtsAction(QWidget *parent, Application &app, Prompter &prompter,
                                                       const Table &knx)
{
    const QString path = remember(QFileDialog::getOpenFileName(parent, app.Messages[Msg::ImportEts], startFolder(app),
                                                               app.Messages[Msg::EtsFileFilter]));
    if (path.isEmpty())
        return std::nullopt;
    return importEtsFile(path, parent, app, prompter, knx);
}

std::optional<std::vector<CellChange>> importEtsFile(const QString &path, QWidget *parent, Application &app,
                                                     Prompter &prompter, const Table &knx)
{
    std::optional<std::vector<CellChange>> changes;
    guarded(prompter, [&] {
        EtsExport exported = readEtsExportFile(path, app.Messages);
        // The Modbus requests as saved and the gateway's own address as saved: the
        // KNX dialog edits neither.
        Table read(Modbus::ReadLayout), write(Modbus::WriteLayout);
        // The Modbus tables are loaded from their saved file, together with the KNX grid, to work
        // out the memory already in use.
        Load_Modbus_Access(read, write, app.State.File_ModbusTCPM_Access);
        const QString source = Load_ParGen(app.State.File_ParGen).KNX_ID_DEV;
        EtsImportDialog dialog(app.Messages, std::move(exported), knx, usedMemory(knx, read, write), source, parent);
        // Only an accepted dialog yields changes; a rejected one leaves nullopt.
        if (dialog.exec() == QDialog::Accepted)
            changes = dialog.plan().changes;
    });
    return changes;
}
