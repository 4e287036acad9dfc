/*
 * Wires the import and export tools into the two table dialogs' button bars. Each tool's triggered
 * signal runs an action from ImportActions on the dialog's table. When the action returns changes,
 * they are applied through the dialog, with the tool's message as the step's name. The lambdas
 * capture app and prompter by reference, so both must outlive the dialog. Passing &dialog as the
 * context object ends the connections when the dialog is destroyed.
 */
#include "import/ImportTools.h"

#include "import/ImportActions.h"
#include "shell/Application.h"
#include "shell/MessagesImport.h"
#include "tables/ButtonBar.h"
#include "tables/UKNXAccess.h"
#include "tables/UModbus_TCP_Master_Set_Access.h"

#include <QAction>

void addImportTools(TFKNXAccess &dialog, Application &app, Prompter &prompter)
{
    ButtonBar *bar = dialog.buttonBar();
    QObject::connect(bar->addTool(Msg::ExportCsv), &QAction::triggered, &dialog, [&] {
        exportCsvAction(&dialog, app, prompter, dialog.table(), QStringLiteral("KNX_SetAccess.csv"));
    });
    QObject::connect(bar->addTool(Msg::ImportCsv), &QAction::triggered, &dialog, [&] {
        if (auto changes = importCsvAction(&dialog, app, prompter, dialog.table()))
            dialog.applyCellChanges(*std::move(changes), app.Messages[Msg::ImportCsv]);
    });
    QObject::connect(bar->addTool(Msg::ImportEts), &QAction::triggered, &dialog, [&] {
        if (auto changes = importEtsAction(&dialog, app, prompter, dialog.table()))
            dialog.applyCellChanges(*std::move(changes), app.Messages[Msg::ImportEts]);
    });
    bar->setTexts(app.Messages);
}

void addImportTools(TFModbus_TCP_Master_Set_Access &dialog, Application &app, Prompter &prompter)
{
    using Page = TFModbus_TCP_Master_Set_Access::Page;
    ButtonBar *bar = dialog.buttonBar();
    QObject::connect(bar->addTool(Msg::ExportCsv), &QAction::triggered, &dialog, [&] {
        // The page is read each time the tool fires, so the page in front at that moment is
        // exported.
        const Page page = dialog.currentPage();
        exportCsvAction(&dialog, app, prompter, dialog.table(page),
                        page == Page::Read ? QStringLiteral("Modbus_Read.csv") : QStringLiteral("Modbus_Write.csv"));
    });
    QObject::connect(bar->addTool(Msg::ImportCsv), &QAction::triggered, &dialog, [&] {
        // The same page is read once and used both for planning and for applying the changes, so
        // they reach the table they were planned against.
        const Page page = dialog.currentPage();
        if (auto changes = importCsvAction(&dialog, app, prompter, dialog.table(page)))
            dialog.applyCellChanges(page, *std::move(changes), app.Messages[Msg::ImportCsv]);
    });
    bar->setTexts(app.Messages);
}
