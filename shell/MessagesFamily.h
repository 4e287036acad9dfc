#pragma once

// Rows 0-1899 of the message table: the family's texts, by the names this
// program uses them under. Built-in English in DefaultMessages.cpp; the rows
// keep the family's numbering because language files address them by index.
// A quoted text is given where the name alone would not say what is shown;
// "+ n" says what the code appends to the row's text.
namespace Msg {

// Main window.
inline constexpr int Begin = 0;                 // the label above the steps
inline constexpr int Step1 = 1;                 // rows 1-8: "Step 1" .. "Step 8", the step labels in order
inline constexpr int NoConfigurationOpen = 9;   // "None Configuration Opened "
inline constexpr int OpenOrCreateHint = 10;     // "Use Step1 to open or create new configuration"
inline constexpr int ConfigurationOpen = 11;    // "Opened Configuration of the Converter : "
inline constexpr int InformationTip = 12;       // "Information"
inline constexpr int OptionsTip = 13;           // "Options"
inline constexpr int CloseTip = 14;             // "Close Configurator"
inline constexpr int NewConfiguration = 15;
inline constexpr int OpenConfiguration = 16;
inline constexpr int UpdateDevice = 17;
inline constexpr int ProjectNotValid = 18;      // "Error! Project not Valid": a step needs an open configuration
inline constexpr int NewVersionLink = 19;       // "New Version Available. Click Here for more Details"
inline constexpr int SetCommunication = 20;
inline constexpr int KnxAccess = 21;
inline constexpr int SetAccess = 22;

// New Configuration dialog.
inline constexpr int NewConfTitle = 25;
inline constexpr int NewConfDescription = 26;
inline constexpr int NewConfNameLabel = 27;     // "Name of the new Configuration"
inline constexpr int NewConfOk = 28;
inline constexpr int NewConfCancel = 29;
inline constexpr int ConfNameInvalid = 30;      // "Error! Name project is not valid"
inline constexpr int ConfNameExists = 31;       // "... because directory already exists"
inline constexpr int ConfNameEmpty = 32;        // "Error! Name Project is not valid"

// Open Configuration dialog.
inline constexpr int OpenConfTitle = 33;
inline constexpr int OpenConfDescription = 34;
inline constexpr int OpenConfListLabel = 35;    // "List of Avaliable Configurations"
inline constexpr int OpenConfOk = 36;
inline constexpr int OpenConfCancel = 37;

// Options dialog.
inline constexpr int OptionsTitle = 38;
inline constexpr int OptionsDescription = 39;
inline constexpr int OptionsLanguageTab = 40;
inline constexpr int OptionsConnectionTab = 41;
inline constexpr int SelectedLanguage = 42;     // "Selected Language : " + the language
inline constexpr int LanguagePage = 43;         // "Page " + page + LanguagePageOf + pages
inline constexpr int LanguagePageOf = 44;       // " / "
inline constexpr int OptionsPrevious = 45;
inline constexpr int OptionsNext = 46;
inline constexpr int EnableInternet = 47;       // "Enable Internet Connection"
inline constexpr int CheckUpdateAtStart = 48;   // "Check Software Update at Start of Program"
inline constexpr int CheckUpdateNow = 49;       // "Check Available Update"
inline constexpr int OptionsOk = 50;
inline constexpr int OptionsCancel = 51;
inline constexpr int NewVersionInOptions = 52;  // the same link as NewVersionLink
inline constexpr int NoUpdateAvailable = 53;
// The language question: ChangeLanguageFrom + old + ChangeLanguageTo + new + ChangeLanguageEnd.
inline constexpr int ChangeLanguageFrom = 54;   // "Do you want to change the Language from "
inline constexpr int ChangeLanguageTo = 55;     // " to "
inline constexpr int ChangeLanguageEnd = 56;    // "?"

// Update dialog.
inline constexpr int UpdateTitle = 57;          // "Update Firmware from Etherner (UDP)": caption and description
inline constexpr int UpdateAddressOf = 58;      // "Insert the IP Address of " + the device code
inline constexpr int CheckConnection = 59;      // "Check the Connection the device"
inline constexpr int Ping = 60;
inline constexpr int UpdateCancel = 61;
inline constexpr int UpdateNext = 62;
inline constexpr int UpdateOptions = 63;        // "Update Device Options"
inline constexpr int UpdateFirmware = 64;       // "Firmware"
inline constexpr int ReadFirmwareAfter = 65;    // "Read Firmware when finish"
inline constexpr int UpdateConfiguration = 66;  // "Configuration"
inline constexpr int ReadConfigurationAfter = 67; // "Read Configuration when finish"
inline constexpr int ExecuteUpdate = 68;        // "Execute update firmware"
inline constexpr int DeviceFound = 69;
inline constexpr int DeviceNotFound = 70;
inline constexpr int PingError = 71;            // "Error!!! Check the Ip Address": the ping could not be sent
inline constexpr int DeviceNotInNetwork = 72;   // Next before a ping found the device

// Set Communication dialog: captions.
inline constexpr int ParGenTitle = 90;
inline constexpr int ParGenDescription = 91;
inline constexpr int ParGenOk = 92;
inline constexpr int ParGenCancel = 93;
inline constexpr int KnxGroupBox = 94;          // " KNX "
inline constexpr int KnxTypeLabel = 95;         // "Type"
inline constexpr int KnxIdDeviceLabel = 96;     // "ID Device"
inline constexpr int ModbusGroupBox = 109;      // " Modbus TCP Master "
inline constexpr int IpAddressLabel = 110;
inline constexpr int SubnetMaskLabel = 111;
inline constexpr int GatewayCheckBox = 112;     // "GATEWAY"
inline constexpr int TimeOutLabel = 113;        // "TimeOut (ms)"
inline constexpr int CyclicDelayLabel = 114;    // "Cyclic Delay (ms)"
inline constexpr int Collapse = 121;            // tool tip of a group box's collapse button
inline constexpr int Expand = 122;              // tool tip of its expand button

// Set Communication dialog: the checks of OK, in check order.
inline constexpr int KnxIdDeviceInvalid = 123;  // "... ID Device must be a valid KNX Address (Ex. 1.1.20)"
inline constexpr int TimeOutOutOfRange = 128;   // "... TimeOut must be between 0 and 100000ms"
inline constexpr int CyclicDelayOutOfRange = 129; // "... Cyclic Delay must be between 0 and 10000ms"
// "Error Modbus TCP Master!! <field> <n> must be between 0 and 255", one row per octet.
inline constexpr int IpOctet1OutOfRange = 130;
inline constexpr int IpOctet2OutOfRange = 131;
inline constexpr int IpOctet3OutOfRange = 132;
inline constexpr int IpOctet4OutOfRange = 133;
inline constexpr int SubnetOctet1OutOfRange = 134;
inline constexpr int SubnetOctet2OutOfRange = 135;
inline constexpr int SubnetOctet3OutOfRange = 136;
inline constexpr int SubnetOctet4OutOfRange = 137;
inline constexpr int GatewayOctet1OutOfRange = 138;
inline constexpr int GatewayOctet2OutOfRange = 139;
inline constexpr int GatewayOctet3OutOfRange = 140;
inline constexpr int GatewayOctet4OutOfRange = 141;

// Every editing dialog: Cancel after changes.
inline constexpr int ExitWithoutSaving = 167;   // "Do you want to exit without saving changes?"

// KNX access dialog: captions.
inline constexpr int KnxTitle = 168;            // "KNX Set Access"
inline constexpr int KnxDescription = 169;
inline constexpr int KnxOk = 170;
inline constexpr int KnxCancel = 171;
inline constexpr int KnxDeleteRow = 172;
inline constexpr int KnxInsertRow = 173;
inline constexpr int KnxCopyRow = 877;          // the Modbus dialog's Copy Row and Paste Row read
inline constexpr int KnxPasteRow = 878;         // the same in every language and use no row

// KNX access dialog: the grid's column headers, in column order.
inline constexpr int KnxHeaderNumber = 191;     // "N"
inline constexpr int KnxHeaderEnable = 339;
inline constexpr int KnxHeaderSource = 192;     // "Source Add"
inline constexpr int KnxHeaderDestination = 193; // "Dest/Group"
inline constexpr int KnxHeaderApci = 194;
inline constexpr int KnxHeaderPriority = 195;
inline constexpr int KnxHeaderFormat = 196;
inline constexpr int KnxHeaderMulFactor = 996;  // "Mul. Factor"
inline constexpr int KnxHeaderExtended = 197;
inline constexpr int KnxHeaderReTest = 199;
inline constexpr int KnxHeaderOnCmd = 719;      // "OnCMD"
inline constexpr int KnxHeaderOnChange = 200;
inline constexpr int KnxHeaderOnTimer = 201;
inline constexpr int KnxHeaderPollTime = 202;
inline constexpr int KnxHeaderPosition = 203;
inline constexpr int KnxHeaderBitMode = 204;
inline constexpr int KnxHeaderLength = 205;
inline constexpr int KnxHeaderTimeOut = 986;
inline constexpr int KnxHeaderMnemonic = 206;

// KNX access table: the checks of OK, each "!! [KNX in Write] ...", and their prefix.
inline constexpr int KnxErrorRowPrefix = 207;   // "Error row " + row + a check's text
inline constexpr int KnxSourceAddressInvalid = 218;
inline constexpr int KnxDestinationAddressInvalid = 219; // not a valid individual address
inline constexpr int KnxGroupAddressInvalid = 229;       // a group address out of range
inline constexpr int KnxApciInvalid = 220;      // "... between 0 and 1023 or use the value Read or Write"
inline constexpr int KnxPriorityInvalid = 221;
inline constexpr int KnxFormatEmpty = 350;      // "... Format is not correct"
inline constexpr int KnxMulFactorInvalid = 997; // "... Mul. Factor must be a valid Float"
inline constexpr int KnxPollTimeOutOfRange = 222; // "... between 1 and 100000000", checked with On Timer
inline constexpr int KnxPositionOutOfRange = 223; // "... Position must be between 0 and " + the last byte
inline constexpr int KnxBitModeInvalid = 224;   // "... Bit Mode must be "No" or between 0 and 7"
inline constexpr int KnxLengthOutOfRange = 225; // "... Length must be between 1 and " + the limit
inline constexpr int KnxPastMemoryEnd = 226;    // "... Position plus Length must be minor or equal to " + memory size
inline constexpr int KnxTimeOutOutOfRange = 987; // "... between 0 and 100000000 milliseconds"
inline constexpr int KnxDeleteRowAsk = 227;     // "Are you sure to delete the Row number " + row

// Modbus access dialog: captions.
inline constexpr int ModbusTitle = 281;         // "Set Modbus TCP Master Access"
inline constexpr int ModbusDescription = 282;
inline constexpr int ModbusOk = 283;
inline constexpr int ModbusCancel = 284;
inline constexpr int ModbusDeleteRow = 285;
inline constexpr int ModbusInsertRow = 286;
inline constexpr int ModbusReadTab = 287;       // "Modbus Read", also names the table in questions
inline constexpr int ModbusWriteTab = 288;      // "Modbus Write"

// Modbus access dialog: the read grid's column headers, in column order.
inline constexpr int ReadHeaderNumber = 289;    // "N"
inline constexpr int ReadHeaderEnable = 344;
inline constexpr int ReadHeaderSlaveIp = 290;   // "Slave IP Address"
inline constexpr int ReadHeaderPort = 291;
inline constexpr int ReadHeaderSlaveId = 292;
inline constexpr int ReadHeaderType = 293;
inline constexpr int ReadHeaderAddress = 294;
inline constexpr int ReadHeaderNPoint = 295;
inline constexpr int ReadHeaderPollTime = 296;
inline constexpr int ReadHeaderMaxError = 297;
inline constexpr int ReadHeaderPosition = 298;
inline constexpr int ReadHeaderStartBit = 299;
inline constexpr int ReadHeaderSwap = 858;
inline constexpr int ReadHeaderMnemonic = 300;

// Modbus access dialog: the write grid's column headers, in column order.
inline constexpr int WriteHeaderNumber = 301;   // "N"
inline constexpr int WriteHeaderEnable = 345;
inline constexpr int WriteHeaderSlaveIp = 302;  // "Slave IP Address"
inline constexpr int WriteHeaderPort = 303;
inline constexpr int WriteHeaderSlaveId = 304;
inline constexpr int WriteHeaderType = 305;
inline constexpr int WriteHeaderAddress = 306;
inline constexpr int WriteHeaderNPoint = 307;
inline constexpr int WriteHeaderUseFc1516 = 1800; // "Use FC 15/16"
inline constexpr int WriteHeaderPollTime = 308;
inline constexpr int WriteHeaderOnChange = 309;
inline constexpr int WriteHeaderOnCmd = 970;    // "On CMD"
inline constexpr int WriteHeaderMaxError = 310;
inline constexpr int WriteHeaderPosition = 311;
inline constexpr int WriteHeaderStartBit = 312;
inline constexpr int WriteHeaderSwap = 859;
inline constexpr int WriteHeaderMnemonic = 313;

// Modbus access tables: the checks of OK and their prefix. The read checks are
// "!! [Modbus Read] ...", the write checks the same texts with "[Modbus Write]".
inline constexpr int ModbusErrorRowPrefix = 314; // "Error row " + row + a check's text
inline constexpr int ReadSlaveIpInvalid = 315;  // "... must be a valid TCP IP Address (Ex. 192.168.1.125)"
inline constexpr int ReadPortOutOfRange = 316;  // "... between 0 and 65535"
inline constexpr int ReadSlaveIdOutOfRange = 317; // "... between 1 and 247"
inline constexpr int ReadTypeEmpty = 318;
inline constexpr int ReadAddressOutOfRange = 319; // "... between 0 and 65535"
inline constexpr int ReadNPointOutOfRange = 320; // "... NPoint must be between 1 and " + the limit
inline constexpr int ReadPollTimeOutOfRange = 321; // "... between 1 and 100000000"
inline constexpr int ReadMaxErrorOutOfRange = 322; // "... between 0 and 100000000"
inline constexpr int ReadPositionOutOfRange = 323; // "... Position must be between 0 and " + the last byte
inline constexpr int ReadBitEmpty = 324;        // "... Bit must be between 0 and 7": empty for a bit type
inline constexpr int ReadPastMemoryEnd = 325;   // "... Too many bytes to save starting from the Position indicate"
inline constexpr int WriteSlaveIpInvalid = 326;
inline constexpr int WritePortOutOfRange = 327;
inline constexpr int WriteSlaveIdOutOfRange = 328;
inline constexpr int WriteTypeEmpty = 329;
inline constexpr int WriteAddressOutOfRange = 330;
inline constexpr int WriteNPointOutOfRange = 331; // + the limit
inline constexpr int WritePollTimeOutOfRange = 332; // "... between 0 and 100000000"
inline constexpr int WriteMaxErrorOutOfRange = 333;
inline constexpr int WritePositionOutOfRange = 334; // + the last byte
inline constexpr int WriteBitEmpty = 335;
inline constexpr int WritePastMemoryEnd = 336;  // "... Too many bytes to read starting from the Position indicate"
inline constexpr int ModbusDeleteRowAsk = 337;  // "Are you sure to delete the Row number " + row

// Both table dialogs: pasting copied rows.
inline constexpr int RowAlreadyUsedAsk = 346;   // "Row Already used. Do you want to overwrite the values?"
inline constexpr int CopiedNotWholeRows = 347;  // "Error in the Copy values!!! Copy a valid row before Paste it"
inline constexpr int NothingCopied = 348;       // "Error!!! Copy a valid row before Paste it"

} // namespace Msg
