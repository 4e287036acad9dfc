#pragma once

#include <QChar>
#include <QStringView>

// The decimal separator of the user's regional settings, as "," or ".".
// The system locale's decimal point is the source; decimalSeparatorOf applies the
// rule to it: its first character when that is "," or ".", otherwise ",".
QChar Decimal_Separator();
QChar decimalSeparatorOf(QStringView regionalValue);
