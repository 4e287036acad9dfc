/*
 * Decodes one image file and prints its report as text or, with --json, as JSON. A decode failure
 * is printed with the file path and gives exit status 1.
 */
#include "cli/Commands.h"

#include "image/ImageDecoder.h"
#include "image/ImageReport.h"
#include "platform/GatewrightError.h"

#include <QDir>

namespace {

const char *const DumpUsage = "usage: gatewright-cli dump <image-file> [--json]\n";

} // namespace

int runDump(const QStringList &args, CliStreams io)
{
    QString path;
    bool json = false;
    for (const QString &a : args) {
        // A second --json, a second path or any other dash option is a usage error.
        if (a == QLatin1String("--json") && !json) {
            json = true;
        } else if (path.isEmpty() && !a.startsWith(QLatin1Char('-'))) {
            path = a;
        } else {
            io.err << DumpUsage;
            return 2;
        }
    }
    if (path.isEmpty()) {
        io.err << DumpUsage;
        return 2;
    }
    try {
        const DecodedImage image = readImageFile(path);
        if (json)
            io.out << imageReportJson(image);
        else
            io.out << imageReportText(image);
    } catch (const GatewrightError &e) {
        io.err << QDir::toNativeSeparators(path) << ": " << e.text() << '\n';
        return 1;
    }
    return 0;
}
