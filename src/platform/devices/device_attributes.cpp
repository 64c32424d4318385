#include "platform/devices/device_attributes.h"

#include <algorithm>

namespace tg {

namespace {

constexpr std::string_view kAnswerStart = "\x1b[?";
constexpr int kSixelAttribute = 4;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<DeviceAttributes> findDeviceAttributes(std::string_view bytes) {
  for (std::size_t begin = bytes.find(kAnswerStart); begin != std::string_view::npos;
       begin = bytes.find(kAnswerStart, begin + 1)) {
    DeviceAttributes answer{begin, 0, false};
    int parameter = 0, value = 0;
    for (std::size_t i = begin + kAnswerStart.size(); i < bytes.size(); ++i) {
      char c = bytes[i];
      if (isDigit(c)) {
        value = std::min(value * 10 + (c - '0'), 10000);
        continue;
      }
      if (c != ';' && c != 'c') break;  // not an answer after all
      if (parameter > 0 && value == kSixelAttribute) answer.sixel = true;
      ++parameter;
      value = 0;
      if (c == 'c') {
        answer.end = i + 1;
        return answer;
      }
    }
  }
  return std::nullopt;
}

}  // namespace tg
