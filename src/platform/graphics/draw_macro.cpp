#include "platform/graphics/draw_macro.h"

#include <cctype>
#include <vector>

#include "platform/failure.h"

namespace tg {

namespace {

constexpr int kLargestNumber = 32767;


struct Move {
  bool draw = true;
  bool relative = true;
  int dx = 0, dy = 0;  // the target itself when not relative
};

[[noreturn]] void badMacro(std::string_view macro) {
  throw Failure(failures::kIllegalCall, "bad graphics macro \"" + std::string(macro) + "\"");
}

class MacroReader {
 public:
  explicit MacroReader(std::string_view macro) : macro_(macro) {}

  std::vector<Move> moves() {
    std::vector<Move> moves;
    bool draw = true;
    for (skipBlanks(); pos_ < macro_.size(); skipBlanks()) {
      char command = static_cast<char>(std::toupper(static_cast<unsigned char>(macro_[pos_++])));
      if (command == 'B') {
        draw = false;
        continue;
      }
      Move move = command == 'M' ? position() : step(command);
      move.draw = draw;
      moves.push_back(move);
      draw = true;
    }
    if (!draw) badMacro(macro_);  // a B with no move after it
    return moves;
  }

 private:
  void skipBlanks() {
    while (pos_ < macro_.size() && (macro_[pos_] == ' ' || macro_[pos_] == ';')) ++pos_;
  }
  bool digitNext() const { return pos_ < macro_.size() && std::isdigit(static_cast<unsigned char>(macro_[pos_])); }

  int number() {
    if (!digitNext()) badMacro(macro_);
    int n = 0;
    while (digitNext()) {
      n = n * 10 + (macro_[pos_++] - '0');
      if (n > kLargestNumber) badMacro(macro_);
    }
    return n;
  }
  // An optional sign, then a number; whether a sign was there.
  int signedNumber(bool& hadSign) {
    hadSign = pos_ < macro_.size() && (macro_[pos_] == '+' || macro_[pos_] == '-');
    bool negative = hadSign && macro_[pos_++] == '-';
    int n = number();
    return negative ? -n : n;
  }

  Move step(char command) {
    skipBlanks();
    int n = digitNext() ? number() : 1;
    switch (command) {
      case 'U': return {true, true, 0, -n};
      case 'D': return {true, true, 0, n};
      case 'L': return {true, true, -n, 0};
      case 'R': return {true, true, n, 0};
      default: badMacro(macro_);
    }
  }

  Move position() {
    skipBlanks();
    bool relative = false, ignored = false;
    int x = signedNumber(relative);
    skipBlanks();
    if (pos_ >= macro_.size() || macro_[pos_++] != ',') badMacro(macro_);
    skipBlanks();
    int y = signedNumber(ignored);
    return {true, relative, x, y};
  }

  std::string_view macro_;
  std::size_t pos_ = 0;
};

}  // namespace

PixelPoint drawMacro(GraphicsScreen& screen, PixelPoint pen, std::string_view macro) {
  pen = {toScreenRange(pen.x), toScreenRange(pen.y)};
  for (const Move& move : MacroReader(macro).moves()) {
    PixelPoint to = move.relative ? PixelPoint{toScreenRange(pen.x + move.dx), toScreenRange(pen.y + move.dy)}
                                  : PixelPoint{move.dx, move.dy};
    if (move.draw) screen.drawLine(pen, to);
    pen = to;
  }
  return pen;
}

}  // namespace tg
