// Compiles a full configuration (KNX 1024 rows, Modbus 512 read + 512 write rows,
// ParGen.xml) into the device image and compares the run with a bare pugixml parse
// of the same three files, the floor no compiler that reads them can beat.
// Target: the compile within 1.5x of its floor. The compile and its floor run by
// turns, so a busy machine slows both alike.

#include "FullConfiguration.h"
#include "Timing.h"

#include "comm/ParGenFile.h"
#include "image/ImageCompiler.h"
#include "platform/Paths.h"
#include "platform/Xml.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <memory>
#include <pugixml.hpp>

namespace {

constexpr int Repeats = 50;

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const FullConfiguration full(dir.path());
    const QString &parGen = full.parGenFile, &knx = full.knxFile, &modbus = full.modbusFile;
    const Table &knxTable = full.knx, &read = full.read, &write = full.write;

    const QList<QByteArray> files = {parGen.toLocal8Bit(), knx.toLocal8Bit(), modbus.toLocal8Bit()};
    const auto bareParse = [&] {
        for (const QByteArray &file : files) {
            pugi::xml_document doc;
            if (!doc.load_file(file.constData()))
                qFatal("bare parse failed");
        }
    };
    // The program's loader of the same files: what is left is the compiler's own work.
    const auto programLoad = [&] {
        for (const QString &file : {parGen, knx, modbus}) {
            pugi::xml_document doc;
            Xml::loadFile(doc, file);
        }
    };
    const auto compiler = std::make_unique<ImageCompiler>();
    const auto compile = [&] { compiler->Compile_Image(parGen, knx, modbus); };

    // Best of Repeats runs each, the three run by turns so that a busy machine
    // slows them alike.
    qint64 floorNs = std::numeric_limits<qint64>::max();
    qint64 loadNs = floorNs;
    qint64 compileNs = floorNs;
    for (int i = 0; i < Repeats; ++i) {
        floorNs = std::min(floorNs, nanoseconds(bareParse));
        loadNs = std::min(loadNs, nanoseconds(programLoad));
        compileNs = std::min(compileNs, nanoseconds(compile));
    }
    const double floor = double(floorNs) / 1000.0;
    const double load = double(loadNs) / 1000.0;
    const double compileUs = double(compileNs) / 1000.0;
    if (compiler->image().size() != 59392)
        qFatal("no image");

    out << "Image compile of a full configuration (KNX 1024 rows, Modbus 512 + 512 rows), best of "
        << Repeats << " runs\n";
    out << QStringLiteral("  bare pugixml parse of the three files %1 us\n").arg(floor, 9, 'f', 1);
    out << QStringLiteral("  Xml::loadFile of the three files     %1 us\n").arg(load, 9, 'f', 1);
    out << QStringLiteral("  Compile_Image                         %1 us\n").arg(compileUs, 9, 'f', 1);
    out << QStringLiteral("  ratio to bare parse %1 (target 1.5)\n").arg(compileUs / floor, 0, 'f', 2);
    return 0;
}
