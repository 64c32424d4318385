// Handmade Lotus records for reader tests and fuzz seeds: little-endian
// fields, cell bodies with format, column and row.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace tg::testing::lotus_bytes {

inline std::string u16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

inline std::string record(int opcode, const std::string& body) {
  return u16(opcode) + u16(static_cast<int>(body.size())) + body;
}
// A record whose length field says `length`, whatever the body holds.
inline std::string recordWithLength(int opcode, int length, const std::string& body) {
  return u16(opcode) + u16(length) + body;
}

inline std::string cellHead(int row, int col, int format = 0x7F) {
  return std::string(1, static_cast<char>(format)) + u16(col) + u16(row);
}

inline std::string f64(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  std::string out;
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
  return out;
}

inline std::string bof(int version = 0x0406) { return record(0x00, u16(version)); }
inline std::string eof() { return record(0x01, ""); }
inline std::string blank(int row, int col) { return record(0x0C, cellHead(row, col)); }
inline std::string integer(int row, int col, int value) {
  return record(0x0D, cellHead(row, col) + u16(value));
}
inline std::string number(int row, int col, double value) {
  return record(0x0E, cellHead(row, col) + f64(value));
}
// `text` includes its alignment prefix.
inline std::string label(int row, int col, const std::string& text) {
  return record(0x0F, cellHead(row, col) + text + std::string(1, '\0'));
}
inline std::string formula(int row, int col, double value, const std::string& code) {
  return record(0x10, cellHead(row, col) + f64(value) + u16(static_cast<int>(code.size())) + code);
}

}  // namespace tg::testing::lotus_bytes
