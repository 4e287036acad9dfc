#pragma once

#include <QString>
#include <functional>

class EchoClient;
struct PollHooks;

enum class PingResult { Found, NotFound, Error, Cancelled };

// The ping of the update dialog: echo requests of 1024 bytes, each awaited at most
// 400 ms and followed by a 10 ms pause, until two requests were answered or more
// than 10 000 ms have passed. Found when the last request was answered; Error when
// the host cannot be resolved or the platform refuses ICMP. Cancelled when cancelled()
// turns true after a pause (the window that asked was closed).
PingResult pingDevice(EchoClient &echo, const QString &host, const PollHooks &hooks,
                        const std::function<bool()> &cancelled = [] { return false; });
