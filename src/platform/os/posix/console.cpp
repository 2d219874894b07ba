#include "platform/os/console.h"

#include <cstdio>

namespace zk {

// Every program keeps the terminal it was started from.
void ConnectConsole() {}

void TellWhyTheGameCannotStart(const std::string& why) { std::fprintf(stderr, "zarukmoa: %s\n", why.c_str()); }

}  // namespace zk
