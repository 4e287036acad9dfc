#include "cli/Commands.h"

#include "shell/AppState.h"
#include "image/ImageCompiler.h"
#include "platform/GatewrightError.h"
#include "store/ConfFolders.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace {

const char *const CompileUsage = "usage: gatewright-cli compile <configuration-folder> [-o <file>]\n";

} // namespace

int runCompile(const QStringList &args, CliStreams io)
{
    QString folder;
    QString output;
    bool usage = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("-o") && i + 1 < args.size() && output.isEmpty())
            output = args[++i];
        else if (folder.isEmpty() && !args[i].startsWith(QLatin1Char('-')))
            folder = args[i];
        else
            usage = true;
    }
    if (usage || folder.isEmpty()) {
        io.err << CompileUsage;
        return 2;
    }
    if (!QFileInfo(folder).isDir()) {
        io.err << "Configuration folder not found: " << QDir::toNativeSeparators(folder) << '\n';
        return 1;
    }
    // The same file set and image path as the Update Device step of the program.
    AppState state;
    state.Active_Conf_Dir = QDir::toNativeSeparators(QDir::cleanPath(folder));
    Set_Files(state);
    const QString written = output.isEmpty() ? imagePath(state) : output;
    try {
        const auto compiler = std::make_unique<ImageCompiler>();
        compiler->Compile_Image(state.File_ParGen, state.File_KNX_Access, state.File_ModbusTCPM_Access);
        // A path given with -o is written where it leads; the configuration's own
        // image is written as Update Device writes it.
        if (output.isEmpty())
            compiler->saveConfigurationImage(state);
        else
            compiler->Save_Image(output, LinkRule::Follow);
    } catch (const GatewrightError &e) {
        io.err << e.text() << '\n';
        return 1;
    }
    io.out << QDir::toNativeSeparators(written) << '\n';
    return 0;
}
