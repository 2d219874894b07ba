#pragma once
#include <cstdint>

namespace zk {

class BlockReader;
class BlockWriter;

// The player's money. Every payment and income goes through add, which keeps it within
// 0..99999; callers check that the money suffices before they offer a purchase.
class Funds {
public:
    static constexpr int kLimit = 99999;
    static constexpr int kNewGame = 1000;

    void add(int delta);
    void set(int value) { value_ = value; }  // unclamped: a loaded or new game's value stands
    int get() const { return value_; }

    // The value as 4 little-endian bytes; read leaves the value alone when fewer bytes are left.
    void write(BlockWriter& out) const;
    bool read(BlockReader& in);

private:
    int32_t value_ = 0;
};

}  // namespace zk
