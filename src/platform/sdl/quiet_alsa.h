#pragma once

namespace zk {

// While one lives, the ALSA library keeps its error lines to itself. SDL probes ALSA for a
// sound device at every start, and on a machine without a sound card the library prints a
// screenful of errors about cards it cannot find; the game says once, in its own words,
// that it plays without sound. Outside the probing ALSA reports as it always does.
class QuietAlsa {
public:
    QuietAlsa();
    ~QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
};

}  // namespace zk
