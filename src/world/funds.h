#pragma once
#include <cstdint>
#include <iosfwd>

namespace zk {

// The player's money. Every payment and income goes through add, which keeps it within
// 0..99999; callers check that the money suffices before they offer a purchase.
class Funds {
public:
    static constexpr int kLimit = 99999;
    static constexpr int kNewGame = 1000;

    void add(int delta);
    void set(int value) { value_ = value; }  // unclamped: a loaded or new game's value stands
    int get() const { return value_; }

    // The value as 4 little-endian bytes; read leaves the value alone on a short stream.
    bool write(std::ostream& out) const;
    bool read(std::istream& in);

private:
    int32_t value_ = 0;
};

}  // namespace zk
