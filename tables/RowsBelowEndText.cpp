#include "tables/RowsBelowEndText.h"

QString rowsBelowEndQuestion(int rowsWithData, int endRow, const QString &tableName)
{
    const QString prefix = tableName.isEmpty() ? QString() : QStringLiteral("[%1] ").arg(tableName);
    const QString rows = rowsWithData == 1 ? QStringLiteral("1 row") : QStringLiteral("%1 rows").arg(rowsWithData);
    return prefix
        + QStringLiteral("Row %1 has no address and ends the table: %2 below row %1 will be removed. "
                         "Do you want to save anyway?")
              .arg(endRow)
              .arg(rows);
}
