#include "app/Application.h"
#include "app/Look.h"
#include "platform/Paths.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gatewright"));
    Look::Install(qapp);
    Application app;
    Start_Up(app, Executable_Dir());
    Shut_Down(app);
    return 0;
}
