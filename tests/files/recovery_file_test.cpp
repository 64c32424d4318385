#include "files/recovery_file.h"

#include <gtest/gtest.h>

#include "files/native_file.h"
#include "support/settings_records.h"

namespace tg {
namespace {

using testing::SettingsRecords;

Sheet sheetWithCells() {
  Sheet sheet;
  clearSheet(sheet);
  sheet.text(3, 1) = "      1000";
  sheet.formula(4, 1) = "+B3*2";
  sheet.text(4, 1) = "      2000";
  return sheet;
}

TEST(RecoveryFile, IsTheNativeFileWithTheSheetsNameAndTimeOnItsFirstLine) {
  const Sheet sheet = sheetWithCells();
  const SheetView view{4, 1, 0, 0};
  SettingsRecords records;
  records.print.printTitle = "HEAT BALANCE";
  records.recalcOrder = 3;
  const RecoveryHeader header{"C:\\PLANT.TG1", {2027, 3, 1, 14, 5, 9}};
  const std::string bytes = formatRecoveryFile(sheet, view, records.settings, header);
  const std::string native = formatNativeWorksheet(sheet, view, records.settings);
  const std::string firstLine = "THERMOGRID, 1.1 ,RECOVERY,03-01-2027,14:05:09,C:\\PLANT.TG1\r\n";
  EXPECT_EQ(bytes, firstLine + native.substr(native.find("\r\n") + 2));

  // Read as any saved sheet is read, with its settings.
  Sheet read;
  clearSheet(read);
  SheetView readView;
  SettingsRecords readRecords;
  EXPECT_TRUE(parseNativeWorksheet(bytes, read, readView, readRecords.settings).complete());
  EXPECT_EQ(formatNativeWorksheet(read, readView, readRecords.settings), native);
  EXPECT_EQ(readRecords.print.printTitle, "HEAT BALANCE");

  const std::optional<RecoveryHeader> back = readRecoveryHeader(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->fileName, "C:\\PLANT.TG1");
  EXPECT_EQ(back->changed.year, 2027);
  EXPECT_EQ(back->changed.minute, 5);
  EXPECT_EQ(back->changed.second, 9);
}

TEST(RecoveryFile, NamesOfEveryKindComeBack) {
  SettingsRecords none;
  for (const char* name : {"", "C:\\A,B\\X.TG1", "/home/j.smith/plant, v2.tg1", "NAME WITH  BLANKS "}) {
    SCOPED_TRACE(name);
    const std::string bytes = formatRecoveryFile(sheetWithCells(), {}, none.settings, {name, {1991, 3, 15, 9, 0, 0}});
    const std::optional<RecoveryHeader> back = readRecoveryHeader(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->fileName, name);
  }
  // A line end in a name cannot break the file's lines.
  const std::string bytes = formatRecoveryFile(sheetWithCells(), {}, none.settings, {"A\r\nB", {1991, 3, 15, 9, 0, 0}});
  EXPECT_EQ(readRecoveryHeader(bytes)->fileName, "A  B");
}

TEST(RecoveryFile, OtherFirstLinesAreNoRecoveryFile) {
  for (const char* bytes : {
           "", "THERMOGRID, 1.1 \r\n 0 , 0 , 0 , 0 \r\n",                     // a saved sheet
           "THERMOGRID, 1.1 ,RECOVERY,\r\n",                                   // cut short
           "THERMOGRID, 1.1 ,RECOVERY,3-1-2027,14:05:09,X\r\n",                // a date of another form
           "THERMOGRID, 1.1 ,RECOVERY,03-01-2027,14:05,X\r\n",                 // a time of another form
           "THERMOGRID, 1.1 ,RECOVERY,03-01-2027 14:05:09 X\r\n",              // no commas
           "OTHER, 1.1 ,RECOVERY,03-01-2027,14:05:09,X\r\n",                   // another program's
       }) {
    SCOPED_TRACE(bytes);
    EXPECT_FALSE(readRecoveryHeader(bytes));
  }
}

}  // namespace
}  // namespace tg
