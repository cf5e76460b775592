#pragma once
/// The 256 entries of the viridis and cividis colour maps, red, green, blue,
/// from the published tables of floats rounded to bytes.

#include <cstdint>

namespace vemlo {

extern const std::uint8_t kViridis[256][3];
extern const std::uint8_t kCividis[256][3];

}  // namespace vemlo
