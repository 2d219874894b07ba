// Coverage for libFuzzer from code that GCC built with -fsanitize-coverage=trace-pc: GCC calls
// __sanitizer_cov_trace_pc at the start of every basic block, and this counts the edge from the
// block before into a byte array that libFuzzer scans after each run as extra counters.
// Blocks are told apart by their offset in the program, not by their address, so that where
// the system loads the program changes nothing a run learns.
#include <cstddef>
#include <cstdint>

namespace {

constexpr size_t kCounterBits = 16;

// Single-threaded like the game: the block traced last.
uintptr_t previousBlock = 0;

}  // namespace

extern "C" {

// Where the linker put the start of the program's image.
extern const char __executable_start;

__attribute__((section("__libfuzzer_extra_counters"), used)) uint8_t zkEdgeCounters[size_t{1} << kCounterBits];

__attribute__((no_sanitize_address, no_sanitize_undefined)) void __sanitizer_cov_trace_pc() {
    const uintptr_t here =
        reinterpret_cast<uintptr_t>(__builtin_return_address(0)) - reinterpret_cast<uintptr_t>(&__executable_start);
    const uintptr_t block = (here * 0x9E3779B97F4A7C15u) >> (64 - kCounterBits);
    ++zkEdgeCounters[block ^ previousBlock];
    previousBlock = block >> 1;  // so that A to B and B to A count apart
}

// Programs without libFuzzer (the tests of the checking build) still link the traced
// comparisons; libFuzzer's own hooks replace these where it is linked.
#define ZK_IGNORED_HOOK(name, type) \
    __attribute__((weak)) void name(type, type) {}
ZK_IGNORED_HOOK(__sanitizer_cov_trace_cmp1, uint8_t)
ZK_IGNORED_HOOK(__sanitizer_cov_trace_cmp2, uint16_t)
ZK_IGNORED_HOOK(__sanitizer_cov_trace_cmp4, uint32_t)
ZK_IGNORED_HOOK(__sanitizer_cov_trace_cmp8, uint64_t)
ZK_IGNORED_HOOK(__sanitizer_cov_trace_const_cmp1, uint8_t)
ZK_IGNORED_HOOK(__sanitizer_cov_trace_const_cmp2, uint16_t)
ZK_IGNORED_HOOK(__sanitizer_cov_trace_const_cmp4, uint32_t)
ZK_IGNORED_HOOK(__sanitizer_cov_trace_const_cmp8, uint64_t)
ZK_IGNORED_HOOK(__sanitizer_cov_trace_cmpf, float)
ZK_IGNORED_HOOK(__sanitizer_cov_trace_cmpd, double)
#undef ZK_IGNORED_HOOK
__attribute__((weak)) void __sanitizer_cov_trace_switch(uint64_t, void*) {}

}  // extern "C"
