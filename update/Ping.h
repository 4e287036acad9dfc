#pragma once

#include <QString>
#include <functional>

class EchoClient;
struct Poll_Hooks;

enum class Ping_Result { Found, Not_Found, Error, Cancelled };

// The ping of the update dialog: echo requests of 1024 bytes, each awaited at most
// 400 ms and followed by a 10 ms pause, until two requests were answered or more
// than 10 000 ms have passed. Found when the last request was answered; Error when
// the host cannot be resolved or the platform refuses ICMP. Cancelled when cancelled()
// turns true after a pause (the window that asked was closed).
Ping_Result Ping_Device(EchoClient &echo, const QString &host, const Poll_Hooks &hooks,
                        const std::function<bool()> &cancelled = [] { return false; });
