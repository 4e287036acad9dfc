#pragma once

#include <QByteArray>
#include <QString>

struct Decoded_Image;

// A decoded image for a person: the general parameters by name, the checksum with
// its verdict, then one line per filled Modbus and KNX record.
QString Image_Report_Text(const Decoded_Image &image);

// The same content as one JSON document, for tools.
QByteArray Image_Report_Json(const Decoded_Image &image);
