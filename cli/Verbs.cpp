#include "cli/Verbs.h"

#include "shell/AppState.h"

#include <algorithm>
#include <array>
#include <exception>

namespace {

const std::array Verb_Table = {
    Verb{"lng-template", "", "print the built-in texts as a language file", runLngTemplate},
    Verb{"check", "<folder> [--all]", "load and validate the configuration files", runCheck},
    Verb{"compile", "<folder> [-o <file>]", "build the device image (bin/bank.bin)", runCompile},
    Verb{"dump", "<image> [--json]", "show what a device image holds", runDump},
    Verb{"paths", "", "show (and make) the data folders of this user", Run_Paths},
    Verb{"languages", "", "list the languages offered, with their files", Run_Languages},
    Verb{"export", "<folder> knx|read|write [-o <file>] [--sep , | ; | tab]", "write a table as CSV", Run_Export},
    Verb{"import", "<folder> knx|read|write <file> [--append]", "read a table from CSV", Run_Import},
    Verb{"import-ets", "<folder> <export-file> [options]", "add the group addresses of an ETS export to the KNX table", Run_Import_Ets},
    Verb{"map", "<folder> [--json]", "show the exchange memory and its conflicts", Run_Map},
    Verb{"probe", "<folder> [--rows 1,3-7] [--timeout ms] [--total ms] [--json]", "send the enabled read requests to their slaves now", Run_Probe},
};

constexpr int Summary_Column = 34;

} // namespace

std::span<const Verb> Verbs()
{
    return Verb_Table;
}

QString Help_Text()
{
    QString text = QStringLiteral("usage: gatewright-cli <verb> [arguments]\n"
                                  "       gatewright-cli --help | --version\n"
                                  "\n"
                                  "verbs:\n");
    for (const Verb &v : Verbs()) {
        QString head = QStringLiteral("  ") + QLatin1String(v.name);
        if (*v.arguments)
            head += u' ' + QLatin1String(v.arguments);
        text += head.leftJustified(Summary_Column - 1) + u' ' + QLatin1String(v.summary) + u'\n';
    }
    return text;
}

int Run_Cli(const QStringList &args, CliStreams io)
{
    const QString first = args.value(0);
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        io.out << Help_Text();
        return 0;
    }
    if (first == QLatin1String("--version")) {
        io.out << "gatewright-cli " << SwVersion << '\n';
        return 0;
    }
    const auto verb = std::find_if(Verbs().begin(), Verbs().end(),
                                   [&](const Verb &v) { return first == QLatin1String(v.name); });
    if (verb == Verbs().end()) {
        if (!first.isEmpty())
            io.err << "gatewright-cli: unknown verb '" << first << "'\n";
        io.err << Help_Text();
        return 2;
    }
    // Verbs report their own failures; anything else (memory exhausted) still ends
    // with a message and a failure status, never with an uncaught exception.
    try {
        return verb->run(args.mid(1), io);
    } catch (const std::exception &e) {
        io.out.flush();
        io.err << "gatewright-cli: " << e.what() << '\n';
        return 1;
    }
}
