// Language file reader: decoding (byte-order mark, UTF-8, Windows-1252) and the
// line rules, on any bytes.

#include "shell/MessageTable.h"

#include <QByteArray>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static MessageTable table;
    table.Load_Default_Messages();
    table.loadLngBytes(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (table.rows().size() != MessageTable::MessageCount)
        std::abort();
    return 0;
}
