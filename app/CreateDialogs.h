#pragma once

#include "app/UGatewrightFirmWare.h"

#include <functional>

struct Application;
class EchoClient;
class Prompter;

// Creates every dialog once, in the program's order (update, New, Open, About,
// Options, Set Communication, KNX access, Modbus TCP master access), after the
// main window is complete, and hands them to it. The main window owns them.
DialogSet createDialogs(TFGatewrightFirmWare &main, Application &app, Prompter &prompter, EchoClient &echo,
                          const std::function<bool()> &checkVersion);
