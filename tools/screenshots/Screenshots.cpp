// Renders the program's windows offscreen into PNG files for the README:
//   gatewright-screenshots [--language <name>] <output folder> <language folder>...
// The program runs in a scratch folder with a sample configuration; every file
// found in the language folders is copied into its LANGUAGE folder.

#include "shell/Application.h"
#include "app/CreateDialogs.h"
#include "ui/Look.h"
#include "app/UGatewrightFirmWare.h"
#include "comm/UParGen.h"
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

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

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
    int echo(const QString &, int, int) override { return 0; }
};

bool save(QWidget *w, const QString &outDir, const QString &name)
{
    w->show();
    QApplication::processEvents();
    const bool ok = w->grab().save(pathJoin(outDir, name + QStringLiteral(".png")));
    QTextStream(stdout) << (ok ? "wrote " : "FAILED ") << name << ".png\n";
    return ok;
}

template <typename D>
bool saveDialog(D *dialog, const QString &outDir, const QString &name)
{
    dialog->FormShow();
    const bool ok = save(dialog, outDir, name);
    dialog->hide();
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    Look::install(qapp);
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
    const QString languageDir = pathJoin(exeDir.path(), QStringLiteral("LANGUAGE"));
    QDir().mkpath(languageDir);
    for (const QString &source : args.mid(1)) {
        for (const QFileInfo &fi : QDir(source).entryInfoList(QDir::Files))
            QFile::copy(fi.filePath(), pathJoin(languageDir, fi.fileName()));
    }

    // A sample configuration, re-opened by the start-up as the last one used.
    AppState sample;
    sample.Exe_Dir = QDir::toNativeSeparators(exeDir.path());
    sample.Active_Conf_Name = QStringLiteral("Plant1");
    sample.Language = language;
    QDir().mkpath(pathJoin(pathJoin(sample.Exe_Dir, QStringLiteral("PROJECTS")), QStringLiteral("Plant1")));
    Save_Setting(sample);

    Application app;
    SilentPrompter prompter;
    NoEcho echo;
    TFGatewrightFirmWare main(app, prompter, exeDir.path(), [] { return false; });
    const DialogSet d = createDialogs(main, app, prompter, echo, [] { return false; });

    bool ok = save(&main, outDir, QStringLiteral("main-window"));
    ok &= saveDialog(d.newProject, outDir, QStringLiteral("new-configuration"));
    ok &= saveDialog(d.OpenConf, outDir, QStringLiteral("open-configuration"));
    ok &= saveDialog(d.About, outDir, QStringLiteral("about"));
    ok &= saveDialog(d.ParGen, outDir, QStringLiteral("set-communication"));
    ok &= saveDialog(d.KNXAccess, outDir, QStringLiteral("knx-access"));
    ok &= saveDialog(d.modbusTcpMasterSetAccess, outDir, QStringLiteral("modbus-access"));
    ok &= saveDialog(d.BootTCP, outDir, QStringLiteral("update-device"));
    ok &= saveDialog(d.SoftOptions, outDir, QStringLiteral("options-language"));
    d.SoftOptions->FormShow();
    d.SoftOptions->findChild<QTabWidget *>(QStringLiteral("PC_Options"))->setCurrentIndex(1);
    ok &= save(d.SoftOptions, outDir, QStringLiteral("options-connection"));
    d.SoftOptions->hide();
    return ok ? 0 : 1;
}
