/*
 * Gathers what stands between a configuration and the device: lines that block until the user
 * agrees, and memory findings that only inform. runPreFlight first turns each failing file check
 * into lines prefixed with the file's name, then loads the compiled rows and analyses their
 * memory, sorting the findings by severity. preFlightQuestion then turns the problem lines into
 * the text of the confirmation.
 */
#include "memory/PreFlight.h"

#include "memory/CompiledRows.h"
#include "memory/FileChecks.h"
#include "memory/FindingText.h"
#include "platform/GatewrightError.h"
#include "shell/AppState.h"
#include "shell/MessageTable.h"
#include "shell/Msg.h"

#include <QFileInfo>

namespace {

// How many problem lines the question quotes; the rest are only counted.
constexpr int Lines_Shown = 10;

} // namespace

PreFlight runPreFlight(const AppState &state, const MessageTable &messages)
{
    PreFlight result;
    for (const FileCheck &check : checkConfigurationFiles(state, messages)) {
        if (check.passes())
            continue;
        const QString file = QFileInfo(check.path).fileName() + QStringLiteral(": ");
        // A failing check with no detail lines still gives its first message, so every failing
        // file shows at least one line.
        if (check.all.isEmpty())
            result.problems << file + check.first;
        for (const QString &line : check.all)
            result.problems << file + line;
    }
    CompiledRows rows;
    try {
        loadCompiledRows(rows, state.File_KNX_Access, state.File_ModbusTCPM_Access);
    } catch (const GatewrightError &e) {
        result.problems << messages[Msg::MapUnreadable] + e.text();
        // Without compiled rows there is nothing to analyse, so the result holds the file problems
        // and this one line, and no warnings.
        return result;
    }
    // Findings that are neither errors nor warnings are dropped.
    for (const Memory::Finding &f : Memory::analyse(rows.configuration()).findings) {
        if (f.severity() == Memory::Severity::Error)
            result.problems << Memory::findingLine(f, messages);
        else if (f.severity() == Memory::Severity::Warning)
            result.warnings << f;
    }
    return result;
}

QString preFlightQuestion(const QStringList &problems, const MessageTable &messages)
{
    QString text = messages[Msg::PreFlightErrors] + u'\n';
    for (const QString &line : problems.mid(0, Lines_Shown))
        text += u'\n' + line;
    // With 13 problems the first 10 are listed and the "more" line gets 3.
    if (problems.size() > Lines_Shown)
        text += u'\n' + messages[Msg::PreFlightMore].arg(problems.size() - Lines_Shown);
    return text + QStringLiteral("\n\n") + messages[Msg::PreFlightAsk];
}
