// ModbusTCPM_SetAccess.xml: the loader and the dialog's validation, first failure and all.

#include "FuzzFiles.h"

#include "platform/GatewrightError.h"
#include "shell/MessageTable.h"
#include "tables/ModbusAccessFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const MessageTable messages;
    Table read(Modbus::ReadLayout);
    Table write(Modbus::WriteLayout);
    try {
        Load_Modbus_Access(read, write, fuzzFile("ModbusTCPM_SetAccess.xml", data, size));
    } catch (const GatewrightError &) {
        // the rows loaded so far stay and are validated as the dialog would
    }
    const QList<RowFailure> all = modbusFailures(read, write, FailuresWanted::All);
    if (Controllo_dati(read, write, messages).isEmpty() != all.isEmpty())
        std::abort();
    return 0;
}
