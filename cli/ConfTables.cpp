/*
 * Implements ConfTables. setFolder must come first, because it fills the AppState file paths that
 * load, save and printChecks read. The knxFile flag chooses between the KNX access file, which
 * holds one table, and the Modbus access file, which holds both the read and the write table.
 */
#include "cli/ConfTables.h"

#include "cli/FailureLines.h"
#include "store/ConfFolders.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"

#include <QDir>
#include <QFileInfo>

ConfTables::ConfTables() : knx(Knx::Layout), read(Modbus::ReadLayout), write(Modbus::WriteLayout) {}

void ConfTables::setFolder(const QString &folder)
{
    state.Active_Conf_Dir = QDir::toNativeSeparators(QDir::cleanPath(folder));
    Set_Files(state);
}

void ConfTables::load(bool knxFile)
{
    if (knxFile)
        Load_KNX_Access(knx, state.File_KNX_Access);
    else
        Load_Modbus_Access(read, write, state.File_ModbusTCPM_Access);
}

void ConfTables::save(bool knxFile) const
{
    if (knxFile)
        Save_KNX_Access(knx, state.File_KNX_Access);
    else
        Save_Modbus_Access(read, write, state.File_ModbusTCPM_Access);
}

void ConfTables::printChecks(bool knxFile, QTextStream &out, const MessageTable &messages) const
{
    const QList<RowFailure> failures =
        knxFile ? knxFailures(knx, FailuresWanted::All) : modbusFailures(read, write, FailuresWanted::All);
    // printFileCheck prints OK when this first failure text is empty, so the full failure list is
    // printed only when Controllo_dati reports something.
    const QString first = knxFile ? Controllo_dati(knx, messages) : Controllo_dati(read, write, messages);
    const QString &path = knxFile ? state.File_KNX_Access : state.File_ModbusTCPM_Access;
    printFileCheck(out, QFileInfo(path).fileName(), first, failureLines(failures, messages));
}

Table *namedTable(ConfTables &tables, const QString &name)
{
    if (name == QLatin1String("knx"))
        return &tables.knx;
    if (name == QLatin1String("read"))
        return &tables.read;
    if (name == QLatin1String("write"))
        return &tables.write;
    // Any other name yields nullptr, including one that differs only in case such as "KNX". The
    // export and import verbs treat that as a usage error.
    return nullptr;
}
