// Renders the program's windows offscreen into PNG files for the README:
//   gatewright-screenshots [--language <name>] <output folder> <language folder>...
// The program runs in a scratch folder with a sample configuration; every file
// found in the language folders is copied into its LANGUAGE folder.

#include "shell/Application.h"
#include "shell/DataLayout.h"
#include "app/CreateDialogs.h"
#include "ui/Look.h"
#include "app/UGatewrightFirmWare.h"
#include "comm/UParGen.h"
#include "memory/MemoryMapWindow.h"
#include "SampleMemory.h"
#include "import/EtsImportDialog.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"
#include "options/UAbout.h"
#include "options/USoftOptions.h"
#include "platform/Echo.h"
#include "platform/GatewrightError.h"
#include "platform/Paths.h"
#include "platform/Prompter.h"
#include "shell/SettingsFile.h"
#include "store/UNew_Project.h"
#include "store/UOpenConf.h"
#include "tables/ErrorPanel.h"
#include "tables/FindBar.h"
#include "tables/UKNXAccess.h"
#include "tables/UModbus_TCP_Master_Set_Access.h"
#include "update/UBootTCP.h"
#include "tools/screenshots/ProbeScreenshot.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidget>

namespace {

// Nothing is asked or reported while the windows are drawn.
class SilentPrompter : public Prompter
{
public:
    // Errors are dropped, and every question is answered no.
    void error(const QString &) override {}
    bool ask(const QString &) override { return false; }
};

// The windows are only drawn: nothing is pinged.
class NoEcho : public EchoClient
{
public:
    // Reports 0 without sending anything on the network.
    int echo(const QString &, int, int) override { return 0; }
};

bool save(QWidget *w, const QString &outDir, const QString &name)
{
    w->show();
    // Lets the widget lay itself out and paint before grab(), so the picture is not blank or
    // half-drawn.
    QApplication::processEvents();
    const bool ok = w->grab().save(pathJoin(outDir, name + QStringLiteral(".png")));
    QTextStream(stdout) << (ok ? "wrote " : "FAILED ") << name << ".png\n";
    // The result is returned so that main can combine every picture into one exit code.
    return ok;
}

// KNX objects of a small plant: dimmers and switches, two rows with mistakes
// (row 3 has no length, row 7 a position past the memory).
void writeSampleKnx(const QString &path)
{
    Table t(Knx::Layout);
    // Every third row (3, 6, 9, 12) is a dimmer with format Swap16 and bit mode "No"; the others
    // are lights using bit 0. Row n sits at position n * 2.
    for (int n = 1; n <= 12; ++n) {
        const bool dimmer = n % 3 == 0;
        const QStringList cells = {"Y", QStringLiteral("1.1.%1").arg(10 + n), QStringLiteral("2/1/%1").arg(n), "Write",
                                   "Low", dimmer ? "Swap16" : "None", "", "", "", "N", "Y", "N", "",
                                   QString::number(n * 2), dimmer ? "No" : "0", "1", "0",
                                   QStringLiteral("%1 %2").arg(dimmer ? "Dimmer" : "Light").arg(n)};
        for (int col = 1; col <= t.columnCount(); ++col)
            t.setCell(n, col, cells[col - 1]);
    }
    // Breaks two rows on purpose, so that pressing OK reports them in the error panel.
    t.setCell(3, Knx::Length, QString());
    t.setCell(7, Knx::Position, QStringLiteral("1500"));
    Save_KNX_Access(t, path);
}

template <typename D>
bool saveDialog(D *dialog, const QString &outDir, const QString &name)
{
    // FormShow loads the dialog's contents before it is shown and grabbed; hiding it afterwards
    // keeps it out of the following pictures.
    dialog->FormShow();
    const bool ok = save(dialog, outDir, name);
    dialog->hide();
    return ok;
}

// The preview of an ETS import of a small made-up export, one group unchosen, over
// a KNX table that already holds one of its group addresses.
bool saveEtsPreview(const MessageTable &messages, const QString &outDir)
{
    QString text = QStringLiteral("\"Main\";\"Middle\";\"Sub\";\"Address\";\"Central\";\"Unfiltered\";"
                                  "\"Description\";\"DatapointType\";\"Security\"\r\n");
    const QStringList mains = {"Lighting", "Heating", "Blinds"};
    const QStringList middles = {"Ground floor", "First floor"};
    const QStringList subs = {"Kitchen switch", "Kitchen status", "Living room dimmer", "Living room value",
                              "Hall scene", "Energy meter"};
    const char *dpts[] = {"DPST-1-1", "DPST-1-11", "DPST-3-7", "DPST-5-1", "DPST-17-1", "DPST-13-10"};
    // Writes one line per main group, one per middle group and one per address. Three mains with
    // two middles of six addresses each give 3 × (1 + 2 × 7) = 45 lines after the header. For
    // example, Lighting, Ground floor, Kitchen switch becomes 1/0/1.
    for (int m = 0; m < mains.size(); ++m) {
        text += QStringLiteral("\"%1\";\"\";\"\";\"%2/-/-\";\"\";\"\";\"\";\"\";\"Auto\"\r\n").arg(mains[m]).arg(m + 1);
        for (int d = 0; d < middles.size(); ++d) {
            text += QStringLiteral("\"\";\"%1\";\"\";\"%2/%3/-\";\"\";\"\";\"\";\"\";\"Auto\"\r\n")
                        .arg(middles[d]).arg(m + 1).arg(d);
            for (int k = 0; k < subs.size(); ++k) {
                // The last address of the third main group gets DPST-28-1 instead of DPST-13-10.
                const QString dpt = m == 2 && k == 5 ? QStringLiteral("DPST-28-1") : QString::fromLatin1(dpts[k]);
                text += QStringLiteral("\"\";\"\";\"%1\";\"%2/%3/%4\";\"\";\"\";\"\";\"%5\";\"Auto\"\r\n")
                            .arg(subs[k]).arg(m + 1).arg(d).arg(k + 1).arg(dpt);
            }
        }
    }
    Table knx(Knx::Layout);
    const QStringList row = {"Y", "1.1.200", "1/0/1", "Write", "Low", "None", "", "N", "N", "N", "Y", "N", "", "0",
                             "0", "1", "0", "Kitchen switch"};
    // Fills row 1 cell by cell in column order; its destination 1/0/1 is the first address of the
    // export.
    std::ranges::copy(row, knx.row(1).begin());
    const Table read(Modbus::ReadLayout), write(Modbus::WriteLayout);
    EtsImportDialog dialog(messages, readEtsExport(text, QStringLiteral("export.csv"), messages), knx,
                           usedMemory(knx, read, write), QStringLiteral("1.1.200"));
    auto *groups = qobject_cast<QStandardItemModel *>(dialog.findChild<QTreeView *>(QStringLiteral("EtsGroups"))->model());
    // Unchecks the second item of the group tree, so the preview shows a group that is left out.
    groups->item(1)->setCheckState(Qt::Unchecked);
    // Scrolls so the picture shows the end of the address list.
    dialog.findChild<QTableView *>(QStringLiteral("EtsAddresses"))->scrollToBottom();
    dialog.resize(1180, 520);
    const bool ok = save(&dialog, outDir, QStringLiteral("ets-import"));
    dialog.hide();
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    Look::install(qapp);
    QStringList args = qapp.arguments().mid(1);
    QString language = QStringLiteral("English");
    // --language is recognised only as the first argument and only when followed by a value;
    // otherwise English is used.
    if (args.size() >= 2 && args[0] == QLatin1String("--language")) {
        language = args[1];
        args = args.mid(2);
    }
    if (args.isEmpty()) {
        QTextStream(stderr) << "usage: gatewright-screenshots [--language <name>] <output folder> <language folder>...\n";
        // With no output folder, the program prints its usage and exits with 2.
        return 2;
    }
    const QString outDir = args[0];
    QDir().mkpath(outDir);

    QTemporaryDir exeDir;
    const QString languageDir = pathJoin(exeDir.path(), QStringLiteral("LANGUAGE"));
    QDir().mkpath(languageDir);
    // Only plain files are copied; subfolders of the language folders are skipped.
    for (const QString &source : args.mid(1)) {
        for (const QFileInfo &fi : QDir(source).entryInfoList(QDir::Files))
            QFile::copy(fi.filePath(), pathJoin(languageDir, fi.fileName()));
    }

    // A sample configuration, re-opened by the start-up as the last one used.
    AppState sample;
    sample.dataDir = QDir::toNativeSeparators(exeDir.path());
    sample.Active_Conf_Name = QStringLiteral("Plant1");
    sample.Language = language;
    // The project folder must exist for the start-up to re-open Plant1, and Save_Setting records
    // it as the last one used.
    QDir().mkpath(pathJoin(pathJoin(sample.dataDir, QStringLiteral("PROJECTS")), QStringLiteral("Plant1")));
    Save_Setting(sample);

    Application app;
    SilentPrompter prompter;
    NoEcho echo;
    TFGatewrightFirmWare main(app, prompter, portableLayout(exeDir.path()), [] { return false; });
    DialogSet &d = createDialogs(main, app, prompter, echo, [] { return false; });

    // ok is combined with &= so a failed picture does not stop the rest; any failure makes the
    // exit code 1.
    bool ok = save(&main, outDir, QStringLiteral("main-window"));
    ok &= saveDialog(d.newProject(), outDir, QStringLiteral("new-configuration"));
    ok &= saveDialog(d.OpenConf(), outDir, QStringLiteral("open-configuration"));
    ok &= saveDialog(d.About(), outDir, QStringLiteral("about"));
    ok &= saveDialog(d.ParGen(), outDir, QStringLiteral("set-communication"));
    // The table dialogs filled with a small plant (the one of the memory map below).
    const SampleMemory plant;
    // The dialogs load these files when FormShow runs, so the tables are saved before the dialogs
    // are shown.
    Save_KNX_Access(plant.knx, app.State.File_KNX_Access);
    Save_Modbus_Access(plant.read, plant.write, app.State.File_ModbusTCPM_Access);
    ok &= saveDialog(d.KNXAccess(), outDir, QStringLiteral("knx-access"));
    ok &= saveDialog(d.modbusTcpMasterSetAccess(), outDir, QStringLiteral("modbus-access"));
    QFile::remove(app.State.File_ModbusTCPM_Access);
    ok &= saveDialog(d.BootTCP(), outDir, QStringLiteral("update-device"));

    // The KNX grid after OK found mistakes, with the find bar open.
    writeSampleKnx(app.State.File_KNX_Access);
    d.KNXAccess()->FormShow();
    d.KNXAccess()->show();
    // The dialog is loaded and shown before OK is clicked, so the check runs on the file written
    // just above.
    d.KNXAccess()->findChild<QPushButton *>(QStringLiteral("Btn_OK"))->click();
    d.KNXAccess()->findBar()->open(FindBar::Mode::Replace);
    ok &= save(d.KNXAccess(), outDir, QStringLiteral("error-panel"));
    d.KNXAccess()->hide();
    QFile::remove(app.State.File_KNX_Access);
    ok &= saveDialog(d.SoftOptions(), outDir, QStringLiteral("options-language"));
    d.SoftOptions()->FormShow();
    // Switches to the second tab of the options for its own picture.
    d.SoftOptions()->findChild<QTabWidget *>(QStringLiteral("PC_Options"))->setCurrentIndex(1);
    ok &= save(d.SoftOptions(), outDir, QStringLiteral("options-connection"));
    d.SoftOptions()->hide();

    // The memory map of the plant, whose tables clash, its first finding selected.
    MemoryMapWindow map(app);
    map.setConfiguration(plant.configuration());
    map.resize(1300, 820);
    map.show();
    // Selects the first child of the first top-level finding. itemClicked is emitted by hand
    // because setCurrentItem does not emit it, and the window would not otherwise show the
    // finding's details.
    if (QTreeWidget *findings = map.findChild<QTreeWidget *>(QStringLiteral("TV_Findings"))) {
        findings->setCurrentItem(findings->topLevelItem(0)->child(0));
        emit findings->itemClicked(findings->currentItem(), 0);
    }
    ok &= save(&map, outDir, QStringLiteral("memory-map"));
    ok &= saveProbeScreenshot(app.Messages, prompter, outDir);
    ok &= saveEtsPreview(app.Messages, outDir);
    // Returns 0 only if every picture was written, including the probe and the ETS preview.
    return ok ? 0 : 1;
}
