#include "cli/Commands.h"

#include "image/ImageDecoder.h"
#include "image/ImageReport.h"
#include "platform/GatewrightError.h"

#include <QDir>

namespace {

const char *const Dump_Usage = "usage: gatewright-cli dump <image-file> [--json]\n";

} // namespace

int Run_Dump(const QStringList &args, CliStreams io)
{
    QString path;
    bool json = false;
    for (const QString &a : args) {
        if (a == QLatin1String("--json") && !json) {
            json = true;
        } else if (path.isEmpty() && !a.startsWith(QLatin1Char('-'))) {
            path = a;
        } else {
            io.err << Dump_Usage;
            return 2;
        }
    }
    if (path.isEmpty()) {
        io.err << Dump_Usage;
        return 2;
    }
    try {
        const Decoded_Image image = Read_Image_File(path);
        if (json)
            io.out << Image_Report_Json(image);
        else
            io.out << Image_Report_Text(image);
    } catch (const GatewrightError &e) {
        io.err << QDir::toNativeSeparators(path) << ": " << e.text() << '\n';
        return 1;
    }
    return 0;
}
