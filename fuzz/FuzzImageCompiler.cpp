// The compiler from three files. The input holds ParGen.xml, KNX_SetAccess.xml and
// ModbusTCPM_SetAccess.xml separated by NUL bytes; a part that is absent or empty
// leaves its file missing. A compiled image is decoded and reported as dump does.

#include "FuzzFiles.h"

#include "image/ImageCompiler.h"
#include "image/ImageDecoder.h"
#include "image/ImageReport.h"
#include "platform/GatewrightError.h"

#include <algorithm>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const auto compiler = std::make_unique<ImageCompiler>();
    const char *const names[] = {"ParGen.xml", "KNX_SetAccess.xml", "ModbusTCPM_SetAccess.xml"};
    QString paths[3];
    std::size_t begin = 0;
    for (int i = 0; i < 3; ++i) {
        std::size_t end = begin;
        while (end < size && data[end] != 0)
            ++end;
        const std::size_t length = begin < size ? end - begin : 0;
        paths[i] = fuzzFile(names[i], data + std::min(begin, size), length, length > 0);
        begin = end + 1;
    }
    try {
        compiler->Compile_Image(paths[0], paths[1], paths[2]);
    } catch (const GatewrightError &) {
        if (!compiler->image().isEmpty())
            std::abort(); // a stopped run leaves nothing to save
        return 0;
    }
    const DecodedImage image = decodeImage(compiler->image());
    if (image.storedSum != image.computedSum)
        std::abort(); // the compiler always stores the right sum
    imageReportText(image);
    imageReportJson(image);
    return 0;
}
