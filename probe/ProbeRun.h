#pragma once

#include "probe/ProbeRequest.h"
#include "probe/ProbeResult.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QModbusReply;
class QModbusTcpClient;

struct ProbeSettings
{
    int timeoutMs = 1000;        // per request, connecting included
    int totalLimitMs = 60000;    // the whole run; requests not begun by then are cancelled
    bool tryNeighbours = false;  // after exception 02 on address N, try N-1 and N+1
};

// Sends requests to their slaves one after the other, in list order, as the
// gateway would: one connection per IP:port, opened when first needed and kept
// for the requests after it, all closed at the end. Each request ends within its
// time-out; the run within its total limit; cancel() ends it at once. Everything
// runs on the caller's event loop (no threads): results arrive by signal.
class ProbeRun : public QObject
{
    Q_OBJECT
public:
    ProbeRun(QList<ProbeRequest> requests, ProbeSettings settings, QObject *parent = nullptr);
    ~ProbeRun() override;

    const QList<ProbeRequest> &requests() const { return m_requests; }
    const QList<ProbeResult> &results() const { return m_results; }
    bool running() const { return m_running; }

    void start();
    // Ends the request under way and marks the ones not run as cancelled.
    void cancel();

signals:
    void resultReady(int index); // results()[index] is final
    void finished();

private:
    void next();
    void begin();
    void send(QModbusTcpClient *client);
    void onReply(QModbusReply *reply);
    void onState(QModbusTcpClient *client);
    void onGuard();
    // Records the current step's outcome and moves on.
    void conclude(ProbeOutcome outcome, const QString &detail = {}, int exceptionCode = 0,
                  const QList<std::uint16_t> &data = {});
    int remainingMs() const;
    QModbusTcpClient *clientFor(const ProbeRequest &request);
    void closeAll();

    QList<ProbeRequest> m_requests;
    QList<ProbeResult> m_results;
    ProbeSettings m_settings;
    QHash<QString, QModbusTcpClient *> m_clients;
    QTimer m_guard;
    QElapsedTimer m_total;
    QElapsedTimer m_clock;   // the current request, from sending it
    QPointer<QModbusReply> m_reply;
    QModbusTcpClient *m_client = nullptr; // the current step's, while it waits for it
    int m_index = -1;
    int m_step = 0;          // 0 the request; 1 and 2 its neighbours N-1 and N+1
    bool m_active = false;   // a step is under way
    bool m_running = false;
    bool m_cancelled = false;
};
