#include "image/ImageDecoder.h"

#include "image/ImageLayout.h"
#include "platform/GatewrightError.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>

#include <QtEndian>
#include <algorithm>

namespace {

void checkSize(qint64 size)
{
    if (size != Image_Layout::Image_Size) {
        throw GatewrightError(QStringLiteral("Not a device image: %1 bytes instead of %2")
                                  .arg(size)
                                  .arg(Image_Layout::Image_Size));
    }
}

} // namespace

Decoded_Image Read_Image_File(const QString &path)
{
    // The size is checked before anything is read, so a huge file or a device costs
    // no memory and no wait.
    QFile file;
    Open_Regular_File(file, path);
    checkSize(file.size());
    const QByteArray bytes = file.read(Image_Layout::Image_Size);
    if (bytes.size() != Image_Layout::Image_Size)
        throw GatewrightError(QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return Decode_Image(bytes);
}

Decoded_Image Decode_Image(QByteArrayView image)
{
    using namespace Image_Layout;
    checkSize(image.size());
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
