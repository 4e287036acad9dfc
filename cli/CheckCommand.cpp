#include "cli/Commands.h"

#include "shell/AppState.h"
#include "shell/MessageTable.h"
#include "comm/ParGenFile.h"
#include "platform/GatewrightError.h"
#include "store/ConfFolders.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

// What checking one file found: the error box text (empty: OK) and, for --all,
// one line per failing check.
struct FileResult
{
    QString First;
    QStringList All;
};

QStringList rowLines(const QList<RowFailure> &failures, const MessageTable &messages)
{
    QStringList lines;
    for (const RowFailure &f : failures)
        lines << QStringLiteral("row %1, %2: %3").arg(f.Row).arg(f.Attribute).arg(failureMessage(f, messages));
    return lines;
}

// Each file is loaded as its dialog loads it when shown, then given the OK validation.
FileResult checkParGen(const QString &path, const MessageTable &messages)
{
    const ParGen parGen = Load_ParGen(path);
    FileResult r;
    if (const int message = Controllo_Dati(parGen))
        r.First = messages[message];
    for (const ParGenFailure &f : parGenFailures(parGen))
        r.All << QStringLiteral("%1: %2").arg(QLatin1String(f.Element), messages[f.Message]);
    return r;
}

FileResult checkKnx(const QString &path, const MessageTable &messages)
{
    Table table(Knx::Layout);
    Load_KNX_Access(table, path);
    return {Controllo_dati(table, messages), rowLines(knxFailures(table, FailuresWanted::All), messages)};
}

FileResult checkModbus(const QString &path, const MessageTable &messages)
{
    Table read(Modbus::ReadLayout);
    Table write(Modbus::WriteLayout);
    Load_Modbus_Access(read, write, path);
    return {Controllo_dati(read, write, messages),
            rowLines(modbusFailures(read, write, FailuresWanted::All), messages)};
}

template <typename Check>
FileResult loadAndCheck(Check check, const QString &path, const MessageTable &messages)
{
    try {
        return check(path, messages);
    } catch (const GatewrightError &e) {
        return {QStringLiteral("load error: ") + e.text(), {}};
    }
}

} // namespace

int runCheck(const QStringList &args, CliStreams io)
{
    const bool all = args.size() == 2 && args[1] == QLatin1String("--all");
    if (args.size() != 1 && !all) {
        io.err << "usage: gatewright-cli check <configuration-folder> [--all]\n";
        return 2;
    }
    if (!QFileInfo(args[0]).isDir()) {
        io.err << "gatewright-cli check: no such folder: " << QDir::toNativeSeparators(args[0]) << "\n";
        return 2;
    }
    AppState state;
    state.Active_Conf_Dir = QDir::toNativeSeparators(QDir::cleanPath(args[0]));
    Set_Files(state);
    MessageTable messages;
    messages.Load_Default_Messages();

    const struct
    {
        const QString &path;
        FileResult (*check)(const QString &, const MessageTable &);
    } files[] = {
        {state.File_ParGen, checkParGen},
        {state.File_KNX_Access, checkKnx},
        {state.File_ModbusTCPM_Access, checkModbus},
    };
    bool ok = true;
    for (const auto &file : files) {
        const FileResult r = loadAndCheck(file.check, file.path, messages);
        io.out << QFileInfo(file.path).fileName() << ": " << (r.First.isEmpty() ? QStringLiteral("OK") : r.First)
               << "\n";
        if (r.First.isEmpty())
            continue;
        ok = false;
        if (all) {
            for (const QString &line : r.All)
                io.out << "  " << line << "\n";
        }
    }
    io.out.flush();
    return ok ? 0 : 1;
}
