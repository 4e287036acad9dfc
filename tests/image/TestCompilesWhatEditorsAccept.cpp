// Every configuration the editors accept must compile: random tables built through
// the tables' own types, accepted by their OK validation and saved by their own
// writers, go through the compiler without an error, and the image counts exactly
// the enabled rows. The cases are seeded; a failure prints the seed that replays it
// (set GATEWRIGHT_PROPERTY_SEED to run another series).

#include "shell/MessageTable.h"
#include "comm/ParGenFile.h"
#include "image/ImageCompiler.h"
#include "platform/GatewrightError.h"
#include "platform/Paths.h"
#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <memory>

namespace {

constexpr int Cases = 300;
constexpr quint32 DefaultSeed = 20261212;
constexpr int Memory = 1439; // bytes of the gateway memory addressed by Position

class Generator
{
public:
    explicit Generator(quint32 seed) : m_random(seed) {}

    int between(int low, int high) { return int(m_random.bounded(low, high + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    QString pick(const QStringList &items) { return items[between(0, int(items.size()) - 1)]; }
    QString checkBox() { return pick({QStringLiteral("Y"), QStringLiteral("N"), QString()}); }

    // An integer as a user may type it: plain, with leading blanks or with a sign.
    QString number(int low, int high)
    {
        const QString digits = QString::number(between(low, high));
        switch (between(0, 5)) {
        case 0: return QStringLiteral("  ") + digits;
        case 1: return digits.startsWith(QLatin1Char('-')) ? digits : QStringLiteral("+") + digits;
        default: return digits;
        }
    }

    // Free text with the characters XML must escape and some beyond ASCII.
    QString freeText()
    {
        static const QStringList pieces = {"Pump", " & ", "<hall>", "\"A\"", "Küche", "€", "'", " ", "12"};
        QString text;
        for (int i = between(0, 4); i > 0; --i)
            text += pick(pieces);
        return text;
    }

    // What a disabled row may hold: anything at all.
    QString junk() { return pick({QString(), QStringLiteral("abc"), QStringLiteral("-1"), QStringLiteral(" "), freeText()}); }

private:
    QRandomGenerator m_random;
};

QString blanksAround(Generator &g, const QString &text)
{
    return g.chance(20) ? QStringLiteral(" ") + text + QStringLiteral(" ") : text;
}

QString individualAddress(Generator &g)
{
    if (g.chance(15))
        return g.number(1, 65535);
    return blanksAround(g, QStringLiteral("%1.%2.%3").arg(g.between(0, 15)).arg(g.between(0, 15)).arg(g.between(0, 255)));
}

QString destinationAddress(Generator &g)
{
    switch (g.between(0, 3)) {
    case 0: return individualAddress(g);
    case 1: return g.number(1, 65535);
    case 2: return QStringLiteral("%1/%2").arg(g.between(0, 31)).arg(g.between(1, 2047));
    default: return QStringLiteral("%1/%2/%3").arg(g.between(1, 31)).arg(g.between(0, 7)).arg(g.between(0, 255));
    }
}

QString factor(Generator &g)
{
    const QChar separator = g.chance(50) ? QLatin1Char(',') : QLatin1Char('.');
    switch (g.between(0, 4)) {
    case 0: return QString();
    case 1: return g.number(-1000, 1000);
    case 2: return QStringLiteral("%1%2%3").arg(g.between(0, 99)).arg(separator).arg(g.between(0, 999));
    case 3: return QStringLiteral("-%1%2%3e%4").arg(g.between(0, 9)).arg(separator).arg(g.between(0, 99)).arg(g.between(-5, 5));
    default: return QStringLiteral(" 0%15 ").arg(separator);
    }
}

// Fills row with cells the KNX editor offers; enabled rows within every limit.
void knxRow(Generator &g, const Table &t, QStringList &cells)
{
    using namespace Knx;
    cells.fill(QString(), t.columnCount());
    const auto set = [&cells](int col, const QString &text) { cells[col - 1] = text; };
    const bool enabled = g.chance(80);
    set(Enable, enabled ? QStringLiteral("Y") : g.pick({QStringLiteral("N"), QString()}));
    set(Source_Address, individualAddress(g));
    set(Mnemonic, g.freeText());
    if (!enabled && g.chance(50)) {
        for (int col = Destination_Address; col < Mnemonic; ++col)
            set(col, g.junk());
        return;
    }
    set(Destination_Address, destinationAddress(g));
    set(APCI, g.chance(70) ? g.pick({"Read", "Write", "read", "WRITE"}) : g.number(0, 1023));
    set(Priority, g.pick(t.column(Priority).items));
    set(Format, g.pick(t.column(Format).items));
    set(MultiplicationFactor, factor(g));
    for (int col : {Extended, ReTest, On_Command, On_Change, On_Timer})
        set(col, g.checkBox());
    set(Poll_Time, cells[On_Timer - 1] == QLatin1String("Y") ? g.number(1, 100000000) : g.junk());
    const bool extended = cells[Extended - 1] == QLatin1String("Y");
    const QString bitMode = g.pick(t.column(Bit_Mode).items);
    set(Bit_Mode, bitMode);
    int bytes = 0;
    if (bitMode == QLatin1String("No")) {
        const int length = g.between(1, extended ? 255 : 14);
        set(Length, g.number(length, length));
        bytes = length;
    } else {
        const int length = g.between(1, extended ? 2040 : 112);
        set(Length, QString::number(length));
        bytes = (length + bitMode.toInt() + 7) / 8;
    }
    set(Position, QString::number(g.between(0, Memory - bytes)));
    set(TimeOut, g.number(0, 100000000));
}

QString slaveAddress(Generator &g)
{
    return QStringLiteral("%1.%2.%3.%4").arg(g.between(0, 255)).arg(g.between(0, 255)).arg(g.between(0, 255)).arg(g.between(0, 255));
}

// Fills row with cells the Modbus editor offers; enabled rows within every limit.
void modbusRow(Generator &g, const Table &t, bool write, QStringList &cells)
{
    cells.fill(QString(), t.columnCount());
    const auto set = [&cells](int col, const QString &text) { cells[col - 1] = text; };
    // The two layouts share columns 1 to 7; the rest differ in place.
    const int pollTime = write ? int(Modbus::Write::PollTime) : int(Modbus::Read::PollTime);
    const int maxError = write ? int(Modbus::Write::MaxError) : int(Modbus::Read::MaxError);
    const int position = write ? int(Modbus::Write::Position) : int(Modbus::Read::Position);
    const int bit = write ? int(Modbus::Write::Bit) : int(Modbus::Read::Bit);
    const int swap = write ? int(Modbus::Write::Swap) : int(Modbus::Read::Swap);
    const int mnemonic = write ? int(Modbus::Write::Mnemonic) : int(Modbus::Read::Mnemonic);

    const bool enabled = g.chance(80);
    set(Modbus::Read::Enable, enabled ? QStringLiteral("Y") : g.pick({QStringLiteral("N"), QString()}));
    set(Modbus::Read::IP_Address, slaveAddress(g));
    set(mnemonic, g.freeText());
    if (!enabled && g.chance(50)) {
        for (int col = Modbus::Read::Port; col < mnemonic; ++col)
            set(col, g.junk());
        return;
    }
    set(Modbus::Read::Port, g.number(0, 65535));
    set(Modbus::Read::Slave_ID, g.number(1, 247));
    const QString type = g.pick(t.column(Modbus::Read::Type).items);
    set(Modbus::Read::Type, type);
    const bool bits = type == QLatin1String("Coil Status") || type == QLatin1String("Input Status");
    set(Modbus::Read::Address, g.number(0, 65535));
    const int points = g.between(1, bits ? (write ? 1968 : 2000) : (write ? 123 : 125));
    set(Modbus::Read::NPoint, QString::number(points));
    set(pollTime, g.number(write ? 0 : 1, 100000000));
    set(maxError, g.number(0, 100000000));
    // A register request's Start Bit is often never touched and stays empty.
    const QString startBit = bits || g.chance(50) ? QString::number(g.between(0, 7)) : QString();
    set(bit, startBit);
    const int span = bits ? (points + startBit.toInt() - 1) / 8 + 1 : 2 * points;
    set(position, QString::number(g.between(0, Memory - span)));
    set(swap, g.checkBox());
    if (write) {
        for (int col : {Modbus::Write::UseFC1516, Modbus::Write::OnChange, Modbus::Write::OnCMD})
            set(col, g.checkBox());
    }
}

// Up to a few rows, now and then a full table, and now and then a row with an
// empty key that ends the table early.
template <typename Fill>
int fillTable(Generator &g, Table &t, Fill fill)
{
    const int rows = g.chance(3) ? t.rowCount() : g.between(0, 12);
    QStringList cells;
    int enabled = 0;
    int end = rows + 1;
    for (int row = 1; row <= rows; ++row) {
        fill(cells);
        if (row > 1 && g.chance(3)) {
            cells[1] = QString(); // the key column is column 2 in every table
            end = std::min(end, row);
        }
        for (int col = 1; col <= t.columnCount(); ++col)
            t.setCell(row, col, cells[col - 1]);
        if (row < end && cells[0] == QLatin1String("Y"))
            ++enabled;
    }
    return enabled;
}

quint32 littleEndian32(QByteArrayView image, int offset)
{
    return qFromLittleEndian<quint32>(image.data() + offset);
}

} // namespace

class TestCompilesWhatEditorsAccept : public QObject
{
    Q_OBJECT
private slots:
    void acceptedTablesCompile();
};

void TestCompilesWhatEditorsAccept::acceptedTablesCompile()
{
    bool seedGiven = false;
    const quint32 base = quint32(qEnvironmentVariableIntValue("GATEWRIGHT_PROPERTY_SEED", &seedGiven));
    const quint32 firstSeed = seedGiven ? base : DefaultSeed;
    const MessageTable messages;
    const auto compiler = std::make_unique<ImageCompiler>();
    Table knx(Knx::Layout);
    Table read(Modbus::ReadLayout);
    Table write(Modbus::WriteLayout);
    int accepted = 0;
    // One folder for the whole series: each accepted case replaces both table files.
    QTemporaryDir dir;
    const QString parGenPath = pathJoin(dir.path(), QStringLiteral("ParGen.xml"));
    const QString knxPath = pathJoin(dir.path(), QStringLiteral("KNX_SetAccess.xml"));
    const QString modbusPath = pathJoin(dir.path(), QStringLiteral("ModbusTCPM_SetAccess.xml"));
    Save_ParGen(Default_ParGen(), parGenPath);

    for (int i = 0; i < Cases; ++i) {
        const quint32 seed = firstSeed + quint32(i);
        const QByteArray replay = QByteArrayLiteral("GATEWRIGHT_PROPERTY_SEED=") + QByteArray::number(seed)
                                  + " (case " + QByteArray::number(i) + ")";
        Generator g(seed);
        knx.reset();
        read.reset();
        write.reset();
        const int knxEnabled = fillTable(g, knx, [&](QStringList &cells) { knxRow(g, knx, cells); });
        const int readEnabled = fillTable(g, read, [&](QStringList &cells) { modbusRow(g, read, false, cells); });
        const int writeEnabled = fillTable(g, write, [&](QStringList &cells) { modbusRow(g, write, true, cells); });
        // Only what the OK buttons accept is saved and compiled.
        const QString knxVerdict = Controllo_dati(knx, messages);
        const QString modbusVerdict = Controllo_dati(read, write, messages);
        if (!knxVerdict.isEmpty() || !modbusVerdict.isEmpty()) {
            QWARN(qPrintable(QStringLiteral("%1: generated a table the editor refuses: %2%3")
                                 .arg(QString::fromLatin1(replay), knxVerdict, modbusVerdict)));
            continue;
        }
        ++accepted;

        Save_KNX_Access(knx, knxPath);
        Save_Modbus_Access(read, write, modbusPath);
        try {
            compiler->Compile_Image(parGenPath, knxPath, modbusPath);
        } catch (const GatewrightError &e) {
            QFAIL(qPrintable(QStringLiteral("%1: an accepted configuration does not compile: %2")
                                 .arg(QString::fromLatin1(replay), e.text())));
        }
        const QByteArrayView image = compiler->image();
        QVERIFY2(image.size() == 59392, replay.constData());
        QVERIFY2(littleEndian32(image, 0xE000 + 0x1C8) == quint32(knxEnabled), replay.constData());
        QVERIFY2(littleEndian32(image, 0xE000 + 0x048) == quint32(readEnabled + writeEnabled), replay.constData());
    }
    // The generator aims at accepted tables; a series that is mostly refused tests nothing.
    QVERIFY2(accepted >= Cases * 9 / 10, qPrintable(QStringLiteral("only %1 accepted").arg(accepted)));
}

QTEST_GUILESS_MAIN(TestCompilesWhatEditorsAccept)
#include "TestCompilesWhatEditorsAccept.moc"
