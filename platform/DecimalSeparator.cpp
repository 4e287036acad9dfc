#include "platform/DecimalSeparator.h"

#include <QLocale>

QChar Decimal_Separator_Of(QStringView regionalValue)
{
    if (!regionalValue.isEmpty()
        && (regionalValue.front() == QLatin1Char(',') || regionalValue.front() == QLatin1Char('.')))
        return regionalValue.front();
    return QLatin1Char(',');
}

QChar Decimal_Separator()
{
    return Decimal_Separator_Of(QLocale::system().decimalPoint());
}
