#pragma once
// Byte packing of the save blocks. Records are written field by field in little-endian order,
// so a file is the same on every host. Each record type describes its layout once, in a
// Transfer function template that both BlockWriter and BlockReader walk.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <type_traits>
#include <vector>

namespace zk {

class BlockWriter {
public:
    template <std::integral T>
    void operator()(T value) {
        auto bits = static_cast<std::make_unsigned_t<T>>(value);
        for (size_t i = 0; i < sizeof(T); ++i) {
            bytes_.push_back(static_cast<uint8_t>(bits & 0xFF));
            bits = static_cast<std::make_unsigned_t<T>>(uint64_t{bits} >> 8);
        }
    }
    template <typename T, size_t N>
    void operator()(const std::array<T, N>& values) {
        for (const T& value : values) (*this)(value);
    }

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    bool writeTo(std::ostream& out) const;

private:
    std::vector<uint8_t> bytes_;
};

class BlockReader {
public:
    explicit BlockReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // The caller has checked that the block is complete, so every field is there.
    template <std::integral T>
    void operator()(T& value) {
        std::make_unsigned_t<T> bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i) {
            bits = static_cast<std::make_unsigned_t<T>>(bits | (std::make_unsigned_t<T>{bytes_[pos_ + i]} << (8 * i)));
        }
        pos_ += sizeof(T);
        value = static_cast<T>(bits);
    }
    template <typename T, size_t N>
    void operator()(std::array<T, N>& values) {
        for (T& value : values) (*this)(value);
    }

private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

// Reads exactly `size` bytes; false when the stream ends early or fails.
bool ReadExactly(std::istream& in, std::vector<uint8_t>& buffer, size_t size);

// Reads a block of `size` bytes and hands it to decode; a short or unreadable stream gives
// false and decode is never called, so nothing the caller owns has been touched.
template <typename Decode>
bool ReadBlock(std::istream& in, size_t size, Decode&& decode) {
    std::vector<uint8_t> buffer;
    if (!ReadExactly(in, buffer, size)) return false;
    BlockReader reader(buffer);
    decode(reader);
    return true;
}

}  // namespace zk
