// The desktop program: the main window runs the start-up; each dialog is made on
// its first opening and reused until the main window closes.

#include "shell/Application.h"
#include "shell/DataLayout.h"
#include "app/CreateDialogs.h"
#include "app/IdleProbe.h"
#include "ui/Look.h"
#include "ui/MessageBoxPrompter.h"
#include "app/UGatewrightFirmWare.h"
#include "options/VersionCheck.h"
#include "platform/Echo.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(ProgramName);
    QGuiApplication::setDesktopFileName(QStringLiteral("example.gatewright.Gatewright"));
    Look::install(qapp);

    Application app;
    MessageBoxPrompter prompter(app.Messages);
    const std::unique_ptr<EchoClient> echo = makeSystemEchoClient();
    const auto checkVersion = [&app] { return Check_Version(app.State.SW_Code); };

    TFGatewrightFirmWare mainWindow(app, prompter, programDataLayout(), checkVersion);
    createDialogs(mainWindow, app, prompter, *echo, checkVersion);
    mainWindow.show();
    reportFirstIdleWhenAsked();
    return QApplication::exec();
}
