/*
 * Moves blocks between memory and streams in one call each, judging a write by the stream's state
 * and a read by the bytes received.
 */
#include "world/save_block.h"

#include <istream>
#include <ostream>

namespace zk {

bool BlockWriter::writeTo(std::ostream& out) const {
    out.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
    return static_cast<bool>(out);
}

bool ReadExactly(std::istream& in, std::vector<uint8_t>& buffer, size_t size) {
    // After a short read the buffer still has the full size, with zeros past the bytes received.
    buffer.assign(size, 0);
    in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(size));
    return static_cast<size_t>(in.gcount()) == size;
}

}  // namespace zk
