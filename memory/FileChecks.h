#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct AppState;
class MessageTable;

// The editors' validation of a configuration's three files, each loaded as its
// dialog loads it when shown and given the OK checks: what `check` prints and what
// the update checks before it compiles.
struct FileCheck
{
    QString path;
    QString first;     // the error box text of OK, "load error: ..." when loading fails; empty: passes
    QStringList all;   // one line per failing check: "row 3, Length: ..."

    bool passes() const { return first.isEmpty(); }
};

// ParGen.xml, KNX_SetAccess.xml, ModbusTCPM_SetAccess.xml, in that order.
QList<FileCheck> checkConfigurationFiles(const AppState &state, const MessageTable &messages);
