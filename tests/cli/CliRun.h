#pragma once

#include "cli/Commands.h"

#include <QString>
#include <QTextStream>

// One run of a CLI verb with its output captured.
struct Run
{
    int status;
    QString out;
    QString err;
};

inline Run run(int (*verb)(const QStringList &, CliStreams), const QStringList &args)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int status = verb(args, CliStreams{outStream, errStream});
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}
