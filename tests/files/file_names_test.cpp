#include "files/file_names.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(FileNames, BuildFullNameJoinsWithOneBackslash) {
  struct Case {
    const char *drive, *path, *name, *full;
  } cases[] = {
      {"", "", "X.TG1", "X.TG1"},
      {"A:\\", "", "X.TG1", "A:\\X.TG1"},
      {"A:\\", "DATA", "X.TG1", "A:\\DATA\\X.TG1"},
      {"A:\\", "DATA\\", "X.TG1", "A:\\DATA\\X.TG1"},
      // Path made a relative path the current directory: not applied twice.
      {"", "DATA", "X", "X"},
      {"", "DATA", "", ""},
      {"", "\\DATA", "X", "\\DATA\\X"},
      {"", "B:\\DATA", "X", "B:\\DATA\\X"},
      {"B:\\", "", "", "B:\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    EXPECT_EQ(buildFullName(c.drive, c.path, c.name), c.full);
  }
}

TEST(FileNames, TheLastFourCharactersChooseTheFormat) {
  struct Case {
    const char* name;
    FileFormat format;
  } cases[] = {
      {"A.WKS", FileFormat::Lotus},       {"A.WK1", FileFormat::Lotus},  {"A.WK2", FileFormat::Lotus},
      {"A.PRN", FileFormat::PrintFile},   {"A.TG1", FileFormat::Native}, {"A.WK3", FileFormat::Native},
      {"a.wk1", FileFormat::Native},      {"WK1", FileFormat::Native},   {"", FileFormat::Native},
      {"DIR.WK1\\A", FileFormat::Native},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formatOfName(c.name), c.format);
  }
}

TEST(FileNames, SaveAppendsTg1UnlessThere) {
  EXPECT_EQ(nativeSaveName("X"), "X.TG1");
  EXPECT_EQ(nativeSaveName("X.TG1"), "X.TG1");
  EXPECT_EQ(nativeSaveName("X.TXT"), "X.TXT.TG1");
  EXPECT_EQ(nativeSaveName("A:\\DATA\\"), "A:\\DATA\\.TG1");
}

TEST(FileNames, LotusFileChangesOnlyTheExtensionOfTheFileName) {
  struct Case {
    const char *name, *lotus;
  } cases[] = {
      {"SHEET.TG1", "SHEET.WK1"},
      {"SHEET.A.B", "SHEET.WK1"},  // from the name's first "."
      {"SHEET", "SHEET.WK1"},
      // The directories of the path keep their dots.
      {"C:\\DATA.OLD\\SHEET.TG1", "C:\\DATA.OLD\\SHEET.WK1"},
      {"W.DOTS/SUB/A.TG1", "W.DOTS/SUB/A.WK1"},
      {"/home/j.smith/.config/PLANT", "/home/j.smith/.config/PLANT.WK1"},
      {"C:\\J.SMITH\\PLANT", "C:\\J.SMITH\\PLANT.WK1"},
      {"B:X.TG1", "B:X.WK1"},
      {"SHEET.WKS", "SHEET.WKS"},
      {"SHEET.WK2", "SHEET.WK2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lotusSaveName(c.name), c.lotus);
  }
}

TEST(FileNames, DriveLetterIsTheSecondCharacterColon) {
  EXPECT_TRUE(hasDriveLetter("B:X.TG1"));
  EXPECT_TRUE(hasDriveLetter("B:"));
  EXPECT_FALSE(hasDriveLetter("X.TG1"));
  EXPECT_FALSE(hasDriveLetter("B"));
}

TEST(FileNames, AGivenNameKeepsItsCaseButChoosesAsTypedInCapitals) {
  const struct {
    const char* given;
    FileFormat format;
    const char* saved;
  } cases[] = {
      {"plant.tg1", FileFormat::Native, "plant.tg1"},
      {"plant", FileFormat::Native, "plant.TG1"},
      {"plant.txt", FileFormat::Native, "plant.txt.TG1"},
      {"Plant.Wk1", FileFormat::Lotus, "Plant.Wk1"},
      {"plant.wks", FileFormat::Lotus, "plant.wks"},
      {"/data/Plant.prn", FileFormat::PrintFile, "/data/Plant.prn"},
      {"PLANT.TG1", FileFormat::Native, "PLANT.TG1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    EXPECT_EQ(formatOfGivenName(c.given), c.format);
    EXPECT_EQ(givenSaveName(c.given), c.saved);
  }
  EXPECT_EQ(capitalised("c:\\data\\plant-1.tg1"), "C:\\DATA\\PLANT-1.TG1");
}

}  // namespace
}  // namespace tg
