#pragma once

#include "import/DptSizes.h"
#include "import/EtsExport.h"

// The two forms of an ETS export, read by readEtsExport (which drops repeated
// group addresses and refuses an export without any).
EtsExport readEtsCsv(const QString &text, const QString &name, const MessageTable &messages);
EtsExport readEtsXml(const QString &text, const QString &name, const MessageTable &messages);

// Sets dpt, dptMain and dptSub from the datapoint type text ETS wrote.
void setDpt(EtsGroupAddress &address, QStringView written);
// ETS's yes/no columns and attributes: "true", "yes" or "1" in any case.
bool etsFlag(QStringView text);
