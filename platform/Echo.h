#pragma once

#include <QString>
#include <memory>

// ICMP echo ("ping") to a host, the way the update dialog proves that the gateway answers.
class EchoClient
{
public:
    virtual ~EchoClient() = default;

    // Sends one echo request carrying dataSize bytes to host (a name or dotted IPv4
    // text) and waits at most timeoutMs for the matching echo reply. Returns the
    // bytes of data the reply carried; 0 when no reply came in time. Throws
    // GatewrightError when the host cannot be resolved or no ICMP socket can be opened.
    virtual int echo(const QString &host, int dataSize, int timeoutMs) = 0;
};

// The platform's echo client.
std::unique_ptr<EchoClient> makeSystemEchoClient();

// True when this machine lets the program open an ICMP socket at all.
bool systemEchoAvailable();
