// The memory analysis of a full configuration (KNX 1024 rows, Modbus 512 read +
// 512 write rows) against the compile of the same configuration, and the time the
// map window takes to fill and to paint. Targets: the analysis under 5 ms, the
// paint under 50 ms. Best of a number of runs, taken by turns.
// Run with QT_QPA_PLATFORM=offscreen where there is no display.

#include "FullConfiguration.h"
#include "Timing.h"

#include "comm/ParGenFile.h"
#include "image/ImageCompiler.h"
#include "memory/Analysis.h"
#include "memory/CompiledRows.h"
#include "memory/MemoryGrid.h"
#include "memory/MemoryMapWindow.h"
#include "platform/Paths.h"
#include "shell/Application.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"
#include "ui/Look.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>
#include <limits>
#include <memory>

namespace {

// The analysis loop runs 50 times, and the window loop runs Repeats / 5 = 10 times.
constexpr int Repeats = 50;

QString ms(qint64 ns)
{
    // For example, 1,234,567 ns prints as "1.23 ms".
    return QString::number(double(ns) / 1e6, 'f', 2) + QStringLiteral(" ms");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    Look::install(qapp);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const FullConfiguration full(dir.path());
    const QString &parGen = full.parGenFile, &knx = full.knxFile, &modbus = full.modbusFile;
    const Table &knxTable = full.knx, &read = full.read, &write = full.write;

    // The grid configuration is built once, outside any timing, so the first timing covers the
    // analysis alone.
    const Memory::Configuration grids = Memory::gridConfiguration(knxTable, read, write);
    // The same CompiledRows object is reused, so each run reloads into it.
    auto files = std::make_unique<CompiledRows>();
    const auto compiler = std::make_unique<ImageCompiler>();
    qsizetype findings = 0;

    qint64 analysisNs = std::numeric_limits<qint64>::max();
    qint64 filesNs = analysisNs;
    qint64 compileNs = analysisNs;
    for (int i = 0; i < Repeats; ++i) {
        // The findings count kept is the one from the last run, printed in the summary.
        analysisNs = std::min(analysisNs, nanoseconds([&] { findings = Memory::analyse(grids).findings.size(); }));
        // This times reading the compiled rows from the files and analysing them together, to set
        // beside the analysis of the grids.
        filesNs = std::min(filesNs, nanoseconds([&] {
                               loadCompiledRows(*files, knx, modbus);
                               Memory::analyse(files->configuration());
                           }));
        compileNs = std::min(compileNs, nanoseconds([&] { compiler->Compile_Image(parGen, knx, modbus); }));
    }

    // The messages are loaded before the window is built from this application.
    Application app;
    app.Messages.Load_Default_Messages();
    MemoryMapWindow window(app);
    window.resize(1300, 820);
    window.show();
    qapp.processEvents();
    // The grid named Grid_In is rendered into an image of its size hint, so its paint is timed
    // apart from the screen.
    MemoryGrid *grid = window.findChild<MemoryGrid *>(QStringLiteral("Grid_In"));
    QImage image(grid->sizeHint(), QImage::Format_ARGB32_Premultiplied);
    qint64 fillNs = std::numeric_limits<qint64>::max();
    qint64 paintNs = fillNs;
    qint64 windowNs = fillNs;
    for (int i = 0; i < Repeats / 5; ++i) {
        // Fill, grid paint and whole-window grab run by turns, each keeping its best of the 10
        // rounds.
        fillNs = std::min(fillNs, nanoseconds([&] { window.setConfiguration(grids); }));
        paintNs = std::min(paintNs, nanoseconds([&] { grid->render(&image); }));
        windowNs = std::min(windowNs, nanoseconds([&] { window.grab(); }));
    }

    out << "full configuration: 1024 KNX + 512 read + 512 write rows, " << findings << " findings\n"
        << "analysis of the grids:              " << ms(analysisNs) << " (target < 5 ms)\n"
        << "analysis of the files (read+analyse): " << ms(filesNs) << "\n"
        << "compile of the same files:          " << ms(compileNs) << "\n"
        << "map window, fill (analysis+list):   " << ms(fillNs) << "\n"
        << "map window, paint of a memory grid: " << ms(paintNs) << " (target < 50 ms)\n"
        << "map window, paint of the window:    " << ms(windowNs) << "\n";
    return 0;
}
