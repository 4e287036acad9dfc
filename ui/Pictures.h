#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the program's buttons and the maker's logo, drawn here with
// QPainter so that the program carries no picture files of its own.
namespace Pictures {

QIcon info();          // Btn_Info: a circled "i"
QIcon options();       // Btn_Opz: a gear wheel
QIcon close();         // Btn_Close: a power sign
QIcon newConfiguration();           // Btn_New: a sheet with a plus
QIcon open();          // Btn_Open: a folder
QIcon communication(); // Btn_Prm_Gen: two linked stations
QIcon knxTable();     // Btn_KNX_Access: a table with a bus line
QIcon modbusTable();  // Btn_ModM_SetAccess: a table with two arrows
QIcon update();        // Btn_CreateBin: an arrow into a device
QIcon MemoryMap();     // Btn_MemoryMap: a block of bytes, some in use, one in conflict
QIcon ok();            // dialog OK buttons: a tick
QIcon cancel();        // dialog Cancel buttons: a cross

// The maker's logo of the About dialog, size x size pixels.
QPixmap logo(int size);

} // namespace Pictures
