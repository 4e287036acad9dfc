/*
 * Runs the editors' checks over the configuration's three files. Each check loads one file, sets
 * the first failure as the OK box shows it and one line per failing check; loadAndCheck turns a
 * load error into the result instead of letting it escape, and checkConfigurationFiles runs the
 * three in a fixed order.
 */
#include "memory/FileChecks.h"

#include "comm/ParGenFile.h"
#include "platform/GatewrightError.h"
#include "shell/AppState.h"
#include "shell/MessageTable.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"

namespace {

void checkParGen(FileCheck &r, const MessageTable &messages)
{
    const ParGen parGen = Load_ParGen(r.path);
    // A message number of zero means the data passes, and first stays empty.
    if (const int message = Controllo_Dati(parGen))
        r.first = messages[message];
    for (const ParGenFailure &f : parGenFailures(parGen))
        r.all << QStringLiteral("%1: %2").arg(QLatin1String(f.element), messages[f.message]);
}

void checkKnx(FileCheck &r, const MessageTable &messages)
{
    Table table(Knx::Layout);
    Load_KNX_Access(table, r.path);
    r.first = Controllo_dati(table, messages);
    r.all = failureLines(knxFailures(table, FailuresWanted::All), messages);
}

void checkModbus(FileCheck &r, const MessageTable &messages)
{
    Table read(Modbus::ReadLayout);
    Table write(Modbus::WriteLayout);
    Load_Modbus_Access(read, write, r.path);
    r.first = Controllo_dati(read, write, messages);
    r.all = failureLines(modbusFailures(read, write, FailuresWanted::All), messages);
}

// Only GatewrightError is caught; any other exception leaves the caller. On a load error the lines
// already gathered are cleared, as they would be about a partly loaded file.
FileCheck loadAndCheck(void (*check)(FileCheck &, const MessageTable &), const QString &path,
                       const MessageTable &messages)
{
    FileCheck r{path, {}, {}};
    try {
        check(r, messages);
    } catch (const GatewrightError &e) {
        r.first = QStringLiteral("load error: ") + e.text();
        r.all.clear();
    }
    return r;
}

} // namespace

QList<FileCheck> checkConfigurationFiles(const AppState &state, const MessageTable &messages)
{
    return {loadAndCheck(checkParGen, state.File_ParGen, messages),
            loadAndCheck(checkKnx, state.File_KNX_Access, messages),
            loadAndCheck(checkModbus, state.File_ModbusTCPM_Access, messages)};
}
