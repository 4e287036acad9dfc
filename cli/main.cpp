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
    "  find <configuration-folder> <text> [--whole-cell] [--match-case]\n"
    "                                        list the table cells that hold the text\n"
    "  replace <configuration-folder> <text> <replacement> [--whole-cell] [--match-case]\n"
    "                                        replace it in every table cell, writing only valid tables\n";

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
        {QStringLiteral("find"), Run_Find},
        {QStringLiteral("replace"), Run_Replace},
    };
    if (args.isEmpty() || !verbs.count(args.first())) {
        err << Usage;
        return 2;
    }
    return verbs.at(args.first())(args.mid(1), CliStreams{out, err});
}
