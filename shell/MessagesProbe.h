#pragma once

// Rows 2300-2399 of the message table: the Modbus probe.
// Built-in English in MessagesProbe.cpp; every row translated in each shipped language.
namespace Msg {
inline constexpr int ProbeTitle = 2300;          // "Modbus test"
inline constexpr int ProbeTest = 2301;           // "Test" (the access dialog's button)
inline constexpr int ProbeOk = 2302;             // outcomes of one request
inline constexpr int ProbeException = 2303;      // "exception" + " 02 " + its name
inline constexpr int ProbeTimeOut = 2304;
inline constexpr int ProbeRefused = 2305;
inline constexpr int ProbeReset = 2306;
inline constexpr int ProbeNotSent = 2307;
inline constexpr int ProbeCancelled = 2308;
inline constexpr int ProbeWaiting = 2309;
inline constexpr int ProbeExceptionUnknown = 2310; // the standard names of exception codes
inline constexpr int ProbeException01 = 2311;
inline constexpr int ProbeException02 = 2312;
inline constexpr int ProbeException03 = 2313;
inline constexpr int ProbeException04 = 2314;
inline constexpr int ProbeException05 = 2315;
inline constexpr int ProbeException06 = 2316;
inline constexpr int ProbeException08 = 2317;
inline constexpr int ProbeException0A = 2318;
inline constexpr int ProbeException0B = 2319;
inline constexpr int ProbeOffByOne = 2320;       // %1 address, %2 the neighbour that answers
inline constexpr int ProbeColumnRow = 2321;      // the columns of the results list
inline constexpr int ProbeColumnSlave = 2322;
inline constexpr int ProbeColumnFunction = 2323;
inline constexpr int ProbeColumnAddress = 2324;
inline constexpr int ProbeColumnPoints = 2325;
inline constexpr int ProbeColumnOutcome = 2326;
inline constexpr int ProbeColumnTime = 2327;
inline constexpr int ProbeColumnData = 2328;
inline constexpr int ProbeCancel = 2329;
inline constexpr int ProbeRunAgain = 2330;
inline constexpr int ProbeTryNeighbours = 2331;
inline constexpr int ProbeSharedSlaves = 2332;   // the note on gateways in service and small slaves
inline constexpr int ProbeProgress = 2333;       // %1 of %2
inline constexpr int ProbeDone = 2334;           // %1 answered of %2
inline constexpr int ProbeDetailsTab = 2335;
inline constexpr int ProbeInMemoryTab = 2336;
inline constexpr int ProbeRegisterHeading = 2337;
inline constexpr int ProbePairHeading = 2338;
inline constexpr int ProbeAsReceived = 2339;     // the in memory is not swapped nor converted
inline constexpr int ProbeSwapRows = 2340;       // + row numbers
inline constexpr int ProbeFormatRows = 2341;     // + row numbers
inline constexpr int ProbeKnxObject = 2342;      // %1 row, %2 mnemonic, %3 first byte, %4 last byte
inline constexpr int ProbePartly = 2343;
inline constexpr int ProbeMeasuredBytes = 2344;  // %1 first byte, %2 last byte
inline constexpr int ProbeNothingMeasured = 2345;
inline constexpr int ProbeWrite = 2346;
inline constexpr int ProbeWriteValues = 2347;    // %1 row, %2 points
inline constexpr int ProbeWriteConfirm = 2348;   // %1 slave, %2 unit, %3 address, %4 function, %5 values
inline constexpr int ProbeWriteBadValues = 2349; // %1 points
inline constexpr int ProbeNoRows = 2350;
inline constexpr int ProbeReadBack = 2351;       // the write page's test reads, never writes
inline constexpr int ProbeSlaveUnit = 2352;      // %1 address:port, %2 unit
} // namespace Msg
