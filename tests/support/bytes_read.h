#pragma once
// What this process has read from files so far, as the system counts it, to show that a file
// was refused unread.
#include <fstream>
#include <string>

namespace zk::testing {

// The bytes read so far, or -1 where the system does not tell (only Linux does).
inline long long BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

}  // namespace zk::testing
