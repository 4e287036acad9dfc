/*
 * Takes the decimal separator from the system locale, falling back to a comma.
 */
#include "platform/DecimalSeparator.h"

#include <QLocale>

QChar decimalSeparatorOf(QStringView regionalValue)
{
    // An empty value also falls back.
    if (!regionalValue.isEmpty()
        && (regionalValue.front() == QLatin1Char(',') || regionalValue.front() == QLatin1Char('.')))
        return regionalValue.front();
    return QLatin1Char(',');
}

QChar Decimal_Separator()
{
    return decimalSeparatorOf(QLocale::system().decimalPoint());
}
