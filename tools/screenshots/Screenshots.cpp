// Renders the program's windows offscreen into PNG files for the README:
//   gatewright-screenshots [--language <name>] <output folder> <language folder>...
// The program runs in a scratch folder with a sample configuration; every file
// found in the language folders is copied into its LANGUAGE folder.

#include "shell/Application.h"
#include "app/CreateDialogs.h"
#include "ui/Look.h"
#include "app/UGatewrightFirmWare.h"
#include "comm/UParGen.h"
#include "memory/MemoryMapWindow.h"
#include "SampleMemory.h"
#include "options/UAbout.h"
#include "options/USoftOptions.h"
#include "platform/Echo.h"
#include "platform/GatewrightError.h"
#include "platform/Paths.h"
#include "platform/Prompter.h"
#include "shell/SettingsFile.h"
#include "store/UNew_Project.h"
#include "store/UOpenConf.h"
#include "tables/UKNXAccess.h"
#include "tables/UModbus_TCP_Master_Set_Access.h"
#include "update/UBootTCP.h"
#include "tools/screenshots/ProbeScreenshot.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidget>

namespace {

// Nothing is asked or reported while the windows are drawn.
class SilentPrompter : public Prompter
{
public:
    void error(const QString &) override {}
    bool ask(const QString &) override { return false; }
};

// The windows are only drawn: nothing is pinged.
class NoEcho : public EchoClient
{
public:
    int Echo(const QString &, int, int) override { return 0; }
};

bool Save(QWidget *w, const QString &outDir, const QString &name)
{
    w->show();
    QApplication::processEvents();
    const bool ok = w->grab().save(Path_Join(outDir, name + QStringLiteral(".png")));
    QTextStream(stdout) << (ok ? "wrote " : "FAILED ") << name << ".png\n";
    return ok;
}

template <typename D>
bool Save_Dialog(D *dialog, const QString &outDir, const QString &name)
{
    dialog->FormShow();
    const bool ok = Save(dialog, outDir, name);
    dialog->hide();
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    Look::Install(qapp);
    QStringList args = qapp.arguments().mid(1);
    QString language = QStringLiteral("English");
    if (args.size() >= 2 && args[0] == QLatin1String("--language")) {
        language = args[1];
        args = args.mid(2);
    }
    if (args.isEmpty()) {
        QTextStream(stderr) << "usage: gatewright-screenshots [--language <name>] <output folder> <language folder>...\n";
        return 2;
    }
    const QString outDir = args[0];
    QDir().mkpath(outDir);

    QTemporaryDir exeDir;
    const QString languageDir = Path_Join(exeDir.path(), QStringLiteral("LANGUAGE"));
    QDir().mkpath(languageDir);
    for (const QString &source : args.mid(1)) {
        for (const QFileInfo &fi : QDir(source).entryInfoList(QDir::Files))
            QFile::copy(fi.filePath(), Path_Join(languageDir, fi.fileName()));
    }

    // A sample configuration, re-opened by the start-up as the last one used.
    AppState sample;
    sample.dataDir = QDir::toNativeSeparators(exeDir.path());
    sample.Active_Conf_Name = QStringLiteral("Plant1");
    sample.Language = language;
    QDir().mkpath(Path_Join(Path_Join(sample.dataDir, QStringLiteral("PROJECTS")), QStringLiteral("Plant1")));
    Save_Setting(sample);

    Application app;
    SilentPrompter prompter;
    NoEcho echo;
    TFGatewrightFirmWare main(app, prompter, portableLayout(exeDir.path()), [] { return false; });
    const Dialog_Set d = Create_Dialogs(main, app, prompter, echo, [] { return false; });

    bool ok = Save(&main, outDir, QStringLiteral("main-window"));
    ok &= Save_Dialog(d.New_Project, outDir, QStringLiteral("new-configuration"));
    ok &= Save_Dialog(d.OpenConf, outDir, QStringLiteral("open-configuration"));
    ok &= Save_Dialog(d.About, outDir, QStringLiteral("about"));
    ok &= Save_Dialog(d.ParGen, outDir, QStringLiteral("set-communication"));
    ok &= Save_Dialog(d.KNXAccess, outDir, QStringLiteral("knx-access"));
    ok &= Save_Dialog(d.Modbus_TCP_Master_Set_Access, outDir, QStringLiteral("modbus-access"));
    ok &= Save_Dialog(d.BootTCP, outDir, QStringLiteral("update-device"));
    ok &= Save_Dialog(d.SoftOptions, outDir, QStringLiteral("options-language"));
    d.SoftOptions->FormShow();
    d.SoftOptions->findChild<QTabWidget *>(QStringLiteral("PC_Options"))->setCurrentIndex(1);
    ok &= Save(d.SoftOptions, outDir, QStringLiteral("options-connection"));
    d.SoftOptions->hide();

    // The memory map of a small plant with a clash, its first finding selected.
    const SampleMemory plant;
    MemoryMapWindow map(app);
    map.setConfiguration(plant.configuration());
    map.resize(1300, 820);
    map.show();
    if (QTreeWidget *findings = map.findChild<QTreeWidget *>(QStringLiteral("TV_Findings"))) {
        findings->setCurrentItem(findings->topLevelItem(0)->child(0));
        emit findings->itemClicked(findings->currentItem(), 0);
    }
    ok &= Save(&map, outDir, QStringLiteral("memory-map"));
    ok &= Save_Probe_Screenshot(app.Messages, prompter, outDir);
    return ok ? 0 : 1;
}
