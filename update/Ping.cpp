/*
 * Pings a device for the update dialog by repeating echo requests through the given client. The
 * clock and the pauses come from the poll hooks, so the caller decides how time passes between
 * requests.
 */
#include "update/Ping.h"

#include "platform/Echo.h"
#include "platform/GatewrightError.h"
#include "platform/Poll.h"

namespace {
constexpr int PacketSize = 1024;
constexpr int ReplyWaitMs = 400;
constexpr int PauseMs = 10;
constexpr qint64 PingLimitMs = 10000;
constexpr int WantedReplies = 2;
} // namespace

PingResult pingDevice(EchoClient &echo, const QString &host, const PollHooks &hooks,
                        const std::function<bool()> &cancelled)
{
    const qint64 t0 = hooks.nowMs();
    bool answered = false; // the last request's reply carried data
    int replies = 0;
    try {
        do {
            answered = echo.echo(host, PacketSize, ReplyWaitMs) > 0;
            hooks.pause(PauseMs);
            if (cancelled())
                return PingResult::Cancelled;
            if (answered)
                ++replies;
        } while (replies < WantedReplies && hooks.nowMs() - t0 <= PingLimitMs);
    } catch (const GatewrightError &) {
        return PingResult::Error;
    }
    // Only the last request counts: a reply followed by silence until the time limit gives
    // NotFound.
    return answered ? PingResult::Found : PingResult::NotFound;
}
