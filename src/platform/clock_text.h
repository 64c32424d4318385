// The clock's readings as the program shows and stores them: the date as
// month-day-year ("03-15-1991") and the time of day ("14:05:09").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace tg {

std::string dateText(const ClockReading& when);
std::string timeText(const ClockReading& when);
// A date and a time in those forms read back; nothing when either is not
// of that form.
std::optional<ClockReading> readDateAndTime(std::string_view date, std::string_view time);

}  // namespace tg
