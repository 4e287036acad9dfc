/*
 * Turns the bytes of an image back into its general block, sums and filled records, for display.
 * readImageFile checks the size of a regular file before reading it, then both paths go through
 * decodeImage, which repeats the size check. The decoder does not reject a sum mismatch; it
 * returns both sums so the caller can report it.
 */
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
    if (size != ImageLayout::ImageSize) {
        throw GatewrightError(QStringLiteral("Not a device image: %1 bytes instead of %2")
                                  .arg(size)
                                  .arg(ImageLayout::ImageSize));
    }
}

} // namespace

DecodedImage readImageFile(const QString &path)
{
    // The size is checked before anything is read, so a huge file or a device costs
    // no memory and no wait.
    QFile file;
    openRegularFile(file, path);
    checkSize(file.size());
    // The read is capped at the image size, so growth after the size check costs nothing; a short
    // read is reported with the file's error text.
    const QByteArray bytes = file.read(ImageLayout::ImageSize);
    if (bytes.size() != ImageLayout::ImageSize)
        throw GatewrightError(QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return decodeImage(bytes);
}

DecodedImage decodeImage(QByteArrayView image)
{
    using namespace ImageLayout;
    checkSize(image.size());
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(image.data());
    DecodedImage d;
    d.general = getGeneralBlock(bytes + GeneralBlockOffset);
    d.storedSum = qFromLittleEndian<std::uint32_t>(bytes + ChecksumOffset);
    d.computedSum = generalBlockSum(bytes + GeneralBlockOffset);

    // Counters are clamped to the 1,024 table entries, so a corrupt counter such as 0xFFFFFFFF
    // reads 1,024 records and never past its block.
    const auto entries = [](std::uint32_t counter) {
        return int(std::min<std::uint32_t>(counter, TableEntries));
    };
    const int modbus = entries(d.general.modbus_record_count);
    for (int i = 0; i < modbus; ++i)
        d.modbus.append(getModbusRecord(bytes + ModbusBlockOffset + i * ModbusRecordSize));
    // The KNX record count is taken from the write counter, not the read counter.
    const int knx = entries(d.general.knx_in_write_count);
    for (int i = 0; i < knx; ++i)
        d.KNX.append(getKnxRecord(bytes + KnxBlockOffset + i * KnxRecordSize));
    return d;
}
