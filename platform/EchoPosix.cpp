// ICMP echo on POSIX systems: an unprivileged ICMP datagram socket where the system
// allows one (Linux net.ipv4.ping_group_range, macOS), else a raw socket (needs the
// privilege to open one).

#include "platform/Echo.h"

#include "platform/GatewrightError.h"

#include <QByteArray>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr quint8 EchoRequest = 8;
constexpr quint8 EchoReply = 0;
constexpr int IcmpHeaderSize = 8;

class Socket
{
public:
    Socket()
    {
        // The datagram socket needs no privilege and is tried first. The raw socket is tried only
        // when it fails.
        m_fd = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
        if (m_fd < 0) {
            m_fd = ::socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
            m_raw = true;
        }
        // Close-on-exec keeps the socket out of any program this process later execs.
        if (m_fd >= 0)
            ::fcntl(m_fd, F_SETFD, FD_CLOEXEC);
    }
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Copying is removed so each descriptor is closed exactly once.
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;

    bool is_open() const { return m_fd >= 0; }
    bool raw() const { return m_raw; }
    int fd() const { return m_fd; }

private:
    int m_fd = -1;
    bool m_raw = false;
};

[[noreturn]] void fail(const QString &text, int error)
{
    throw GatewrightError(text + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
}

sockaddr_in resolve(const QString &host)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo *found = nullptr;
    // Only IPv4 is asked for. A failed lookup throws with the resolver's own text.
    const int rc = ::getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found);
    if (rc != 0 || !found) {
        throw GatewrightError(QStringLiteral("Cannot resolve the host \"%1\": %2")
                                  .arg(host, QString::fromLocal8Bit(::gai_strerror(rc))));
    }
    sockaddr_in address{};
    // Only the first address found is used. It is copied out before freeaddrinfo frees the list.
    std::memcpy(&address, found->ai_addr, sizeof address);
    ::freeaddrinfo(found);
    return address;
}

quint16 checksum(const QByteArray &bytes)
{
    quint32 sum = 0;
    // Big-endian 16-bit words are summed. An odd last byte counts as the high byte of a word
    // padded with zero.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        sum += quint32(quint8(bytes[i]) << 8 | quint8(bytes[i + 1]));
    if (bytes.size() % 2)
        sum += quint32(quint8(bytes.back()) << 8);
    // Carries are folded back in: 0x1FFFE becomes 0xFFFE + 1 = 0xFFFF, and inverting that gives 0.
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return quint16(~sum);
}

QByteArray echoPacket(quint16 id, quint16 sequence, int dataSize)
{
    // The checksum bytes 2 and 3 start as zero, as the sum requires, and are filled in after it.
    // Type 8 with code 0 makes an echo request.
    QByteArray p(IcmpHeaderSize + dataSize, '\0');
    p[0] = char(EchoRequest);
    p[4] = char(id >> 8);
    p[5] = char(id & 0xFF);
    p[6] = char(sequence >> 8);
    p[7] = char(sequence & 0xFF);
    // The data repeats the letters 'a' to 'w'.
    for (int i = 0; i < dataSize; ++i)
        p[IcmpHeaderSize + i] = char('a' + i % 23);
    const quint16 sum = checksum(p);
    p[2] = char(sum >> 8);
    p[3] = char(sum & 0xFF);
    return p;
}

class PosixEchoClient : public EchoClient
{
public:
    int echo(const QString &host, int dataSize, int timeoutMs) override
    {
        const sockaddr_in target = resolve(host);
        Socket s;
        if (!s.is_open())
            fail(QStringLiteral("Cannot open an ICMP socket"), errno);

        // A datagram socket gets its identifier from the system and receives only
        // replies carrying it; a raw socket receives every ICMP packet of the host.
        const quint16 id = quint16(::getpid());
        // Each call on the same client sends a new sequence number, so a late reply to an earlier
        // echo does not match. It wraps after 65535.
        const quint16 sequence = ++m_sequence;
        const QByteArray packet = echoPacket(id, sequence, dataSize);
        if (::sendto(s.fd(), packet.constData(), size_t(packet.size()), 0,
                     reinterpret_cast<const sockaddr *>(&target), sizeof target) < 0) {
            fail(QStringLiteral("Cannot send the echo request to %1").arg(host), errno);
        }
        // A failed send throws; a missing reply returns 0.
        return awaitReply(s, target, id, sequence, timeoutMs);
    }

private:
    static int awaitReply(const Socket &s, const sockaddr_in &target, quint16 id,
                           quint16 sequence, int timeoutMs)
    {
        using Clock = std::chrono::steady_clock;
        // The deadline is fixed once, so packets that are skipped never lengthen the wait.
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        // Large enough for the largest IPv4 datagram.
        char buffer[65536];
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - Clock::now());
            if (left.count() <= 0)
                return 0;
            pollfd p{s.fd(), POLLIN, 0};
            const int ready = ::poll(&p, 1, int(left.count()));
            // A poll interrupted by a signal is retried with the time left.
            if (ready < 0 && errno == EINTR)
                continue;
            // A timeout or any other poll error counts as no reply.
            if (ready <= 0)
                return 0;
            sockaddr_in from{};
            socklen_t fromLen = sizeof from;
            const ssize_t n = ::recvfrom(s.fd(), buffer, sizeof buffer, 0,
                                         reinterpret_cast<sockaddr *>(&from), &fromLen);
            // A failed receive is skipped; the loop waits on until the deadline.
            if (n < 0)
                continue;
            const char *icmp = buffer;
            ssize_t size = n;
            if (s.raw()) { // skip the IP header
                // The low four bits give the IP header length in 32-bit words: 0x45 means 20
                // bytes.
                const ssize_t ipHeader = ssize_t(quint8(buffer[0]) & 0x0F) * 4;
                icmp += ipHeader;
                size -= ipHeader;
            }
            // Only the reply to this request counts: not our own request seen on the
            // loopback, not another program's echo, not an ICMP error message.
            if (size < IcmpHeaderSize || quint8(icmp[0]) != EchoReply
                || from.sin_addr.s_addr != target.sin_addr.s_addr
                || (quint16(quint8(icmp[6]) << 8 | quint8(icmp[7]))) != sequence
                || (s.raw() && (quint16(quint8(icmp[4]) << 8 | quint8(icmp[5]))) != id)) {
                // The size test comes first, so bytes 0 to 7 are read only when present. The
                // identifier is compared only on a raw socket.
                continue;
            }
            // Only the data is counted: a 40-byte ICMP reply gives 32.
            return int(size - IcmpHeaderSize);
        }
    }

    quint16 m_sequence = 0;
};

} // namespace

// Each new client starts its sequence numbers again at 1.
std::unique_ptr<EchoClient> makeSystemEchoClient()
{
    return std::make_unique<PosixEchoClient>();
}

// Opens a socket with the same fallback as echo and closes it at once.
bool systemEchoAvailable()
{
    return Socket().is_open();
}
