// The image decoder and its text and JSON reports (what dump shows). The input is
// padded with zeros or cut to the image size, so every input reaches the decoder.

#include "image/ImageDecoder.h"
#include "image/ImageLayout.h"
#include "image/ImageReport.h"

#include <QByteArray>
#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes(ImageLayout::ImageSize, '\0');
    std::copy_n(data, std::min<std::size_t>(size, ImageLayout::ImageSize), bytes.data());
    const DecodedImage image = decodeImage(bytes);
    imageReportText(image);
    imageReportJson(image);
    return 0;
}
