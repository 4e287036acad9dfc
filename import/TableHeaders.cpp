#include "import/TableHeaders.h"

#include "tables/KnxAccessFile.h"
#include "tables/ModbusAccessFile.h"

#include <array>

namespace {

const std::array<int, 18> KnxHeaders = {339, 192, 193, 194, 195, 196, 996, 197, 199,
                                         719, 200, 201, 202, 203, 204, 205, 986, 206};
const std::array<int, 13> ReadHeaders = {344, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 858, 300};
const std::array<int, 16> WriteHeaders = {345, 302, 303, 304, 305, 306, 307, 1800,
                                           308, 309, 970, 310, 311, 312, 859, 313};

} // namespace

std::span<const int> gridHeaderMessages(const TableLayout &layout)
{
    if (&layout == &Knx::Layout)
        return KnxHeaders;
    if (&layout == &Modbus::ReadLayout)
        return ReadHeaders;
    return WriteHeaders;
}
