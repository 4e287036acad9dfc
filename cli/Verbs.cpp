#include "cli/Verbs.h"

#include "shell/AppState.h"

#include <algorithm>
#include <array>

namespace {

const std::array Verb_Table = {
    Verb{"lng-template", "", "print the built-in texts as a language file", Run_Lng_Template},
    Verb{"check", "<folder> [--all]", "load and validate the configuration files", Run_Check},
    Verb{"compile", "<folder> [-o <file>]", "build the device image (bin/bank.bin)", Run_Compile},
    Verb{"dump", "<image> [--json]", "show what a device image holds", Run_Dump},
    Verb{"paths", "", "show (and make) the data folders of this user", Run_Paths},
    Verb{"languages", "", "list the languages offered, with their files", Run_Languages},
    Verb{"map", "<folder> [--json]", "show the exchange memory and its conflicts", Run_Map},
    Verb{"probe", "<folder> [options]", "send the read requests to the slaves now", Run_Probe},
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
        io.out << "gatewright-cli " << SW_Version << '\n';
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
    return verb->run(args.mid(1), io);
}
