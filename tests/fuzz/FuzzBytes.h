#pragma once
// The fuzzer's bytes read one value after another; past their end every
// byte reads as 0.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vemlo::fuzz {

struct Bytes {
    const std::uint8_t* data;
    std::size_t size;

    std::uint8_t next() {
        if (size == 0) return 0;
        --size;
        return *data++;
    }
    std::uint64_t bits(int bytes) {
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v = v << 8 | next();
        return v;
    }
    std::int32_t next32() {
        const auto v = static_cast<std::uint32_t>(bits(4));
        std::int32_t s;
        std::memcpy(&s, &v, sizeof s);
        return s;
    }
    /// Any double at all: NaN, infinite, huge, tiny.
    double anyDouble() {
        const std::uint64_t v = bits(8);
        double d;
        std::memcpy(&d, &v, sizeof d);
        return d;
    }
};

}  // namespace vemlo::fuzz
