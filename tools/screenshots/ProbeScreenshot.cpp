/*
 * Starts a Modbus TCP slave inside this process on a loopback port and fills some of its coils and
 * registers. It builds a five-row Modbus read table and a one-row KNX table around that slave and
 * runs the probe window against them. A local event loop waits for the run to finish, or for at
 * most ten seconds, before the first result row is selected. The window is then grabbed into
 * probe-results.png. Two of the read rows are meant to fail, so the picture also shows error
 * results.
 */
#include "tools/screenshots/ProbeScreenshot.h"

#include "platform/Paths.h"
#include "probe/ProbeWindow.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QModbusTcpServer>
#include <QTableWidget>
#include <QTcpServer>
#include <QTextStream>
#include <QTimer>
#include <QVariant>

namespace {

quint16 freePort()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free port. The listener is closed when probe goes out of
    // scope, leaving the port unbound for the caller; 0 means none could be had.
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

void setRow(Table &t, int row, quint16 port, const char *slaveId, const char *type, int address, int points,
            int position, const char *swap, const char *mnemonic)
{
    using namespace Modbus::Read;
    // Every row points at loopback with a 1000 ms poll time, at most 3 errors and bit 0; only the
    // slave, area, range, memory position, swap and mnemonic vary.
    const std::pair<int, QString> cells[] = {
        {IP_Address, QStringLiteral("127.0.0.1")}, {Port, QString::number(port)}, {Slave_ID, slaveId},
        {Type, type}, {Address, QString::number(address)}, {NPoint, QString::number(points)},
        {PollTime, QStringLiteral("1000")}, {MaxError, QStringLiteral("3")}, {Position, QString::number(position)},
        {Bit, QStringLiteral("0")}, {Swap, swap}, {Mnemonic, mnemonic},
    };
    for (const auto &[col, text] : cells)
        t.setCell(row, col, text);
}

} // namespace

bool saveProbeScreenshot(const MessageTable &messages, Prompter &prompter, const QString &outDir)
{
    // An energy meter on loopback: a float 22.5 in CDAB order, counters, alarm coils.
    QModbusTcpServer meter;
    QModbusDataUnitMap map;
    map.insert(QModbusDataUnit::Coils, {QModbusDataUnit::Coils, 0, 16});
    map.insert(QModbusDataUnit::HoldingRegisters, {QModbusDataUnit::HoldingRegisters, 0, 20});
    map.insert(QModbusDataUnit::InputRegisters, {QModbusDataUnit::InputRegisters, 0, 20});
    meter.setMap(map);
    meter.setServerAddress(1);
    const quint16 port = freePort();
    meter.setConnectionParameter(QModbusDevice::NetworkAddressParameter, QStringLiteral("127.0.0.1"));
    meter.setConnectionParameter(QModbusDevice::NetworkPortParameter, port);
    // A zero port or a failed connectDevice ends the run at once with false, before any picture is
    // taken.
    if (!port || !meter.connectDevice())
        return false;
    // Registers 0 and 1 hold the float from the comment above: in CDAB order the low word 0x0000
    // comes first and the high word 0x41B4 second, and together they form 0x41B40000, which is
    // 22.5.
    const quint16 input[] = {0x0000, 0x41B4, 0x0001, 0x86A0, 0x00E6, 0xFFF6};
    for (quint16 i = 0; i < std::size(input); ++i)
        meter.setData(QModbusDataUnit::InputRegisters, i, input[i]);
    meter.setData(QModbusDataUnit::HoldingRegisters, 4, 0x0BB8);
    meter.setData(QModbusDataUnit::Coils, 1, 1);
    meter.setData(QModbusDataUnit::Coils, 3, 1);

    Table read(Modbus::ReadLayout);
    setRow(read, 1, port, "1", "Input Register", 0, 6, 0, "N", "temperature, energy, voltage, current");
    setRow(read, 2, port, "1", "Coil Status", 0, 8, 12, "N", "alarms");
    setRow(read, 3, port, "1", "Holding Register", 4, 1, 14, "Y", "set point");
    // The map has 20 holding registers (0 to 19), so reading two from address 20 falls outside it.
    setRow(read, 4, port, "1", "Holding Register", 20, 2, 16, "N", "register beyond the map");
    // A second free port has nothing listening on it, so this row stands for a device that does
    // not answer.
    setRow(read, 5, freePort(), "1", "Input Register", 0, 2, 20, "N", "meter that is switched off");
    Table knx(Knx::Layout);
    const std::pair<int, const char *> object[] = {{Knx::Enable, "Y"},        {Knx::Source_Address, "1.1.1"},
                                                   {Knx::Destination_Address, "2/1/1"}, {Knx::Position, "0"},
                                                   {Knx::Bit_Mode, "No"},     {Knx::Length, "4"},
                                                   {Knx::Format, "None"},     {Knx::Mnemonic, "temperature"}};
    for (const auto &[col, text] : object)
        knx.setCell(1, col, text);

    ProbeJob job;
    job.requests = readRequests(read);
    // A short timeout keeps the unanswered requests from stretching the run.
    job.settings.timeoutMs = 300;
    job.settings.tryNeighbours = true;
    job.knx = knx;
    ProbeWindow view(messages, prompter);
    // The view lives on this function's stack, so closing it must not delete it.
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    QEventLoop loop;
    QObject::connect(&view, &ProbeWindow::runFinished, &loop, &QEventLoop::quit);
    // Caps the wait at ten seconds in case runFinished is never emitted.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    view.show();
    view.start(std::move(job));
    loop.exec();
    view.findChild<QTableWidget *>(QStringLiteral("Results"))->selectRow(0);
    // Lets the selection repaint before the window is grabbed.
    QCoreApplication::processEvents();
    const bool ok = view.grab().save(pathJoin(outDir, QStringLiteral("probe-results.png")));
    QTextStream(stdout) << (ok ? "wrote " : "FAILED ") << "probe-results.png\n";
    return ok;
}
