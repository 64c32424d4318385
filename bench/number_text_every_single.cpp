// The 7-digit number text over every one of the 2^32 single-precision bit
// patterns, a check run once rather than a timing: numberText must give the
// text of the general rounding (decimalText(v, 7)), and the value a formula
// cell keeps beside its text must be the very double textValue reads from
// that text, which must be strtod's. Minutes of work on six threads, so it
// runs only when asked for by name:
//
//   thermogrid_bench --benchmark_filter=EverySingle
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sheet/number_text.h"
#include "sheet/sheet.h"
#include "sheet/text_value.h"

namespace tg {
namespace {

constexpr unsigned kThreads = 6;  // the machine is shared

// The first disagreement of one bit pattern, or empty.
std::string disagreement(std::uint32_t bits) {
  const float v = std::bit_cast<float>(bits);
  if (!std::isfinite(v)) return {};
  const std::string fast = numberText(v);
  const std::string general = decimalText(v, 7);
  if (fast != general) return "numberText \"" + fast + "\", decimalText \"" + general + "\"";
  const FormulaCellText cell = formulaCellText(v);
  if (cell.text != padCellText(fast)) return "formulaCellText \"" + cell.text + "\"";
  const double read = textValue(cell.text);
  if (std::bit_cast<std::uint64_t>(read) != std::bit_cast<std::uint64_t>(cell.value))
    return "kept value differs from textValue of \"" + cell.text + "\"";
  if (std::bit_cast<std::uint64_t>(read) != std::bit_cast<std::uint64_t>(std::strtod(fast.c_str(), nullptr)))
    return "textValue differs from strtod on \"" + fast + "\"";
  return {};
}

void BM_NumberTextEverySingle(benchmark::State& state) {
  if (benchmark::GetBenchmarkFilter().find("EverySingle") == std::string::npos) {
    state.SkipWithError("minutes of work: run it with --benchmark_filter=EverySingle");
    return;
  }
  std::atomic<std::uint64_t> failures{0}, finite{0};
  std::mutex firstLock;
  std::string first;
  std::uint32_t firstBits = 0;
  for (auto _ : state) {
    // Thread t takes the patterns whose top bits are t mod kThreads, in
    // blocks of 2^24, so that every thread meets every exponent.
    auto work = [&](unsigned t) {
      std::uint64_t bad = 0, seen = 0;
      for (std::uint64_t block = t; block < 256; block += kThreads) {
        for (std::uint64_t low = 0; low < (std::uint64_t{1} << 24); ++low) {
          const auto bits = static_cast<std::uint32_t>(block << 24 | low);
          if (std::isfinite(std::bit_cast<float>(bits))) ++seen;
          std::string why = disagreement(bits);
          if (why.empty()) continue;
          if (bad++ == 0) {
            std::lock_guard<std::mutex> lock(firstLock);
            if (first.empty() || bits < firstBits) {
              first = std::move(why);
              firstBits = bits;
            }
          }
        }
      }
      failures += bad;
      finite += seen;
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < kThreads; ++t) threads.emplace_back(work, t);
    for (std::thread& thread : threads) thread.join();
  }
  state.counters["finite_singles"] = static_cast<double>(finite.load());
  state.counters["disagreements"] = static_cast<double>(failures.load());
  if (failures.load() != 0) {
    char where[16];
    std::snprintf(where, sizeof where, "0x%08x", firstBits);
    state.SkipWithError(("first disagreement at bits " + std::string(where) + ": " + first).c_str());
  }
}
BENCHMARK(BM_NumberTextEverySingle)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace tg
