// A target whose only input of note overflows a signed integer: scripts/fuzz-ci.sh feeds it that
// input and checks that UndefinedBehaviorSanitizer stopped the run and libFuzzer kept the input,
// as it must for a finding in any real target.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= 4 && std::memcmp(data, "UB!", 3) == 0) {
        volatile int largest = INT_MAX;
        const int sum = largest + data[3];
        return sum == 0 ? 1 : 0;
    }
    return 0;
}
