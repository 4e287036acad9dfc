#pragma once

#include "comm/ParGenSchema.h"

#include <QList>
#include <QString>

// Reads the file; Default_ParGen when it does not exist. Each element is read on
// its own: a missing one, or one holding elements, keeps its default; an empty one
// gives an empty text. Throws GatewrightError when the file is not well-formed.
ParGen Load_ParGen(const QString &path);

// Writes all 17 elements under Par_Gen followed by the version comment, replacing
// the file atomically. Throws GatewrightError.
void Save_ParGen(const ParGen &parGen, const QString &path);

// One failed check: the element tested and the message index to show.
struct ParGenFailure
{
    const char *element;
    int message;
};

// Every failing check in check order (the KNX address, the time-out, the cyclic
// delay, then the octets of the address, mask and gateway; the gateway octets only
// while Modbus_TCP_Master_EN_GAT is set).
QList<ParGenFailure> parGenFailures(const ParGen &parGen);

// 0 when every check passes, else the message index of the first failing check.
int Controllo_Dati(const ParGen &parGen);
