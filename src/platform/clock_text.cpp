#include "platform/clock_text.h"

#include <cstdio>

namespace tg {

namespace {

// `count` digits at `at` of `text`, or nothing.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (char c : text.substr(at, count)) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string dateText(const ClockReading& when) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", when.month % 100, when.day % 100, when.year % 10000);
  return buf;
}

std::string timeText(const ClockReading& when) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", when.hour % 100, when.minute % 100, when.second % 100);
  return buf;
}

std::optional<ClockReading> readDateAndTime(std::string_view date, std::string_view time) {
  if (date.size() != 10 || date[2] != '-' || date[5] != '-' || time.size() != 8 || time[2] != ':' ||
      time[5] != ':')
    return std::nullopt;
  auto month = digitsAt(date, 0, 2), day = digitsAt(date, 3, 2), year = digitsAt(date, 6, 4);
  auto hour = digitsAt(time, 0, 2), minute = digitsAt(time, 3, 2), second = digitsAt(time, 6, 2);
  if (!month || !day || !year || !hour || !minute || !second) return std::nullopt;
  return ClockReading{*year, *month, *day, *hour, *minute, *second};
}

}  // namespace tg
