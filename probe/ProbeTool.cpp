/*
 * Adds the Test action to the Modbus master dialog; when triggered, it builds a probe job from the
 * rows selected in the grid in front and opens a results window that runs it. The handler wraps
 * openProbe in guarded() with the prompter. openProbe turns the selected rows into read requests,
 * or into read-backs plus the write table on other pages, and takes the time-out from ParGen. It
 * adds the KNX table when that loads.
 */
#include "probe/ProbeTool.h"

#include "comm/ParGenFile.h"
#include "platform/GatewrightError.h"
#include "platform/Guard.h"
#include "probe/ProbeWindow.h"
#include "shell/Application.h"
#include "shell/Msg.h"
#include "tables/AccessGrid.h"
#include "tables/ButtonBar.h"
#include "tables/KnxAccessFile.h"
#include "tables/UModbus_TCP_Master_Set_Access.h"

#include <QAction>
#include <QItemSelectionModel>
#include <algorithm>

QAction *addProbeTool(TFModbus_TCP_Master_Set_Access &dialog, Application &app, Prompter &prompter)
{
    QAction *test = dialog.buttonBar()->addTool(Msg::ProbeTest);
    test->setObjectName(QStringLiteral("Act_Test"));
    dialog.buttonBar()->setTexts(app.Messages); // later language changes go through the dialog's Set_Lang
    QObject::connect(test, &QAction::triggered, &dialog,
                     [&dialog, &app, &prompter] { guarded(prompter, [&] { openProbe(dialog, app, prompter); }); });
    return test;
}

ProbeWindow *openProbe(TFModbus_TCP_Master_Set_Access &dialog, Application &app, Prompter &prompter)
{
    using Page = TFModbus_TCP_Master_Set_Access::Page;
    const Page page = dialog.currentPage();
    QList<int> rows;
    for (const QModelIndex &index : dialog.grid(page)->selectionModel()->selectedRows())
        rows << index.row() + 1;
    // Sorted so the requests follow table order, whatever order the rows were selected in.
    std::sort(rows.begin(), rows.end());

    ProbeJob job;
    if (page == Page::Read) {
        job.requests = readRequests(dialog.table(page), rows);
    } else {
        job.requests = readBackRequests(dialog.table(page), rows);
        // On a write page only read-backs run at first; the table is kept so the window can offer
        // single writes.
        job.write = dialog.table(page);
    }
    if (job.requests.isEmpty()) {
        prompter.error(app.Messages[Msg::ProbeNoRows]);
        return nullptr;
    }
    job.settings.timeoutMs = defaultTimeoutMs(Load_ParGen(app.State.File_ParGen));
    // The KNX objects over the in memory; without a readable KNX file there are none to show.
    Table knx(Knx::Layout);
    // A KNX file that cannot be loaded leaves job.knx empty rather than stopping the probe.
    try {
        Load_KNX_Access(knx, app.State.File_KNX_Access);
        job.knx = std::move(knx);
    } catch (const GatewrightError &) {
    }
    // Parented to the dialog yet shown as a window of its own; WA_DeleteOnClose frees it when it
    // is closed.
    auto *view = new ProbeWindow(app.Messages, prompter, &dialog);
    view->show();
    view->start(std::move(job));
    return view;
}
