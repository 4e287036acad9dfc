#pragma once

#include "platform/Echo.h"
#include "platform/GatewrightError.h"

#include <QStringList>
#include <algorithm>

// A device scripted reply by reply: 'a' answers at once, 's' stays silent for the
// whole wait (the clock moves on by it), 'e' fails as an unresolvable address does.
// The last letter repeats for ever.
class FakeEcho : public EchoClient
{
public:
    FakeEcho(QString script, qint64 &clock) : m_script(std::move(script)), m_clock(clock) {}

    int echo(const QString &host, int dataSize, int timeoutMs) override
    {
        requests << QStringLiteral("%1 %2 %3").arg(host).arg(dataSize).arg(timeoutMs);
        const QChar step = m_script[std::min<qsizetype>(requests.size() - 1, m_script.size() - 1)];
        if (step == u'e')
            throw GatewrightError(QStringLiteral("no such host"));
        if (step == u's') {
            m_clock += timeoutMs;
            return 0;
        }
        m_clock += 1;
        return dataSize;
    }

    void setScript(QString script)
    {
        m_script = std::move(script);
        requests.clear();
    }

    QStringList requests;

private:
    QString m_script;
    qint64 &m_clock;
};
