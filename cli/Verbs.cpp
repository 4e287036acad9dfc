/*
 * Holds the verb table of the command-line tool and sends a command line to the right verb. runCli
 * handles --help, -h and --version itself. For anything else it looks up the first argument by
 * exact name in the table and passes the remaining arguments to that verb's run function. helpText
 * builds its listing from the same table, so the table's order is the order of the help. An
 * unknown or missing verb prints the help to the error stream and returns status 2.
 */
#include "cli/Verbs.h"

#include "shell/Product.h"

#include <algorithm>
#include <array>
#include <exception>

namespace {

// Names must be distinct, because runCli takes the first row whose name matches exactly.
const std::array VerbTable = {
    Verb{"lng-template", "", "print the built-in texts as a language file", runLngTemplate},
    Verb{"check", "<folder> [--all]", "load and validate the configuration files", runCheck},
    Verb{"compile", "<folder> [-o <file>]", "build the device image (bin/bank.bin)", runCompile},
    Verb{"dump", "<image> [--json]", "show what a device image holds", runDump},
    Verb{"paths", "", "show (and make) the data folders of this user", runPaths},
    Verb{"languages", "", "list the languages offered, with their files", runLanguages},
    Verb{"export", "<folder> knx|read|write [-o <file>] [--sep , | ; | tab]", "write a table as CSV", runExport},
    Verb{"import", "<folder> knx|read|write <file> [--append]", "read a table from CSV", runImport},
    Verb{"import-ets", "<folder> <export-file> [options]", "add the group addresses of an ETS export to the KNX table", runImportEts},
    Verb{"find", "<folder> <text> [--whole-cell] [--match-case]", "list the table cells that hold the text", runFind},
    Verb{"replace", "<folder> <text> <new> [--whole-cell] [--match-case]", "replace it in every table cell", runReplace},
    Verb{"map", "<folder> [--json]", "show the exchange memory and its conflicts", runMap},
    Verb{"probe", "<folder> [options]", "send the read requests to the slaves now", runProbe},
};

// Summaries start in this column: the head is padded to 33 characters and one space follows. A
// longer head is not cut, since leftJustified does not truncate by default, so its summary simply
// follows after one space.
constexpr int SummaryColumn = 34;

} // namespace

std::span<const Verb> Verbs()
{
    return VerbTable;
}

QString helpText()
{
    QString text = QStringLiteral("usage: gatewright-cli <verb> [arguments]\n"
                                  "       gatewright-cli --help | --version\n"
                                  "\n"
                                  "verbs:\n");
    for (const Verb &v : Verbs()) {
        QString head = QStringLiteral("  ") + QLatin1String(v.name);
        // An empty argument string adds nothing, so a verb such as paths gets no trailing space.
        if (*v.arguments)
            head += u' ' + QLatin1String(v.arguments);
        text += head.leftJustified(SummaryColumn - 1) + u' ' + QLatin1String(v.summary) + u'\n';
    }
    return text;
}

int runCli(const QStringList &args, CliStreams io)
{
    // value(0) gives an empty string when there are no arguments, and an empty string matches no
    // verb.
    const QString first = args.value(0);
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        io.out << helpText();
        return 0;
    }
    if (first == QLatin1String("--version")) {
        io.out << "gatewright-cli " << Product::Version << '\n';
        return 0;
    }
    const auto verb = std::find_if(Verbs().begin(), Verbs().end(),
                                   [&](const Verb &v) { return first == QLatin1String(v.name); });
    if (verb == Verbs().end()) {
        // With no arguments at all, only the help is printed, without the unknown-verb line.
        if (!first.isEmpty())
            io.err << "gatewright-cli: unknown verb '" << first << "'\n";
        io.err << helpText();
        return 2;
    }
    // Verbs report their own failures; anything else (memory exhausted) still ends
    // with a message and a failure status, never with an uncaught exception.
    try {
        // The verb receives its arguments without its own name.
        return verb->run(args.mid(1), io);
    } catch (const std::exception &e) {
        // Standard output is flushed before the message is written, so the verb's partial output
        // is not held back behind it.
        io.out.flush();
        io.err << "gatewright-cli: " << e.what() << '\n';
        return 1;
    }
}
