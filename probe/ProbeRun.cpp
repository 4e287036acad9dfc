/*
 * Runs a list of Modbus TCP requests one at a time on the caller's event loop, building each
 * request PDU by hand and decoding read answers back into points. next() walks the list, settling
 * rows that are cancelled or cannot be sent, and hands the first sendable one to begin(). begin()
 * arms the guard timer, takes or creates the client for the row's endpoint, and either sends at
 * once or connects; onState() sends once the connection is up. Every way a step can end goes
 * through conclude(): a reply, the guard firing, a refused or broken connection, or cancel(). The
 * m_active flag lets only the first ending of a step count. conclude() records the outcome, may
 * queue neighbour steps after exception 02, and then queues next().
 */
#include "probe/ProbeRun.h"

#include <QModbusReply>
#include <QModbusTcpClient>
#include <QVariant>
#include <QtEndian>
#include <algorithm>

namespace {

// Less time than this left of the run is no time for one more request.
constexpr int ShortestRequestMs = 10;

// Appends a 16-bit value high byte first, the order Modbus uses on the wire; 0x1234 gives 0x12
// then 0x34.
void appendWord(QByteArray &pdu, std::uint16_t value)
{
    pdu.append(char(value >> 8));
    pdu.append(char(value & 0xFF));
}

// The request's PDU data after the function code, as the protocol lays it out.
QByteArray requestData(const ProbeRequest &r, std::uint16_t address)
{
    // Every layout starts with the start address; what follows depends on the function code.
    QByteArray data;
    appendWord(data, address);
    switch (r.functionCode) {
    case 5:
        // FC 5 sends any nonzero first value as 0xFF00 and zero as 0x0000; an empty values list
        // gives 0 through value(0), so off.
        appendWord(data, r.values.value(0) ? 0xFF00 : 0x0000);
        break;
    case 6:
        appendWord(data, r.values.value(0));
        break;
    case 15: {
        appendWord(data, r.count);
        // Coils are packed eight to a byte, rounded up, and coil i goes to bit i%8 of byte i/8; 10
        // coils take 2 bytes, and coil 9 lands in byte 1, bit 1.
        QByteArray packed((r.count + 7) / 8, '\0');
        for (int i = 0; i < r.count; ++i) {
            if (r.values.value(i))
                packed[i / 8] = char(packed[i / 8] | (1 << (i % 8)));
        }
        // The byte count goes as a single byte ahead of the packed coils.
        data.append(char(packed.size()));
        data.append(packed);
        break;
    }
    case 16:
        appendWord(data, r.count);
        // FC 16 sends the quantity, then a byte count of two per register, then each register high
        // byte first; values missing from the list go out as 0 through value(i).
        data.append(char(2 * r.count));
        for (int i = 0; i < r.count; ++i)
            appendWord(data, r.values.value(i));
        break;
    default: // 1 to 4: the reads
        // Reads carry only the start address and the quantity.
        appendWord(data, r.count);
        break;
    }
    return data;
}

// The points of a read answer: registers high byte first, or bits from the lowest
// bit of the first byte. An answer shorter than asked gives what it holds.
QList<std::uint16_t> answerData(const ProbeRequest &r, const QByteArray &data, QString &detail)
{
    // Writes (FC 5, 6, 15, 16) and an empty answer give no points.
    QList<std::uint16_t> points;
    if (r.functionCode > 4 || data.isEmpty())
        return points;
    // The first byte is the answer's own byte count; mid() clips the data to what actually
    // arrived, so an overstated count cannot read past the end.
    const int byteCount = std::uint8_t(data[0]);
    const QByteArray bytes = data.mid(1, byteCount);
    // Ten coils expect 2 bytes and ten registers 20 bytes; a mismatch is noted in detail, but what
    // arrived is still decoded.
    const int expected = r.bits() ? (r.count + 7) / 8 : 2 * r.count;
    if (bytes.size() != expected)
        detail = QStringLiteral("%1 data bytes received, %2 expected").arg(bytes.size()).arg(expected);
    if (r.bits()) {
        // Bit i comes from bit i%8 of byte i/8; the loop stops at count or at the last byte
        // received, whichever comes first.
        for (int i = 0; i < r.count && i / 8 < bytes.size(); ++i)
            points << std::uint16_t((std::uint8_t(bytes[i / 8]) >> (i % 8)) & 1);
    } else {
        // Byte pairs become registers, high byte first; an odd trailing byte is ignored, and no
        // more than count registers are taken.
        for (int i = 0; i + 1 < bytes.size() && i / 2 < r.count; i += 2)
            points << std::uint16_t(std::uint8_t(bytes[i]) << 8 | std::uint8_t(bytes[i + 1]));
    }
    return points;
}

} // namespace

ProbeRun::ProbeRun(QList<ProbeRequest> requests, ProbeSettings settings, QObject *parent)
    : QObject(parent), m_requests(std::move(requests)), m_settings(settings)
{
    // One result per request, all Pending, so result indices match m_requests and the indices sent
    // with resultReady.
    m_results.resize(m_requests.size());
    // The guard is a one-shot timer bounding each step; onGuard turns its firing into a time-out.
    m_guard.setSingleShot(true);
    m_guard.setTimerType(Qt::PreciseTimer);
    connect(&m_guard, &QTimer::timeout, this, &ProbeRun::onGuard);
}

ProbeRun::~ProbeRun()
{
    closeAll();
}

void ProbeRun::start()
{
    // A run already under way is not started again.
    if (m_running)
        return;
    m_running = true;
    // The total limit counts from here; remainingMs() reads this timer.
    m_total.start();
    next();
}

void ProbeRun::cancel()
{
    if (!m_running)
        return;
    // Rows not yet begun see m_cancelled in next() and become Cancelled; the step under way ends
    // now, and the flag also keeps conclude from starting neighbour steps.
    m_cancelled = true;
    if (m_active)
        conclude(ProbeOutcome::Cancelled);
}

int ProbeRun::remainingMs() const
{
    // Clamped at zero: with a 60000 ms limit and 60500 ms elapsed it returns 0 rather than -500.
    return int(std::max<qint64>(0, m_settings.totalLimitMs - m_total.elapsed()));
}

void ProbeRun::next()
{
    // Rows that need no network are settled and reported inside this loop, so a stretch of
    // unsendable or cancelled rows finishes without waiting on the event loop.
    for (++m_index; m_index < m_requests.size(); ++m_index) {
        // Fewer than ShortestRequestMs left counts as out of time: with 8 ms left, every remaining
        // row becomes Cancelled.
        if (m_cancelled || remainingMs() < ShortestRequestMs) {
            m_results[m_index].outcome = ProbeOutcome::Cancelled;
        } else if (!m_requests[m_index].problem.isEmpty()) {
            m_results[m_index].outcome = ProbeOutcome::NotSent;
            m_results[m_index].detail = m_requests[m_index].problem;
        } else {
            // A sendable row starts at step 0, the request itself; the loop resumes when conclude
            // queues next().
            m_step = 0;
            begin();
            return;
        }
        emit resultReady(m_index);
    }
    // Reached once every row has a result; connections are closed before finished is emitted.
    closeAll();
    m_running = false;
    emit finished();
}

QModbusTcpClient *ProbeRun::clientFor(const ProbeRequest &request)
{
    // The map entry is taken by reference so a new client is stored in place; requests with the
    // same endpoint() share one client and its open connection.
    QModbusTcpClient *&client = m_clients[request.endpoint()];
    if (!client) {
        client = new QModbusTcpClient(this);
        client->setConnectionParameter(QModbusDevice::NetworkAddressParameter, request.host);
        client->setConnectionParameter(QModbusDevice::NetworkPortParameter, request.port);
        // With no retries, one request goes out per step and a missing answer ends as a time-out.
        client->setNumberOfRetries(0);
        QModbusTcpClient *c = client;
        // Each handler carries its client so onState can tell the current step's client from the
        // others.
        connect(c, &QModbusDevice::stateChanged, this, [this, c] { onState(c); });
        connect(c, &QModbusDevice::errorOccurred, this, [this, c](QModbusDevice::Error error) {
            // A connection error while not connected is also handed to onState, so a failed
            // connect is judged there as well as from the state change.
            if (error == QModbusDevice::ConnectionError && c->state() != QModbusDevice::ConnectedState)
                onState(c);
        });
    }
    return client;
}

// One step: the request itself or one of its neighbours, connecting first when
// its slave's connection is not open.
void ProbeRun::begin()
{
    const ProbeRequest &r = m_requests[m_index];
    m_active = true;
    m_reply = nullptr;
    // Started here so a step that is never sent still has a time; send() restarts it for the
    // request itself.
    m_clock.start();
    // The guard gets the per-request time-out or the run's remainder, whichever is smaller; with a
    // 1000 ms time-out and 400 ms left it fires after 400 ms.
    m_guard.start(std::min(m_settings.timeoutMs, remainingMs()));
    m_client = clientFor(r);
    // The client's own time-out is also set, at least 10 ms; whichever ends first reaches
    // conclude, and the other is then ignored.
    m_client->setTimeout(std::max(10, m_settings.timeoutMs));
    // Connected: send now. Unconnected: connect and wait for onState. While a connect is already
    // in progress nothing is done here; onState or the guard ends the step.
    if (m_client->state() == QModbusDevice::ConnectedState)
        send(m_client);
    else if (m_client->state() == QModbusDevice::UnconnectedState && !m_client->connectDevice())
        conclude(ProbeOutcome::Refused, m_client->errorString());
}

void ProbeRun::onState(QModbusTcpClient *client)
{
    // Events with no step under way, or from a client other than the current step's, are ignored.
    if (!m_active || client != m_client)
        return;
    // Sends only when nothing has gone out in this step (m_reply null), so a repeated connected
    // state does not send twice.
    if (client->state() == QModbusDevice::ConnectedState && !m_reply) {
        send(client);
    } else if (client->state() != QModbusDevice::ConnectingState && client->state() != QModbusDevice::ConnectedState) {
        // Before the request went out the slave refused; after it, the connection broke.
        // Queued: the client states its error after its state.
        const ProbeOutcome outcome = m_reply ? ProbeOutcome::Reset : ProbeOutcome::Refused;
        QMetaObject::invokeMethod(
            this,
            [this, client, outcome] {
                // Checked again when the queued call runs, as a reply or the guard may have ended
                // the step in the meantime.
                if (m_active && m_client == client)
                    conclude(outcome, client->errorString());
            },
            Qt::QueuedConnection);
    }
}

void ProbeRun::send(QModbusTcpClient *client)
{
    const ProbeRequest &r = m_requests[m_index];
    // Step 0 sends the row's own address, step 1 the address minus one, step 2 the address plus
    // one.
    const int offset = m_step == 0 ? 0 : m_step == 1 ? -1 : 1;
    // conclude starts neighbour steps only when the whole range stays within 0..0xFFFF.
    const std::uint16_t address = std::uint16_t(r.address + offset);
    // Restarted so elapsedMs counts from sending, not from connecting.
    m_clock.start();
    QModbusReply *reply = client->sendRawRequest(
        QModbusRequest(QModbusPdu::FunctionCode(r.functionCode), requestData(r, address)), r.unitId);
    // With no reply object the request was not queued; this is recorded as Reset with the client's
    // error text.
    if (!reply) {
        conclude(ProbeOutcome::Reset, client->errorString());
        return;
    }
    m_reply = reply;
    // A reply that is already finished has no finished signal still to come, so it is handled here
    // at once.
    if (reply->isFinished()) {
        onReply(reply);
        return;
    }
    connect(reply, &QModbusReply::finished, this, [this, reply] { onReply(reply); });
}

void ProbeRun::onReply(QModbusReply *reply)
{
    // Every reply is freed, stale ones included.
    reply->deleteLater();
    if (!m_active || reply != m_reply)
        return; // an answer after its request ended
    const QModbusResponse response = reply->rawResult();
    switch (reply->error()) {
    // A normal answer is decoded; a byte count that differs from the expected one adds a detail
    // note, but the outcome stays Ok.
    case QModbusDevice::NoError: {
        QString detail;
        const QList<std::uint16_t> data = answerData(m_requests[m_index], response.data(), detail);
        conclude(ProbeOutcome::Ok, detail, 0, data);
        return;
    }
    case QModbusDevice::ProtocolError:
        // Only a real exception response becomes Exception; any other protocol error falls through
        // to Reset.
        if (response.isException()) {
            conclude(ProbeOutcome::Exception, {}, response.exceptionCode());
            return;
        }
        break;
    case QModbusDevice::TimeoutError:
        conclude(ProbeOutcome::TimeOut);
        return;
    default:
        break;
    }
    // Every other error is counted as Reset, with the reply's own text.
    conclude(ProbeOutcome::Reset, reply->errorString());
}

void ProbeRun::onGuard()
{
    if (!m_active)
        return;
    // A connection still being made is given up, so the next request tries anew.
    if (m_client && m_client->state() != QModbusDevice::ConnectedState)
        m_client->disconnectDevice();
    // The step ends as a time-out whether it was connecting or waiting for an answer; a later
    // reply is dropped by onReply, since conclude clears m_reply.
    conclude(ProbeOutcome::TimeOut);
}

void ProbeRun::conclude(ProbeOutcome outcome, const QString &detail, int exceptionCode,
                        const QList<std::uint16_t> &data)
{
    // Only the first ending of a step counts; later replies, state changes or guard firings find
    // m_active false.
    if (!m_active)
        return;
    m_active = false;
    m_guard.stop();
    m_reply = nullptr;
    // Clearing these detaches the ended step, so onState and onReply ignore its client and its
    // reply.
    m_client = nullptr;
    const ProbeRequest &r = m_requests[m_index];
    ProbeResult &result = m_results[m_index];
    // A neighbour step adds an entry to the list and leaves the row's own outcome, data and time
    // as they are.
    if (m_step > 0) {
        result.neighbours << ProbeResult::Neighbour{r.address + (m_step == 1 ? -1 : 1), outcome, exceptionCode};
    } else {
        result.outcome = outcome;
        result.detail = detail;
        result.exceptionCode = exceptionCode;
        result.data = data;
        result.elapsedMs = int(m_clock.elapsed());
    }
    // The off-by-one probe: the addresses on either side of one that gave exception 02.
    const bool neighbours = m_settings.tryNeighbours && r.functionCode <= 4 && result.outcome == ProbeOutcome::Exception
                            && result.exceptionCode == 2 && !m_cancelled;
    // The condition reads the row's own outcome, so it holds through both neighbour steps.
    // Neighbours out of range or out of time are skipped: address 0 skips N-1; address 65530 with
    // 10 points skips N+1, since 65531+9 exceeds 0xFFFF.
    while (neighbours && ++m_step <= 2) {
        const int address = r.address + (m_step == 1 ? -1 : 1);
        if (address >= 0 && address + r.count - 1 <= 0xFFFF && remainingMs() >= ShortestRequestMs) {
            // Queued, so the new step starts after the code that ended this one has returned.
            QMetaObject::invokeMethod(this, &ProbeRun::begin, Qt::QueuedConnection);
            return;
        }
    }
    // Emitted once per row, after any neighbour steps, so listeners read a final result.
    emit resultReady(m_index);
    // Queued: the client that called in is not re-entered.
    QMetaObject::invokeMethod(this, &ProbeRun::next, Qt::QueuedConnection);
}

void ProbeRun::closeAll()
{
    for (QModbusTcpClient *client : std::as_const(m_clients)) {
        // Cutting the connections to this object first keeps the state changes caused by closing
        // from reaching onState.
        client->disconnect(this);
        client->disconnectDevice();
        client->deleteLater();
    }
    // Cleared so any later clientFor creates fresh clients.
    m_clients.clear();
}
