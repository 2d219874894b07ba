#pragma once
// Byte packing of the save blocks. Records are written field by field in little-endian order,
// so a file is the same on every host. Each record type describes its layout once, in a
// Transfer function template that both BlockWriter and BlockReader walk. Both work on bytes in
// memory; on a little-endian host a field, or a whole array of them, is one copy.
#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace zk {

class BlockWriter {
public:
    // Room for a whole file at once, so that writing one moves no bytes twice.
    void reserve(size_t size) {
        if (size > room_) grow(size);
    }

    template <std::integral T>
    void operator()(T value) {
        if constexpr (std::endian::native == std::endian::little) {
            append(&value, sizeof value);
        } else {
            auto bits = static_cast<std::make_unsigned_t<T>>(value);
            for (size_t i = 0; i < sizeof(T); ++i) {
                const auto byte = static_cast<uint8_t>(bits & 0xFF);
                append(&byte, 1);
                bits = static_cast<std::make_unsigned_t<T>>(uint64_t{bits} >> 8);
            }
        }
    }
    template <typename T, size_t N>
    void operator()(const std::array<T, N>& values) {
        if constexpr (std::is_integral_v<T> && std::endian::native == std::endian::little) {
            append(values.data(), sizeof values);
        } else {
            for (const T& value : values) (*this)(value);
        }
    }
    // Bytes another writer made, or a block kept as it was read.
    void operator()(std::span<const uint8_t> bytes) { append(bytes.data(), bytes.size()); }

    std::span<const uint8_t> bytes() const { return {bytes_.get(), used_}; }
    std::vector<uint8_t> take() const { return std::vector<uint8_t>(bytes_.get(), bytes_.get() + used_); }

private:
    // A field is one check and one copy: a file has tens of thousands of them.
    void append(const void* data, size_t size) {
        if (room_ - used_ < size) grow(std::max(2 * room_, used_ + size));
        std::memcpy(bytes_.get() + used_, data, size);
        used_ += size;
    }
    void grow(size_t room) {
        // Left uninitialised, as std::make_unique_for_overwrite leaves it (which the browser
        // build's libc++ 14 lacks): every byte below used_ is written before it is read.
        std::unique_ptr<uint8_t[]> larger(new uint8_t[room]);
        if (used_ > 0) std::memcpy(larger.get(), bytes_.get(), used_);
        bytes_ = std::move(larger);
        room_ = room;
    }

    std::unique_ptr<uint8_t[]> bytes_;
    size_t room_ = 0;
    size_t used_ = 0;
};

class BlockReader {
public:
    explicit BlockReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // Whether size more bytes are there. Every read below is of bytes the caller has made
    // sure of this way.
    bool has(size_t size) const { return bytes_.size() - pos_ >= size; }

    template <std::integral T>
    void operator()(T& value) {
        if constexpr (std::endian::native == std::endian::little) {
            take(&value, sizeof value);
        } else {
            std::make_unsigned_t<T> bits = 0;
            for (size_t i = 0; i < sizeof(T); ++i)
                bits =
                    static_cast<std::make_unsigned_t<T>>(bits | (std::make_unsigned_t<T>{bytes_[pos_ + i]} << (8 * i)));
            pos_ += sizeof(T);
            value = static_cast<T>(bits);
        }
    }
    template <typename T, size_t N>
    void operator()(std::array<T, N>& values) {
        if constexpr (std::is_integral_v<T> && std::endian::native == std::endian::little) {
            take(values.data(), sizeof values);
        } else {
            for (T& value : values) (*this)(value);
        }
    }
    // The next size bytes as they stand.
    std::span<const uint8_t> next(size_t size) {
        const auto bytes = bytes_.subspan(pos_, size);
        pos_ += size;
        return bytes;
    }

private:
    void take(void* data, size_t size) {
        std::memcpy(data, bytes_.data() + pos_, size);
        pos_ += size;
    }

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

// Hands the next `size` bytes to decode; when fewer are left, gives false and decode is
// never called, so nothing the caller owns has been touched.
template <typename Decode>
bool ReadBlock(BlockReader& reader, size_t size, Decode&& decode) {
    if (!reader.has(size)) return false;
    BlockReader block(reader.next(size));
    decode(block);
    return true;
}

}  // namespace zk
