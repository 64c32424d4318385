#include "files/recovery_file.h"

#include "files/native_file.h"
#include "files/sheet_text.h"
#include "platform/clock_text.h"

namespace tg {

namespace {

constexpr std::string_view kMark = ",RECOVERY,";

}  // namespace

std::string formatRecoveryFile(const Sheet& sheet, const SheetView& view, const SheetSettings& settings,
                               const RecoveryHeader& header) {
  std::string bytes = formatNativeWorksheet(sheet, view, settings);
  const std::string note = std::string(kMark) + dateText(header.changed) + "," + timeText(header.changed) + "," +
                           lineSafeText(header.fileName);
  bytes.insert(bytes.find("\r\n"), note);
  return bytes;
}

std::optional<RecoveryHeader> readRecoveryHeader(std::string_view bytes) {
  std::string_view line = bytes.substr(0, bytes.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (!line.starts_with("THERMOGRID,")) return std::nullopt;
  const std::size_t mark = line.find(kMark);
  if (mark == std::string_view::npos) return std::nullopt;
  std::string_view rest = line.substr(mark + kMark.size());
  // Date and time have fixed lengths; the name is all that follows them.
  constexpr std::size_t kDate = 10, kTime = 8;
  if (rest.size() < kDate + kTime + 2 || rest[kDate] != ',' || rest[kDate + 1 + kTime] != ',') return std::nullopt;
  const auto changed = readDateAndTime(rest.substr(0, kDate), rest.substr(kDate + 1, kTime));
  if (!changed) return std::nullopt;
  return RecoveryHeader{std::string(rest.substr(kDate + kTime + 2)), *changed};
}

}  // namespace tg
