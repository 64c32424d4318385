// The terminal's answer to the primary device-attributes query, which
// tells whether it shows sixel pictures. Pure: the terminal backend sends
// the query, collects what comes back for a short while and asks here.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace tg {

inline constexpr std::string_view kDeviceAttributesQuery = "\x1b[c";

// The answer is "ESC [ ? class ; attribute ; ... c"; attribute 4 (after
// the class, which is a terminal family, not an attribute) is sixel
// graphics. Bytes around the answer are keys typed meanwhile.
struct DeviceAttributes {
  std::size_t begin = 0, end = 0;  // where the answer lies in the bytes
  bool sixel = false;
};

// The first complete answer in `bytes`; nothing while none has arrived.
std::optional<DeviceAttributes> findDeviceAttributes(std::string_view bytes);

}  // namespace tg
