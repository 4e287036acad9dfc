// Loads, validates and saves full access tables (KNX 1024 rows, Modbus 512 + 512)
// and compares each load with a bare pugixml parse of the same file, the floor
// no reader can beat. Target: every load within 2x of its floor. Each load and its
// floor run by turns, so a busy machine slows both alike.
// "reload" loads into the table that held the file before, as a dialog does at
// every showing after the first; "new table" builds the table first.

#include "Timing.h"
#include "shell/MessageTable.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <optional>
#include <pugixml.hpp>

namespace {

constexpr int Repeats = 100;

// Best of Repeats runs, in microseconds: the least disturbed by the shared machine.
// prepare runs before each run, untimed.
double bestMicroseconds(const std::function<void()> &run, const std::function<void()> &prepare = {})
{
    return double(bestNanoseconds(Repeats, run, prepare)) / 1000.0;
}

// A load and the bare parse of the same file, run by turns so that both see the
// same machine (other work on it slows both, not only one of them): best of
// Repeats runs each, in microseconds.
struct TimedPair
{
    double floor;
    double run;
};

TimedPair bestBesideFloor(const QString &path, const std::function<void()> &run,
                           const std::function<void()> &prepare = [] {})
{
    const QByteArray native = path.toLocal8Bit();
    qint64 floor = std::numeric_limits<qint64>::max();
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < Repeats; ++i) {
        floor = std::min(floor, nanoseconds([&] {
                             pugi::xml_document doc;
                             if (!doc.load_file(native.constData()))
                                 qFatal("bare parse failed");
                         }));
        prepare();
        best = std::min(best, nanoseconds(run));
    }
    return {double(floor) / 1000.0, double(best) / 1000.0};
}

void fillKnx(Table &t)
{
    for (int row = 1; row <= t.rowCount(); ++row) {
        const QStringList cells = {
            "Y", QStringLiteral("1.1.%1").arg(row % 256), QStringLiteral("%1/%2/%3").arg(1 + row % 31).arg(row % 8).arg(row % 256),
            row % 2 ? "Write" : "Read", "Low", "Swap16", row % 3 ? "" : "0,5", "N", "N", "Y", "Y", "Y", "1000",
            QString::number(row % 1400), "No", "2", "5000", QStringLiteral("Object %1").arg(row)};
        for (int col = 1; col <= t.columnCount(); ++col)
            t.setCell(row, col, cells[col - 1]);
    }
}

void fillModbus(Table &t, bool write)
{
    for (int row = 1; row <= t.rowCount(); ++row) {
        QStringList cells = {"Y", QStringLiteral("127.0.%1.%2").arg(row / 256).arg(row % 256), "502", "1",
                             "Holding Register", QString::number(row * 10), "4"};
        if (write)
            cells << "N";
        cells << "1000";
        if (write)
            cells << "Y" << "N";
        cells << "3" << QString::number(row % 1400) << "" << "N" << QStringLiteral("Request %1").arg(row);
        for (int col = 1; col <= t.columnCount(); ++col)
            t.setCell(row, col, cells[col - 1]);
    }
}

void report(QTextStream &out, const char *what, double us)
{
    out << QStringLiteral("  %1 %2 us\n").arg(QLatin1String(what), -10).arg(us, 9, 'f', 1);
}

void report(QTextStream &out, const char *what, TimedPair t)
{
    out << QStringLiteral("  %1 %2 us   bare parse %3 us   ratio to bare parse %4\n")
               .arg(QLatin1String(what), -10)
               .arg(t.run, 9, 'f', 1)
               .arg(t.floor, 7, 'f', 1)
               .arg(t.run / t.floor, 0, 'f', 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    MessageTable messages;
    messages.Load_Default_Messages();

    {
        const QString path = dir.filePath("KNX_SetAccess.xml");
        Table knx(Knx::Layout);
        fillKnx(knx);
        Save_KNX_Access(knx, path);
        out << "KNX table, 1024 rows (" << QFileInfo(path).size() << " bytes)\n";
        report(out, "reload", bestBesideFloor(path, [&] { Load_KNX_Access(knx, path); }));
        std::optional<Table> fresh;
        report(out, "new table",
               bestBesideFloor(path, [&] { Load_KNX_Access(*fresh, path); }, [&] { fresh.emplace(Knx::Layout); }));
        if (!Controllo_dati(knx, messages).isEmpty())
            qFatal("%s", qPrintable(Controllo_dati(knx, messages)));
        report(out, "validate", bestMicroseconds([&] { Controllo_dati(knx, messages); }));
        report(out, "save", bestMicroseconds([&] { Save_KNX_Access(knx, path); }));
    }
    {
        const QString path = dir.filePath("ModbusTCPM_SetAccess.xml");
        Table read(Modbus::ReadLayout), write(Modbus::WriteLayout);
        fillModbus(read, false);
        fillModbus(write, true);
        Save_Modbus_Access(read, write, path);
        out << "Modbus tables, 512 + 512 rows (" << QFileInfo(path).size() << " bytes)\n";
        report(out, "reload", bestBesideFloor(path, [&] { Load_Modbus_Access(read, write, path); }));
        std::optional<Table> freshRead, freshWrite;
        report(out, "new table", bestBesideFloor(path, [&] { Load_Modbus_Access(*freshRead, *freshWrite, path); },
                                                 [&] {
                                                     freshRead.emplace(Modbus::ReadLayout);
                                                     freshWrite.emplace(Modbus::WriteLayout);
                                                 }));
        if (!Controllo_dati(read, write, messages).isEmpty())
            qFatal("%s", qPrintable(Controllo_dati(read, write, messages)));
        report(out, "validate", bestMicroseconds([&] { Controllo_dati(read, write, messages); }));
        report(out, "save", bestMicroseconds([&] { Save_Modbus_Access(read, write, path); }));
    }
    return 0;
}
