#pragma once
// Shared by the program's resource script and the code that runs its dialogs.
#define ZK_NAME_FIELD 100
