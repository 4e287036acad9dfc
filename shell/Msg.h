#pragma once

// Named rows of the message table: every row the code shows, by name.
// Rows 0-1899 keep the family's numbering; our own blocks start at 2000.
#include "shell/MessagesFamily.h"
#include "shell/MessagesGrid.h"
#include "shell/MessagesImport.h"
#include "shell/MessagesMemory.h"
#include "shell/MessagesOther.h"
#include "shell/MessagesProbe.h"
