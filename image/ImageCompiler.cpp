#include "image/ImageCompiler.h"

#include "platform/AtomicFile.h"
#include "platform/GatewrightError.h"
#include "store/ConfFolders.h"

#include <QDir>

void Image_Compiler::Compile_Image(const QString &parGenPath, const QString &knxPath,
                                   const QString &modbusPath)
{
    // A run that stops leaves no image behind that could still be saved.
    m_Image_Length = 0;

    Reset_General_Parameters(m_General);
    Reset_KNX_Table(m_KNX);
    Reset_Modbus_Table(m_Modbus);
    Read_General_Parameters(m_General, parGenPath);
    // The table readers write their counters into the general block, so it is stored last.
    Read_KNX_Table(m_KNX, m_General, knxPath);
    Read_Modbus_Table(m_Modbus, m_General, modbusPath);

    std::uint8_t *const image = m_Image.data();
    Put_Modbus_Table(m_Modbus, image + Image_Layout::Modbus_Block_Offset);
    Put_KNX_Table(m_KNX, image + Image_Layout::KNX_Block_Offset);
    Put_General_Block(m_General, image + Image_Layout::General_Block_Offset);
    m_Image_Length = Image_Layout::Image_Size;
}

void Image_Compiler::Save_Image(const QString &imagePath, Link_Rule links) const
{
    if (m_Image_Length != Image_Layout::Image_Size) {
        throw GatewrightError(QStringLiteral("Cannot write %1: no image has been compiled")
                                  .arg(QDir::toNativeSeparators(imagePath)));
    }
    Write_File_Atomic(imagePath, Image().toByteArray(), links);
}

void Image_Compiler::Save_Configuration_Image(const AppState &state) const
{
    Make_Real_Folder(Bin_Folder(state));
    Save_Image(Image_Path(state));
}

QByteArrayView Image_Compiler::Image() const
{
    return QByteArrayView(m_Image.data(), m_Image_Length);
}
