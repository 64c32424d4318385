// File names of the File menu: joining drive, path and name, the format a
// name's extension selects, and the extensions Save adds or changes; and the
// same rules for names given on the command line, which keep their case.
// Pure.
#pragma once

#include <string>
#include <string_view>

namespace tg {

enum class FileFormat { Native, Lotus, PrintFile, Csv, Xlsx };

// Only the worksheet's own format holds formulas, colours and settings; the
// others keep what cells show.
inline bool holdsWholeSheet(FileFormat format) { return format == FileFormat::Native; }

// drive + path, a "\" when that is not empty and does not end in one, name.
// A path without a drive and without a leading "\" is left out: Path has
// made it the current directory already, so it is applied once.
std::string buildFullName(const std::string& drive, const std::string& path, const std::string& name);
// By the last characters, compared exactly: ".WKS", ".WK1", ".WK2" are
// Lotus, ".PRN" a print file, ".CSV" comma-separated values, ".XLSX" an
// Excel workbook (written, never read), anything else native.
FileFormat formatOfName(const std::string& fullName);
// A native name as Save writes it: ".TG1" appended unless it ends so.
std::string nativeSaveName(const std::string& fullName);
// The Lotus-File choice: a name not already Lotus has everything from the
// first "." of its last part (the file's own name, never a directory)
// replaced by ".WK1", and a name without "." there gets ".WK1".
std::string lotusSaveName(const std::string& fullName);
// A typed name that starts with a drive letter ("B:X.TG1").
bool hasDriveLetter(const std::string& name);
// A name whose last part has nothing before its extension (".TG1",
// "C:\DATA\.TG1"): what Save makes of an empty answer.
bool hasEmptyBaseName(const std::string& fullName);

// A name in capitals, as a prompt holds what is typed into it.
std::string capitalised(std::string_view name);
// A name given on the command line keeps its case on the disk, but selects
// its format, and gets its ".TG1", as the same name typed at a prompt
// would: "plant.wk1" is a Lotus worksheet, "plant.tg1" is saved as it is
// and "plant" as "plant.TG1".
FileFormat formatOfGivenName(std::string_view name);
std::string givenSaveName(std::string_view name);

}  // namespace tg
