#pragma once

#include <QByteArray>
#include <QString>

struct DecodedImage;

// A decoded image for a person: the general parameters by name, the checksum with
// its verdict, then one line per filled Modbus and KNX record.
QString imageReportText(const DecodedImage &image);

// The same content as one JSON document, for tools.
QByteArray imageReportJson(const DecodedImage &image);
