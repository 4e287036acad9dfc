// ParGen.xml: the loader and the dialog's validation.

#include "FuzzFiles.h"

#include "comm/ParGenFile.h"
#include "platform/GatewrightError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        const ParGen p = Load_ParGen(fuzzFile("ParGen.xml", data, size));
        const QList<ParGenFailure> failures = parGenFailures(p);
        const int first = Controllo_Dati(p);
        if ((first == 0) != failures.isEmpty())
            std::abort();
    } catch (const GatewrightError &) {
        // a file that is not well-formed is reported, as it must be
    }
    return 0;
}
