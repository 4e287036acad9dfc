// A fuzz target built without libFuzzer: it feeds every seed of its corpus to the
// target once, so the ordinary build compiles the targets and CTest sees a seed
// that crashes or trips a target's own check (an abort fails the test).

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

int main()
{
    const QDir seeds(QStringLiteral(SEED_DIR));
    const QStringList names = seeds.entryList(QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        std::fprintf(stderr, "no seeds in %s\n", SEED_DIR);
        return 1;
    }
    for (const QString &name : names) {
        QFile f(seeds.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(f.fileName()));
            return 1;
        }
        const QByteArray bytes = f.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
    }
    std::printf("%lld seeds replayed\n", static_cast<long long>(names.size()));
    return 0;
}
