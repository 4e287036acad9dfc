#pragma once

#include "image/GeneralBlock.h"
#include "image/ImageLayout.h"
#include "image/KnxBlock.h"
#include "image/ModbusBlock.h"
#include "platform/AtomicFile.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>

struct AppState;

// Turns the three configuration files into bank.bin. The tables and the image are
// fixed arrays that live as long as the compiler: a run allocates nothing per
// record, and every run starts from reset tables and rebuilds every byte.
class ImageCompiler
{
public:
    // Rebuilds the image from the three files (a missing file is skipped); throws
    // GatewrightError naming file, row and attribute.
    void Compile_Image(const QString &parGenPath, const QString &knxPath, const QString &modbusPath);

    // Writes the 59,392 bytes atomically in one write; throws GatewrightError on
    // failure (the earlier bank.bin stays whole), also when no run has succeeded.
    // A link in place of the file is refused unless links says to follow it (a path
    // the user typed).
    void Save_Image(const QString &imagePath, LinkRule links = LinkRule::Refuse) const;

    // Update Device: writes bin/bank.bin of the active configuration, creating bin
    // when it is missing. A link in place of bin or bank.bin is refused, so the save
    // never lands outside the configuration folder.
    void saveConfigurationImage(const AppState &state) const;

    // The image of the last successful run; empty before one and after a failed run.
    QByteArrayView image() const;

private:
    General_Parameters m_general{};
    KnxTable m_knx{};
    ModbusTable m_modbus{};
    std::array<std::uint8_t, ImageLayout::ImageSize> m_image{};
    int m_imageLength = 0;
};
