// The yardstick of bench_startup: a bare Qt Widgets window showing one widget,
// reporting its first idle moment as Gatewright does.

#include "app/IdleProbe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Gatewright"));
    label.show();
    reportFirstIdleWhenAsked();
    return QApplication::exec();
}
