#include "update/Ping.h"

#include "platform/Echo.h"
#include "platform/GatewrightError.h"
#include "platform/Poll.h"

namespace {
constexpr int Packet_Size = 1024;
constexpr int Reply_Wait_Ms = 400;
constexpr int Pause_Ms = 10;
constexpr qint64 Ping_Limit_Ms = 10000;
constexpr int Wanted_Replies = 2;
} // namespace

Ping_Result Ping_Device(EchoClient &echo, const QString &host, const Poll_Hooks &hooks,
                        const std::function<bool()> &cancelled)
{
    const qint64 t0 = hooks.now_ms();
    bool answered = false; // the last request's reply carried data
    int replies = 0;
    try {
        do {
            answered = echo.Echo(host, Packet_Size, Reply_Wait_Ms) > 0;
            hooks.pause(Pause_Ms);
            if (cancelled())
                return Ping_Result::Cancelled;
            if (answered)
                ++replies;
        } while (replies < Wanted_Replies && hooks.now_ms() - t0 <= Ping_Limit_Ms);
    } catch (const GatewrightError &) {
        return Ping_Result::Error;
    }
    return answered ? Ping_Result::Found : Ping_Result::Not_Found;
}
