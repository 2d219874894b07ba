#include "platform/os/console.h"

namespace zk {

// Every program keeps the terminal it was started from.
void ConnectConsole() {}

}  // namespace zk
