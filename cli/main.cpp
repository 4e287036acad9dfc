// gatewright-cli: the configurator's headless tool.

#include "cli/Commands.h"

#include <QCoreApplication>

#include <functional>
#include <map>

namespace {

const char *const Usage =
    "usage: gatewright-cli <verb> [arguments]\n"
    "\n"
    "verbs:\n"
    "  lng-template                          print the built-in texts as a language file\n"
    "  compile <configuration-folder> [-o <file>]\n"
    "                                        build the device image (default <folder>/bin/bank.bin)\n"
    "  dump <image-file> [--json]            show what a device image holds\n"
    "  check <configuration-folder> [--all]  load and validate the three configuration files\n"
    "  export <configuration-folder> knx|read|write [-o <file>] [--sep , | ; | tab]\n"
    "                                        write a table as CSV (default: to standard output)\n"
    "  import <configuration-folder> knx|read|write <csv-file> [--append]\n"
    "                                        replace a table's rows with a CSV file's, or append them\n"
    "  import-ets <configuration-folder> <export-file> [--apci Write|Read] [--positions auto|none]\n"
    "             [--group-names] [--dry-run] [--json]\n"
    "                                        add an ETS group address export to the KNX table\n";

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);

    const std::map<QString, std::function<int(const QStringList &, CliStreams)>> verbs = {
        {QStringLiteral("lng-template"), Run_Lng_Template},
        {QStringLiteral("compile"), Run_Compile},
        {QStringLiteral("dump"), Run_Dump},
        {QStringLiteral("check"), Run_Check},
        {QStringLiteral("export"), Run_Export},
        {QStringLiteral("import"), Run_Import},
        {QStringLiteral("import-ets"), Run_Import_Ets},
    };
    if (args.isEmpty() || !verbs.count(args.first())) {
        err << Usage;
        return 2;
    }
    return verbs.at(args.first())(args.mid(1), CliStreams{out, err});
}
