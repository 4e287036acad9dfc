// Reads made-up ETS group address exports of 10,000 addresses (the CSV with three
// name columns and the XML form) and plans them into a KNX table: all of them into
// an empty table (refused: 1024 rows), the first 1024, and the same 1024 again into
// the table that holds them (a re-import: every row merged). Target: a read and a
// plan together under 100 ms. Best of a few runs, in milliseconds. Then the
// preview: opening it with the 10,000 addresses and choosing one main group less.

#include "Timing.h"
#include "import/EtsExport.h"
#include "import/EtsImportDialog.h"
#include "import/EtsPlan.h"
#include "platform/GatewrightError.h"
#include "shell/MessageTable.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"

#include <QApplication>
#include <QFile>
#include <QStandardItemModel>
#include <QTreeView>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {

// This is more than Knx::Rows, so the plan of all addresses is refused while the first Knx::Rows
// still fit.
constexpr int Addresses = 10000;
constexpr int Repeats = 10;

double bestMilliseconds(const std::function<void()> &run)
{
    return double(bestNanoseconds(Repeats, run)) / 1e6;
}

// Main group m, middle group d, sub s for the k-th address.
void parts(int k, int &m, int &d, int &s)
{
    // Each main group spans 2000 addresses (8 middle groups of 250), so main groups 0 to 4 cover
    // 10,000. For k = 4321: m = 2, d = 17 % 8 = 1, s = 71 + 1 = 72, giving 2/1/72.
    m = k / (8 * 250);
    d = (k / 250) % 8;
    s = k % 250 + 1;
}

QByteArray csvExport()
{
    // The datapoint types cycle through these six by k % 6.
    const char *dpts[] = {"DPST-1-1", "DPST-5-1", "DPST-9-1", "DPST-14-56", "DPT-7", "DPST-3-7"};
    QString text = "\"Main\";\"Middle\";\"Sub\";\"Address\";\"Central\";\"Unfiltered\";\"Description\";"
                   "\"DatapointType\";\"Security\"\r\n";
    for (int k = 0; k < Addresses; ++k) {
        int m, d, s;
        parts(k, m, d, s);
        // A main-group row with address m/-/- comes before the first address of each main group. A
        // middle-group row m/d/- comes before each run of 250 addresses.
        if (k % 2000 == 0)
            text += QStringLiteral("\"Geb\u00e4ude %1\";\"\";\"\";\"%1/-/-\";\"\";\"\";\"\";\"\";\"Auto\"\r\n").arg(m);
        if (k % 250 == 0)
            text += QStringLiteral("\"\";\"Etage %1/%2\";\"\";\"%1/%2/-\";\"\";\"\";\"\";\"\";\"Auto\"\r\n").arg(m).arg(d);
        // Each sub name holds a doubled quote inside a quoted field and non-ASCII text, so the
        // reader meets CSV quote escaping and UTF-8.
        text += QStringLiteral("\"\";\"\";\"Licht \"\"%1\"\" K\u00fcche\";\"%2/%3/%4\";\"\";\"\";\"Decke\";\"%5\";\"Auto\"\r\n")
                    .arg(k).arg(m).arg(d).arg(s).arg(QLatin1String(dpts[k % 6]));
    }
    return text.toUtf8();
}

QByteArray xmlExport()
{
    QString text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                   "<GroupAddress-Export xmlns=\"http://knx.org/xml/ga-export/01\">\r\n";
    for (int k = 0; k < Addresses; ++k) {
        int m, d, s;
        parts(k, m, d, s);
        // GroupRange elements open at k % 2000 == 0 and k % 250 == 0 and close at 1999 and 249.
        // Because 10,000 is a multiple of both, every range is closed before the root ends.
        if (k % 2000 == 0)
            text += QStringLiteral("<GroupRange Name=\"Geb\u00e4ude %1\">\r\n").arg(m);
        if (k % 250 == 0)
            text += QStringLiteral("<GroupRange Name=\"Etage %1\">\r\n").arg(d);
        text += QStringLiteral("<GroupAddress Name=\"Licht %1\" Address=\"%2/%3/%4\" DPTs=\"DPST-1-1, DPST-9-1\" />\r\n")
                    .arg(k).arg(m).arg(d).arg(s);
        if (k % 250 == 249)
            text += "</GroupRange>\r\n";
        if (k % 2000 == 1999)
            text += "</GroupRange>\r\n";
    }
    return (text + "</GroupAddress-Export>\r\n").toUtf8();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const MessageTable messages;
    const Table read(Modbus::ReadLayout), write(Modbus::WriteLayout);
    EtsPlanOptions options;
    options.sourceAddress = "1.1.200";

    // Each format is written to a file named "csv" or "xml" in the temporary directory, then read
    // and planned the same way.
    for (const auto &[name, bytes] : {std::pair{"csv", csvExport()}, std::pair{"xml", xmlExport()}}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();

        EtsExport exported;
        // The result of the last timed read stays in exported for the plans and the preview.
        const double readMs = bestMilliseconds([&] { exported = readEtsExportFile(path, messages); });
        const QList<EtsGroupAddress> first = exported.addresses.mid(0, Knx::Rows);
        Table knx(Knx::Layout);
        // The refusal arrives as a GatewrightError, which is swallowed, so this times how long the
        // planner takes to refuse.
        const double refusedMs = bestMilliseconds([&] {
            try {
                planEtsImport(exported.addresses, knx, usedMemory(knx, read, write), options, messages);
            } catch (const GatewrightError &) {
            }
        });
        EtsPlan plan;
        const double planMs = bestMilliseconds(
            [&] { plan = planEtsImport(first, knx, usedMemory(knx, read, write), options, messages); });
        // Applying the plan fills the table, so the next plan meets every address already present
        // and merges instead of adding.
        applyCellChanges(knx, plan.changes);
        const double mergeMs = bestMilliseconds(
            [&] { plan = planEtsImport(first, knx, usedMemory(knx, read, write), options, messages); });
        // The size is shown in whole KiB by integer division, and updatedRows comes from the last
        // merge run.
        out << name << ": " << exported.addresses.size() << " addresses, " << bytes.size() / 1024 << " KiB\n"
            << "  read            " << readMs << " ms\n"
            << "  plan all        " << refusedMs << " ms (refused: too many rows)\n"
            << "  plan 1024 new   " << planMs << " ms\n"
            << "  plan 1024 again " << mergeMs << " ms (" << plan.updatedRows << " updated)\n"
            << "  read + plan     " << readMs + planMs << " ms (target < 100)\n";

        const Table empty(Knx::Layout);
        QElapsedTimer timer;
        timer.start();
        // The preview opens on an empty table with all 10,000 addresses. The timer covers
        // construction, show and one pass of events.
        EtsImportDialog dialog(messages, exported, empty, usedMemory(empty, read, write), "1.1.200");
        dialog.show();
        QApplication::processEvents();
        const double openMs = double(timer.nsecsElapsed()) / 1e6;
        // The bench takes the first tree view's model as a QStandardItemModel. Unchecking its
        // first item drops one main group, and the next processEvents lets the preview react.
        auto *groups = qobject_cast<QStandardItemModel *>(dialog.findChild<QTreeView *>()->model());
        timer.restart();
        groups->item(0)->setCheckState(Qt::Unchecked);
        QApplication::processEvents();
        out << "  preview opens   " << openMs << " ms; one group less " << double(timer.nsecsElapsed()) / 1e6
            << " ms\n";
    }
    return 0;
}
