#pragma once

#include "image/GeneralBlock.h"
#include "image/KnxBlock.h"
#include "image/ModbusBlock.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <cstdint>

// An image read back into its records, for showing it to a person.
struct DecodedImage
{
    General_Parameters general;
    std::uint32_t storedSum;
    std::uint32_t computedSum;
    // The filled records: as many as the counters of the general block say, at most 1024 each.
    QList<Modbus_Record> modbus;
    QList<KNX_Record> KNX;
};

// Throws GatewrightError when the bytes are not an image of 59,392 bytes.
DecodedImage decodeImage(QByteArrayView image);

// Reads and decodes an image file. Throws GatewrightError when it is not a regular
// file of 59,392 bytes (checked before reading) or cannot be read.
DecodedImage readImageFile(const QString &path);
