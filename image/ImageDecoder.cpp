#include "image/ImageDecoder.h"

#include "image/ImageLayout.h"
#include "platform/GatewrightError.h"

#include <QtEndian>
#include <algorithm>

Decoded_Image Decode_Image(QByteArrayView image)
{
    using namespace Image_Layout;
    if (image.size() != Image_Size) {
        throw GatewrightError(QStringLiteral("Not a device image: %1 bytes instead of %2")
                                  .arg(image.size())
                                  .arg(Image_Size));
    }
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(image.data());
    Decoded_Image d;
    d.General = Get_General_Block(bytes + General_Block_Offset);
    d.Stored_Sum = qFromLittleEndian<std::uint32_t>(bytes + Checksum_Offset);
    d.Computed_Sum = General_Block_Sum(bytes + General_Block_Offset);

    const auto entries = [](std::uint32_t counter) {
        return int(std::min<std::uint32_t>(counter, Table_Entries));
    };
    const int modbus = entries(d.General.modbus_record_count);
    for (int i = 0; i < modbus; ++i)
        d.Modbus.append(Get_Modbus_Record(bytes + Modbus_Block_Offset + i * Modbus_Record_Size));
    const int knx = entries(d.General.knx_in_write_count);
    for (int i = 0; i < knx; ++i)
        d.KNX.append(Get_KNX_Record(bytes + KNX_Block_Offset + i * KNX_Record_Size));
    return d;
}
