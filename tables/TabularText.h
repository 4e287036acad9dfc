#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Tab-separated text as spreadsheets (LibreOffice Calc, Excel) put it on the
// clipboard: cells separated by tabs, rows ended by CRLF or LF (the last one
// may lack its line end), a cell holding a tab, a line end or a quote written
// in quotes with its quotes doubled.

// The rows as such text, each row ended by LF.
QString writeTabularText(const std::vector<QStringList> &rows);

// The rows of such text; an empty text has none.
std::vector<QStringList> readTabularText(QStringView text);
