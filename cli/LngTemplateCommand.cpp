/*
 * Writes the language template bytes unchanged to standard output. io.out is flushed first so that
 * text already buffered there comes before the template.
 */
#include "cli/Commands.h"

#include "shell/MessageTable.h"

#include <cstdio>

int runLngTemplate(const QStringList &args, CliStreams io)
{
    if (!args.isEmpty()) {
        io.err << "usage: gatewright-cli lng-template\n";
        return 2;
    }
    io.out.flush();
    const QByteArray bytes = lngTemplate();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
    return 0;
}
