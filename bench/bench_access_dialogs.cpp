// Opens the access dialogs on full tables (KNX 1024 rows, Modbus 512 + 512) and
// compares FormShow, the work done at every opening, with the core load of the
// same file alone. Target: FormShow within 1.5x of the load.
// "open and paint" adds showing the dialog and painting it once, for reference.

#include "Timing.h"
#include "../tests/FakePrompter.h"

#include "shell/Application.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"
#include "tables/UKNXAccess.h"
#include "tables/UModbus_TCP_Master_Set_Access.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

// Shared by the three timings in compare, so the core load, FormShow and the open-and-paint run
// each take the best of the same 50 runs.
constexpr int Repeats = 50;

// Best of Repeats runs in microseconds: the least disturbed by the shared machine.
double bestMicroseconds(const std::function<void()> &run)
{
    // The division turns nanoseconds into microseconds: 1,234,000 ns is reported as 1234.0 us.
    return double(bestNanoseconds(Repeats, run)) / 1000.0;
}

// A failure to open the file or a write error stops the bench with qFatal, so no load is ever
// timed on a file that was not written.
void writeFile(const QString &path, const QString &text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(path));
}

// All Knx::Rows rows go into KNX_in_Write, and KNX_in_Read stays empty. The cells come from n: for
// n = 300 the source is 1.1.44, the destination is 22/4/44 (1 + 300 % 31 = 22, 300 % 8 = 4, 300 %
// 256 = 44) and the position is 300.
QString knxFile()
{
    QString rows;
    for (int n = 1; n <= Knx::Rows; ++n)
        rows += QStringLiteral(R"(<row Enable="Y" Source_Address="1.1.%1" Destination_Address="%2/%3/%1" )"
                               R"(APCI="Write" Priority="Low" Format="Swap16" MultiplicationFactor="0,5" Extended="N" )"
                               R"(ReTest="N" On_Command="Y" On_Change="Y" On_Timer="Y" Poll_Time="1000" Position="%4" )"
                               R"(Bit_Mode="No" Length="2" TimeOut="5000" Mnemonic="Object %5"/>)")
                    .arg(n % 256).arg(1 + n % 31).arg(n % 8).arg(n % 1400).arg(n);
    return "<BACnet_to_KNX><KNX_in_Read/><KNX_in_Write>" + rows + "</KNX_in_Write></BACnet_to_KNX>";
}

QString modbusFile()
{
    QString read, write;
    for (int n = 1; n <= Modbus::Rows; ++n) {
        read += QStringLiteral(R"(<row Enable="Y" IP_Address="127.0.%1.%2" Port="502" Slave_ID="1" )"
                               R"(Type="Holding Register" Address="%3" NPoint="4" PollTime="1000" MaxError="3" )"
                               R"(Position="%4" Bit="" Swap="N" Mnemonic="Read %3"/>)")
                    .arg(n / 256).arg(n % 256).arg(n).arg(n % 1400);
        write += QStringLiteral(R"(<row Enable="Y" IP_Address="127.0.%1.%2" Port="502" Slave_ID="1" )"
                                R"(Type="Holding Register" Address="%3" NPoint="4" UseFC1516="N" PollTime="1000" )"
                                R"(OnChange="Y" OnCMD="N" MaxError="3" Position="%4" Bit="" Swap="N" Mnemonic="Write %3"/>)")
                     .arg(n / 256).arg(n % 256).arg(n).arg(n % 1400);
    }
    return "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read>" + read + "</Modbus_Read><Modbus_Write>" + write
        + "</Modbus_Write></PROFINET_Master_to_Modbus_TCP_Master>";
}

// This is a template, so both dialog types pass through the same three timings. coreLoad is the
// file load alone, which FormShow's time is set against.
template <typename Dialog>
void compare(QTextStream &out, const char *title, Dialog &dialog, const FakePrompter &prompter,
             const std::function<void()> &coreLoad)
{
    // The dialog has been open once before, as at every opening after the first.
    dialog.FormShow();
    // Showing the dialog, letting one event pass and hiding it again means every timed run sees a
    // dialog that has already been shown and painted once.
    dialog.show();
    QApplication::processEvents();
    dialog.hide();

    const double load = bestMicroseconds(coreLoad);
    const double formShow = bestMicroseconds([&] { dialog.FormShow(); });
    const double open = bestMicroseconds([&] {
        dialog.FormShow();
        dialog.show();
        QApplication::processEvents();
        dialog.hide();
    });
    // The prompter's errors are checked only after all runs. Any error stops the bench with the
    // first one, so figures are never printed for a dialog that complained.
    if (!prompter.errors.isEmpty())
        qFatal("%s", qPrintable(prompter.errors.first()));
    // The ratio is formShow / load. FormShow at 1800 us over a load of 1200 us prints 1.50,
    // exactly on target.
    out << title << "\n"
        << QStringLiteral("  core load      %1 us\n").arg(load, 9, 'f', 1)
        << QStringLiteral("  FormShow       %1 us   ratio to core load %2 (target 1.50)\n")
               .arg(formShow, 9, 'f', 1).arg(formShow / load, 0, 'f', 2)
        << QStringLiteral("  open and paint %1 us\n").arg(open, 9, 'f', 1);
}

} // namespace

int main(int argc, char *argv[])
{
    // Offscreen is set only when the variable is unset, so a caller can still choose a real
    // platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    Application app;
    FakePrompter prompter;
    // Pointing the state at the temporary files makes the dialogs and the core-load lambdas work
    // on the same files written just below.
    app.State.File_KNX_Access = dir.filePath("KNX_SetAccess.xml");
    app.State.File_ModbusTCPM_Access = dir.filePath("ModbusTCPM_SetAccess.xml");
    writeFile(app.State.File_KNX_Access, knxFile());
    writeFile(app.State.File_ModbusTCPM_Access, modbusFile());

    {
        // Each dialog lives in its own block, so it is destroyed before the next one is built. The
        // table is built outside the lambda, so each core load is a reload into the table that
        // held the file before.
        TFKNXAccess dialog(app, prompter);
        Table table(Knx::Layout);
        compare(out, "KNX access dialog, 1024 rows", dialog, prompter,
                [&] { Load_KNX_Access(table, app.State.File_KNX_Access); });
    }
    {
        TFModbus_TCP_Master_Set_Access dialog(app, prompter);
        Table read(Modbus::ReadLayout), write(Modbus::WriteLayout);
        compare(out, "Modbus TCP master access dialog, 512 + 512 rows", dialog, prompter,
                [&] { Load_Modbus_Access(read, write, app.State.File_ModbusTCPM_Access); });
    }
    return 0;
}
