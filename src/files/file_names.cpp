#include "files/file_names.h"

namespace tg {

namespace {

bool endsWith(const std::string& s, const char* tail) {
  const std::string t(tail);
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// Where the last part of a full name (the file's own name) starts: after
// its last "\", "/" or drive colon.
std::size_t fileNameStart(const std::string& fullName) {
  const std::size_t separator = fullName.find_last_of("\\:/");
  return separator == std::string::npos ? 0 : separator + 1;
}

}  // namespace

std::string buildFullName(const std::string& drive, const std::string& path, const std::string& name) {
  // Path made its path the current directory; one that starts nowhere of
  // its own (no drive, no leading "\") is not put before a name again.
  const bool anchored =
      !drive.empty() || hasDriveLetter(path) || (!path.empty() && (path.front() == '\\' || path.front() == '/'));
  std::string t = drive + (anchored ? path : std::string());
  if (!t.empty() && t.back() != '\\') t += '\\';
  return t + name;
}

FileFormat formatOfName(const std::string& fullName) {
  if (endsWith(fullName, ".WKS") || endsWith(fullName, ".WK1") || endsWith(fullName, ".WK2"))
    return FileFormat::Lotus;
  if (endsWith(fullName, ".PRN")) return FileFormat::PrintFile;
  if (endsWith(fullName, ".CSV")) return FileFormat::Csv;
  if (endsWith(fullName, ".XLSX")) return FileFormat::Xlsx;
  return FileFormat::Native;
}

std::string nativeSaveName(const std::string& fullName) {
  return endsWith(fullName, ".TG1") ? fullName : fullName + ".TG1";
}

std::string lotusSaveName(const std::string& fullName) {
  if (formatOfName(fullName) == FileFormat::Lotus) return fullName;
  // A directory of the path keeps its dots ("C:\\DATA.OLD\\", "/home/j.smith").
  const std::size_t dot = fullName.find('.', fileNameStart(fullName));
  return (dot == std::string::npos ? fullName : fullName.substr(0, dot)) + ".WK1";
}

bool hasDriveLetter(const std::string& name) { return name.size() >= 2 && name[1] == ':'; }

bool hasEmptyBaseName(const std::string& fullName) {
  const std::size_t start = fileNameStart(fullName);
  return start >= fullName.size() || fullName[start] == '.';
}

std::string capitalised(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

FileFormat formatOfGivenName(std::string_view name) { return formatOfName(capitalised(name)); }

std::string givenSaveName(std::string_view name) {
  const std::string typed = capitalised(name);
  if (formatOfName(typed) != FileFormat::Native) return std::string(name);
  // Save only ever appends to a native name.
  return std::string(name) + nativeSaveName(typed).substr(typed.size());
}

}  // namespace tg
