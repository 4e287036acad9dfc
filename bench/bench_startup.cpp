// Time from process start to the first idle moment of the event loop, and the
// memory held then, of Gatewright against a bare Qt Widgets window showing one
// widget (bare_window), both offscreen, started alternately, each run with a
// fresh temporary HOME so that nothing of the user's is read or written.
// Targets: Gatewright within 2x the bare window's time, and within 10 MiB of its memory.
//
// Usage: bench_startup [runs, default 15]

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <chrono>

namespace {

struct Sample
{
    double ms = 0;
    double mib = 0;
};

// One start of program; false when it did not report its idle moment.
bool measure(const QString &program, Sample &sample, QString &why)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("GATEWRIGHT_IDLE_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    QProcess process;
    process.setProcessEnvironment(env);
    const auto start = std::chrono::steady_clock::now().time_since_epoch();
    process.start(program, {});
    if (!process.waitForFinished(30'000)) {
        process.kill();
        process.waitForFinished();
        why = program + QStringLiteral(": no answer within 30 s");
        return false;
    }
    const QList<QByteArray> words = process.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 3 || words[0] != "idle") {
        why = program + QStringLiteral(": no idle report: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    sample.ms = double(words[1].toLongLong() - std::chrono::nanoseconds(start).count()) / 1e6;
    sample.mib = double(words[2].toLongLong()) / 1024.0;
    return true;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = std::max(1, app.arguments().value(1, QStringLiteral("15")).toInt());
    const QString programs[2] = {QStringLiteral(BARE_WINDOW), QStringLiteral(GATEWRIGHT)};
    QList<double> ms[2];
    QList<double> mib[2];
    QTextStream out(stdout);
    // One start of each first, untimed, so that both find their files in the disk cache.
    for (int run = -1; run < runs; ++run) {
        for (int p = 0; p < 2; ++p) {
            Sample s;
            QString why;
            if (!measure(programs[p], s, why)) {
                out << why << Qt::endl;
                return 1;
            }
            if (run >= 0) {
                ms[p] << s.ms;
                mib[p] << s.mib;
            }
        }
    }
    const double bareMs = median(ms[0]), appMs = median(ms[1]);
    const double bareMib = median(mib[0]), appMib = median(mib[1]);
    out << Qt::fixed << qSetRealNumberPrecision(1);
    out << "medians of " << runs << " starts each, offscreen\n";
    out << "  bare window   " << bareMs << " ms to idle, " << bareMib << " MiB resident\n";
    out << "  Gatewright    " << appMs << " ms to idle, " << appMib << " MiB resident\n";
    out << qSetRealNumberPrecision(2) << "  time ratio    " << appMs / bareMs << " (target <= 2)\n";
    out << qSetRealNumberPrecision(1) << "  memory above  " << appMib - bareMib << " MiB (target <= 10)\n";
    return 0;
}
