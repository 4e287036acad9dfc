/*
 * Compiles the three configuration files into the image held in the compiler and saves it.
 * Compile_Image resets all three parts, reads the files, writes the blocks into the member array,
 * and marks the image complete only at the end. Save_Image and image() both depend on that length,
 * so a failed run cannot be saved or shown.
 */
#include "image/ImageCompiler.h"

#include "platform/AtomicFile.h"
#include "platform/GatewrightError.h"
#include "store/ConfFolders.h"

#include <QDir>

void ImageCompiler::Compile_Image(const QString &parGenPath, const QString &knxPath,
                                   const QString &modbusPath)
{
    // A run that stops leaves no image behind that could still be saved.
    m_imageLength = 0;

    // Every run starts from the reset values; a missing file keeps them, and nothing from an
    // earlier run carries over.
    Reset_General_Parameters(m_general);
    Reset_KNX_Table(m_knx);
    Reset_Modbus_Table(m_modbus);
    Read_General_Parameters(m_general, parGenPath);
    // The table readers write their counters into the general block, so it is stored last.
    Read_KNX_Table(m_knx, m_general, knxPath);
    Read_Modbus_Table(m_modbus, m_general, modbusPath);

    std::uint8_t *const image = m_image.data();
    Put_Modbus_Table(m_modbus, image + ImageLayout::ModbusBlockOffset);
    Put_KNX_Table(m_knx, image + ImageLayout::KnxBlockOffset);
    Put_General_Block(m_general, image + ImageLayout::GeneralBlockOffset);
    // Reached only when no step threw, so a failure anywhere above leaves the length at 0.
    m_imageLength = ImageLayout::ImageSize;
}

void ImageCompiler::Save_Image(const QString &imagePath, LinkRule links) const
{
    if (m_imageLength != ImageLayout::ImageSize) {
        throw GatewrightError(QStringLiteral("Cannot write %1: no image has been compiled")
                                  .arg(QDir::toNativeSeparators(imagePath)));
    }
    writeFileAtomic(imagePath, image().toByteArray(), links);
}

void ImageCompiler::saveConfigurationImage(const AppState &state) const
{
    // The bin folder is created before the save, so a fresh configuration can be written.
    makeRealFolder(binFolder(state));
    Save_Image(imagePath(state));
}

QByteArrayView ImageCompiler::image() const
{
    // The view points into the member array: it stays valid while the compiler lives and changes
    // with the next Compile_Image.
    return QByteArrayView(m_image.data(), m_imageLength);
}
