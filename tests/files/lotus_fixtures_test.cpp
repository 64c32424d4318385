// Worksheets written by other programs, read in place from the shared
// fixtures. Each cell the reader stores is checked against a plain walk of
// the file's records, and a few cells against what the files are known to
// hold.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "files/lotus_reader.h"
#include "files/sheet_text.h"
#include "platform/failure.h"
#include "sheet/text_value.h"

namespace tg {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(TG_SHARED_DIR) / "fixtures" / "lotus";

const char* const kWorksheets[] = {
    "crlfq9.wk1", "crlfq9.wks",   "crlfr9.wk1",      "crlfw4_2.wks",     "ksbase.wk1",   "peyneval.wk1",
    "pf.wk1",     "pfvalues.wk1", "spat-sym-us.wk1", "testlotus123.wks", "write_l1.wks", "write_l2.wk1",
};
const char* const kOtherFormats[] = {"crlfq9.wk4", "crlfw4_3.wks", "peytrend.wk3", "write_l3.wk3"};

std::string upperName(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// What a cell of the file holds: an INTEGER or NUMBER value, or a label.
struct Expected {
  bool isLabel = false;
  double value = 0;
  std::string label;
};

int u16(const std::string& b, std::size_t at) {
  return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

std::map<std::pair<int, int>, Expected> cellsOf(const std::string& b) {
  std::map<std::pair<int, int>, Expected> cells;
  for (std::size_t at = 0; at + 4 <= b.size();) {
    int opcode = u16(b, at), length = u16(b, at + 2);
    std::string body = b.substr(at + 4, static_cast<std::size_t>(length));
    at += 4 + static_cast<std::size_t>(length);
    if (opcode == 1) break;
    if (opcode < 13 || opcode > 15) continue;
    int col = static_cast<std::int16_t>(u16(body, 1)), row = static_cast<std::int16_t>(u16(body, 3));
    if (row < 0 || row > kMaxRow || col < 0 || col > kMaxCol) continue;
    Expected e;
    if (opcode == 13) e.value = static_cast<std::int16_t>(u16(body, 5));
    if (opcode == 14) std::memcpy(&e.value, body.data() + 5, 8);
    if (opcode == 15) {
      e.isLabel = true;
      e.label = body.substr(6, body.size() - 7);
    }
    cells[{row, col}] = e;
  }
  return cells;
}

class LotusFixtures : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::is_directory(kFixtures)) GTEST_SKIP() << "no shared fixtures at " << kFixtures;
  }
  // Read through the file service, with the fixtures as drive L: and the
  // name in capitals as the prompt gives it.
  LotusRead retrieve(const std::string& dir, const std::string& name, Sheet& sheet) {
    FileService files(std::make_unique<PosixFileSystem>(), {{'L', dir}});
    return readLotusWorksheet(files, "L:\\" + upperName(name), sheet, kMaxRow, kMaxCol);
  }
  static std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(LotusFixtures, EveryWorksheetLoadsWithTheCellsItHolds) {
  for (const char* name : kWorksheets) {
    SCOPED_TRACE(name);
    Sheet s;
    LotusRead read = LotusRead::Refused;
    ASSERT_NO_THROW(read = retrieve(kFixtures.string(), name, s));
    EXPECT_EQ(read, LotusRead::Loaded);
    const auto expected = cellsOf(bytesOf(kFixtures / name));
    ASSERT_FALSE(expected.empty());
    for (int r = 0; r <= kMaxRow; ++r) {
      for (int c = 0; c <= kMaxCol; ++c) {
        const std::string& text = s.text(r, c);
        auto it = expected.find({r, c});
        if (it == expected.end()) {
          EXPECT_EQ(text, "") << "cell " << r << "," << c;
          continue;
        }
        const Expected& e = it->second;
        if (e.isLabel) {
          EXPECT_EQ(text, lineSafeText(e.label)) << "cell " << r << "," << c;
        } else if (std::isfinite(e.value)) {
          EXPECT_NEAR(textValue(text), e.value, std::fabs(e.value) * 1e-15)
              << "cell " << r << "," << c << " " << text;
        } else {
          EXPECT_EQ(textValue(text), 0) << "cell " << r << "," << c << " " << text;
        }
      }
    }
  }
}

TEST_F(LotusFixtures, KnownCellsOfTheFiles) {
  struct Case {
    const char* file;
    int row, col;
    std::string text;
  } cases[] = {
      {"write_l1.wks", 2, 3, " .3"},     // 0.30000000000000004 to 16 digits
      {"write_l1.wks", 2, 2, " 41689"},  // a date-format NUMBER
      {"write_l2.wk1", 1, 3, "sheetjs"},
      {"crlfq9.wks", 1, 1, "abc  def"},      // CR LF inside a label
      {"crlfr9.wk1", 1, 1, ""},              // a formula with a string result
      {"ksbase.wk1", 35, 6, kInfinityText},  // a NUMBER holding infinity
      {"testlotus123.wks", 0, 0, "X"},
      {"testlotus123.wks", 10, 1, " 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.row) + "," + std::to_string(c.col));
    Sheet s;
    ASSERT_EQ(retrieve(kFixtures.string(), c.file, s), LotusRead::Loaded);
    EXPECT_EQ(s.text(c.row, c.col), c.text);
  }
}

TEST_F(LotusFixtures, OtherFormatsAreRefused) {
  for (const char* name : kOtherFormats) {
    SCOPED_TRACE(name);
    Sheet s;
    LotusRead read = LotusRead::Loaded;
    ASSERT_NO_THROW(read = retrieve((kFixtures / "other-versions").string(), name, s));
    EXPECT_EQ(read, LotusRead::Refused);
  }
}

}  // namespace
}  // namespace tg
