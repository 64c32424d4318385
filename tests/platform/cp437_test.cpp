#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tg {
namespace {

TEST(Cp437, EveryByteComesBackFromItsGlyph) {
  for (int byte = 1; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    auto back = unicodeToCp437(cp437ToUnicode(static_cast<std::uint8_t>(byte)));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, byte);
  }
}

// A glyph that is itself a control character would move the terminal's
// cursor instead of showing something.
TEST(Cp437, NoGlyphIsAControlCharacter) {
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    char32_t glyph = cp437ToUnicode(static_cast<std::uint8_t>(byte));
    EXPECT_GE(glyph, U' ');
    EXPECT_FALSE(glyph >= 0x7F && glyph < 0xA0);
  }
}

TEST(Cp437, KnownGlyphs) {
  struct Case {
    std::uint8_t byte;
    char32_t glyph;
  };
  const Case cases[] = {
      // the banner's double frame
      {0xC9, U'\u2554'},
      {0xCD, U'\u2550'},
      {0xBB, U'\u2557'},
      {0xBA, U'\u2551'},
      {0xC8, U'\u255A'},
      {0xBC, U'\u255D'},
      // single lines, blocks and shades
      {0xB3, U'\u2502'},
      {0xC4, U'\u2500'},
      {0xDA, U'\u250C'},
      {0xD9, U'\u2518'},
      {0xC5, U'\u253C'},
      {0xDB, U'\u2588'},
      {0xDF, U'\u2580'},
      {0xB0, U'\u2591'},
      {0xB2, U'\u2593'},
      // arrows and pictures of control codes
      {0x18, U'\u2191'},
      {0x19, U'\u2193'},
      {0x1A, U'\u2192'},
      {0x1B, U'\u2190'},
      {0x01, U'\u263A'},
      {0x7F, U'\u2302'},
      // letters and signs
      {'A', U'A'},
      {'~', U'~'},
      {0x80, U'\u00C7'},
      {0x81, U'\u00FC'},
      {0x9A, U'\u00DC'},
      {0xA5, U'\u00D1'},
      {0xE1, U'\u00DF'},
      {0xE3, U'\u03C0'},
      {0xE6, U'\u00B5'},
      {0xF1, U'\u00B1'},
      {0xF8, U'\u00B0'},
      {0xFD, U'\u00B2'},
      {0xFB, U'\u221A'},
      // blanks
      {0x00, U' '},
      {0x20, U' '},
      {0xFF, U'\u00A0'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.byte);
    EXPECT_EQ(cp437ToUnicode(c.byte), c.glyph);
  }
}

TEST(Cp437, ReverseLookup) {
  struct Case {
    char32_t glyph;
    std::optional<std::uint8_t> byte;
  };
  const Case cases[] = {
      {U' ', 0x20},               // never byte 0, whose blank it shares
      {U'\u00B0', 0xF8},          // degree sign
      {U'\u2554', 0xC9},          // box corner
      {U'\u20AC', std::nullopt},  // the euro came after the code page
      {U'\u03B2', std::nullopt},  // Greek beta: the page has only the sharp s
      {U'\0', std::nullopt},
      {U'\U0001F600', std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.glyph));
    EXPECT_EQ(unicodeToCp437(c.glyph), c.byte);
  }
}

// Text on its way between the sheet and the host (the batch run's
// arguments and output).
TEST(Cp437, BytesGoToUtf8AndComeBack) {
  std::string every;
  for (int byte = 1; byte < 256; ++byte) every.push_back(static_cast<char>(byte));
  const std::string utf8 = utf8AsShown(every);
  EXPECT_EQ(cp437FromUtf8(utf8), every);
  EXPECT_EQ(utf8AsShown("Total 5"), "Total 5");
  EXPECT_EQ(utf8AsShown("\x7F"), "\xE2\x8C\x82");  // a house, not a delete
  EXPECT_EQ(utf8AsShown("\xF8" "F"), "\xC2\xB0" "F");          // degrees
  EXPECT_EQ(utf8AsShown("\xC9\xCD"), "\xE2\x95\x94\xE2\x95\x90");  // the frame's corner and line
  // Control bytes never go raw: a terminal's title escape is an arrow and
  // a bullet, a line end a note and a circle, byte 0 a blank.
  EXPECT_EQ(utf8AsShown("\x1B]2;PWNED\x07"), "\xE2\x86\x90]2;PWNED\xE2\x80\xA2");
  EXPECT_EQ(utf8AsShown("\r\n"), "\xE2\x99\xAA\xE2\x97\x99");
  EXPECT_EQ(utf8AsShown(std::string(1, '\0')), " ");
  EXPECT_EQ(cp437FromUtf8("\xE2\x98\xBA"), "\x01");                 // a smiley is byte 1
}

TEST(Cp437, TextThatHasNoBytesIsRefused) {
  const char* refused[] = {
      "tab\there", "line\nend", "\x7F",    // control characters
      "\xE2\x82\xAC",                      // the euro sign
      "\xF0\x9F\x98\x80",                  // beyond the Basic Multilingual Plane
      "\xFF", "\xC2", "\x80", "\xC0\xB0",  // no UTF-8: a stray byte, cut short, overlong
      "\xED\xA0\x80",                      // a surrogate
      "\xF4\x90\x80\x80",                  // beyond U+10FFFF
  };
  for (const char* text : refused) {
    SCOPED_TRACE(::testing::PrintToString(std::string(text)));
    EXPECT_EQ(cp437FromUtf8(text), std::nullopt);
  }
  EXPECT_EQ(cp437FromUtf8(""), "");
}

// Another program's text: each character without a byte, and each byte
// that starts no character, becomes the replacement and is counted.
TEST(Cp437, TextFromOtherProgramsKeepsWhatItCanAndCountsTheRest) {
  struct Case {
    const char* utf8;
    const char* bytes;
    int withoutForm;
  } cases[] = {
      {"T \xC2\xB0" "F", "T \xF8" "F", 0},
      {"ft\xC2\xB3", "ft?", 1},              // a small 3 has no byte
      {"\xE2\x82\xAC" "5", "?5", 1},         // nor the euro sign
      {"\xF0\x9F\x98\x80!", "?!", 1},
      {"a\tb", "a?b", 1},                     // a tab is no glyph
      {"\xC2", "?", 1},                       // cut short
      {"\xFF\xFE", "??", 2},                  // stray bytes, one by one
      {"\xC0\xB0", "??", 2},                  // overlong
      {"", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.utf8)));
    const Cp437Text text = cp437FromUtf8Replacing(c.utf8, '?');
    EXPECT_EQ(text.bytes, c.bytes);
    EXPECT_EQ(text.withoutForm, c.withoutForm);
  }
}

// As the screen shows them: control bytes as their glyphs too.
TEST(Cp437, BytesAsShownHaveNoControlCharacters) {
  EXPECT_EQ(utf8AsShown("Total 5"), "Total 5");
  EXPECT_EQ(utf8AsShown("\x1B[2J"), "\xE2\x86\x90[2J");  // ESC as a left arrow
  EXPECT_EQ(utf8AsShown(std::string(1, '\0')), " ");
  EXPECT_EQ(utf8AsShown("\xF8"), "\xC2\xB0");
}

}  // namespace
}  // namespace tg
