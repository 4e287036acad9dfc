// The image decoder and its text and JSON reports (what dump shows). The input is
// padded with zeros or cut to the image size, so every input reaches the decoder.

#include "image/ImageDecoder.h"
#include "image/ImageLayout.h"
#include "image/ImageReport.h"

#include <QByteArray>
#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes(Image_Layout::Image_Size, '\0');
    std::copy_n(data, std::min<std::size_t>(size, Image_Layout::Image_Size), bytes.data());
    const Decoded_Image image = Decode_Image(bytes);
    Image_Report_Text(image);
    Image_Report_Json(image);
    return 0;
}
