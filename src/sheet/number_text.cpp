#include "sheet/number_text.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "sheet/decimal_rounding.h"
#include "sheet/exact_powers.h"
#include "sheet/sheet.h"
#include "sheet/text_value.h"

namespace tg {

namespace {

// A number text is built in place: one is made for every formula result.
class TextBuffer {
 public:
  void push(char c) { data_[size_++] = c; }
  void append(std::string_view s) {
    for (char c : s) push(c);
  }
  void fill(int count, char c) {
    for (int i = 0; i < count; ++i) push(c);
  }
  std::string_view view() const { return {data_.data(), size_}; }

 private:
  // A sign, 40 digits, a point and 40 zeros at most, or the E form. Left
  // unset: only what is pushed is read.
  std::array<char, 96> data_;
  std::size_t size_ = 0;
};

// `digits` are the significant digits without trailing zeros, `leadExponent`
// the decimal exponent of the first one. Fixed form while the value fits in
// `maxDigits` digits, otherwise the E form.
void layoutNumberText(bool negative, std::string_view digits, int leadExponent, int maxDigits, TextBuffer& text) {
  text.push(negative ? '-' : ' ');
  const int n = static_cast<int>(digits.size());
  const int e = leadExponent - (n - 1);  // exponent of the last kept digit
  if (e >= -maxDigits && e + n <= maxDigits) {
    const int integerDigits = e + n;
    if (integerDigits > 0) {
      const int whole = integerDigits < n ? integerDigits : n;
      text.append(digits.substr(0, static_cast<std::size_t>(whole)));
      text.fill(integerDigits - whole, '0');
      if (n > integerDigits) {
        text.push('.');
        text.append(digits.substr(static_cast<std::size_t>(integerDigits)));
      }
    } else {
      text.push('.');
      text.fill(-integerDigits, '0');
      text.append(digits);
    }
    return;
  }
  text.append(digits.substr(0, 1));
  if (n > 1) {
    text.push('.');
    text.append(digits.substr(1));
  }
  const int exponentSize = std::abs(leadExponent);
  text.push('E');
  text.push(leadExponent < 0 ? '-' : '+');
  if (exponentSize >= 100) text.push(static_cast<char>('0' + exponentSize / 100));
  text.push(static_cast<char>('0' + exponentSize / 10 % 10));
  text.push(static_cast<char>('0' + exponentSize % 10));
}

// ---- Seven digits of a single without the general rounding

constexpr int kSingleDigits = 7;

struct SevenDigits {
  std::uint32_t digits = 0;  // the significant digits, trailing zeros dropped
  int count = 0;
  int leadExponent = 0;      // the decimal exponent of the first digit
};

// The magnitude (a single's, above 0) rounded to seven significant digits,
// halves up, when a double's arithmetic decides it for certain: the scaled
// magnitude is within 2^-30 of the exact one, so only a fraction that close
// to one half is left to the general rounding (decimal_rounding.h).
std::optional<SevenDigits> sevenDigits(double magnitude) {
  // floor(log10) from the binary exponent (magnitude is 2^binaryExponent
  // times 1.x), then put right by the scaling.
  const int binaryExponent = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1023;
  int lead = (binaryExponent * 78913) >> 18;
  double scaled = 0;
  for (int tries = 0;; ++tries) {
    const int power = kSingleDigits - 1 - lead;
    if (power < -kExactPowers || power > kExactPowers || tries == 3) return std::nullopt;
    scaled = scaledByPowerOfTen(magnitude, power);
    if (scaled >= 1e7) {
      ++lead;
    } else if (scaled < 1e6) {
      --lead;
    } else {
      break;
    }
  }
  // Below 10^7, so the whole part is an integer's.
  const double whole = static_cast<double>(static_cast<std::uint32_t>(scaled));
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) < 1e-6) return std::nullopt;
  SevenDigits r;
  r.digits = static_cast<std::uint32_t>(whole) + (fraction > 0.5 ? 1 : 0);
  r.leadExponent = lead;
  if (r.digits == 10000000) {  // 9999999.5 and up: one digit up
    r.digits = 1000000;
    ++r.leadExponent;
  }
  r.count = kSingleDigits;
  while (r.count > 1 && r.digits % 10 == 0) {
    r.digits /= 10;
    --r.count;
  }
  return r;
}

// The number the digits stand for, as textValue reads their text: the
// decimal rounded once to a double, exactly what the division or product
// of two exact doubles gives; nothing when 10^exponent is no exact double.
std::optional<double> valueOfDigits(const SevenDigits& r, bool negative) {
  const int lastExponent = r.leadExponent - (r.count - 1);
  if (lastExponent < -kExactPowers || lastExponent > kExactPowers) return std::nullopt;
  const double magnitude = scaledByPowerOfTen(static_cast<double>(r.digits), lastExponent);
  return negative ? -magnitude : magnitude;
}

// The digits of r as text.
std::string_view digitText(const SevenDigits& r, std::array<char, kSingleDigits>& buffer) {
  std::uint32_t n = r.digits;
  for (int i = r.count - 1; i >= 0; --i) {
    buffer[static_cast<std::size_t>(i)] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  return {buffer.data(), static_cast<std::size_t>(r.count)};
}

void generalText(double value, int digits, TextBuffer& text) {
  if (value == 0) {
    text.append(" 0");
    return;
  }
  RoundedDigits r = roundToSignificant(std::fabs(value), digits);
  while (r.count > 1 && r.digit[static_cast<std::size_t>(r.count - 1)] == '0') --r.count;
  layoutNumberText(value < 0, r.digits(), r.leadExponent, digits, text);
}

// numberText into `text`; the value its text reads as when the digits gave
// it on the way.
std::optional<double> singleText(float value, TextBuffer& text) {
  const double magnitude = std::fabs(static_cast<double>(value));
  if (magnitude != 0) {
    if (const std::optional<SevenDigits> r = sevenDigits(magnitude)) {
      std::array<char, kSingleDigits> buffer{};
      layoutNumberText(value < 0, digitText(*r, buffer), r->leadExponent, kSingleDigits, text);
      return valueOfDigits(*r, value < 0);
    }
  }
  generalText(value, kSingleDigits, text);
  return std::nullopt;
}

}  // namespace

std::string decimalText(double value, int digits) {
  TextBuffer text;
  generalText(value, digits, text);
  return std::string(text.view());
}

std::string numberText(float value) {
  if (!std::isfinite(value)) return "ERROR";  // the engine never stores one; make it visible if it did
  TextBuffer text;
  singleText(value, text);
  return std::string(text.view());
}

FormulaCellText formulaCellText(float value) {
  if (!std::isfinite(value)) return {padCellText("ERROR"), 0};
  TextBuffer text;
  const std::optional<double> read = singleText(value, text);
  const std::string_view number = text.view();
  FormulaCellText result;
  if (number.size() < 10) result.text.assign(10 - number.size(), ' ');
  result.text.append(number);
  result.value = read ? *read : textValue(result.text);
  return result;
}

std::string integerText(long value) {
  unsigned long magnitude =
      value < 0 ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  std::string text(1, value < 0 ? '-' : ' ');
  return text.append(std::to_string(magnitude));
}

}  // namespace tg
