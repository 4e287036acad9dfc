#include "image/ImageDecoder.h"

#include "image/ImageLayout.h"
#include "platform/GatewrightError.h"

#include <QtEndian>
#include <algorithm>

DecodedImage decodeImage(QByteArrayView image)
{
    using namespace ImageLayout;
    if (image.size() != ImageSize) {
        throw GatewrightError(QStringLiteral("Not a device image: %1 bytes instead of %2")
                                  .arg(image.size())
                                  .arg(ImageSize));
    }
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(image.data());
    DecodedImage d;
    d.General = getGeneralBlock(bytes + GeneralBlockOffset);
    d.storedSum = qFromLittleEndian<std::uint32_t>(bytes + ChecksumOffset);
    d.computedSum = generalBlockSum(bytes + GeneralBlockOffset);

    const auto entries = [](std::uint32_t counter) {
        return int(std::min<std::uint32_t>(counter, TableEntries));
    };
    const int modbus = entries(d.General.modbus_record_count);
    for (int i = 0; i < modbus; ++i)
        d.Modbus.append(getModbusRecord(bytes + ModbusBlockOffset + i * ModbusRecordSize));
    const int knx = entries(d.General.knx_in_write_count);
    for (int i = 0; i < knx; ++i)
        d.KNX.append(getKnxRecord(bytes + KnxBlockOffset + i * KnxRecordSize));
    return d;
}
