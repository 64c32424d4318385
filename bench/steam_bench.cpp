// The steam property routine: one evaluation of the fundamental equation,
// and one call of each mode over a spread of states, with the evaluations
// each call needed ("evaluations" is the mean per call). A call should cost
// no more than about 1.5 x its evaluations x one evaluation.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engineering/steam_equation.h"
#include "engineering/steam_properties.h"
#include "engineering/steam_test_support.h"

namespace tg {
namespace {

const char* const kModes[] = {"TSAT", "PSAT",  "TSATV", "PSATV", "TSATL", "PSATL", "PT", "PH", "PS",
                              "PV",   "HSATL", "TH",    "TS",    "TV",    "HS",    "HV", "SV"};

// States on a (P, T) grid from 1 to 4000 psia and 50 to 1450 F, and wet
// states at a few temperatures: vapour, liquid, supercritical and wet.
std::vector<SteamState> spreadOfStates() {
  std::vector<SteamState> states;
  for (float p : {1.0f, 14.696f, 100.0f, 500.0f, 1000.0f, 2000.0f, 3000.0f, 4000.0f}) {
    for (float t = 50; t < 1500; t += 50) {
      SteamState s = steam_test::stateFor("PT", p, t);
      steamProperties("PT", s);
      if (s.errorCode == 0) states.push_back(s);
    }
  }
  for (float t = 100; t < 700; t += 100) {
    for (float x : {0.1f, 0.5f, 0.9f}) {
      SteamState g = steam_test::stateFor("TSATV", t), f = steam_test::stateFor("TSATL", t);
      steamProperties("TSATV", g);
      steamProperties("TSATL", f);
      states.push_back({g.P, t, g.H - (g.H - f.H) * x, g.S - (g.S - f.S) * x, g.V - (g.V - f.V) * x, x, 0});
    }
  }
  return states;
}

// The inputs of `mode` taken from the spread, kept where the mode succeeds:
// the benchmark measures the work of a converging call.
std::vector<SteamState> inputsFor(std::string_view mode) {
  const std::string letters = steam_test::givenLetters(mode);
  std::vector<SteamState> inputs;
  for (SteamState ref : spreadOfStates()) {
    const float second = letters.size() > 1 ? steam_test::fieldNamed(ref, letters[1]) : 0;
    const SteamState in = steam_test::stateFor(mode, steam_test::fieldNamed(ref, letters[0]), second);
    SteamState probe = in;
    steamProperties(mode, probe);
    if (probe.errorCode == 0) inputs.push_back(in);
  }
  return inputs;
}

void BM_EvaluateState(benchmark::State& state) {
  std::vector<std::pair<double, double>> points;
  for (const SteamState& s : spreadOfStates())
    points.emplace_back(kDensityTimesVolume / s.V, inverseTemperature(s.T));
  std::size_t i = 0;
  for (auto _ : state) {
    const auto [rho, tau] = points[i];
    benchmark::DoNotOptimize(evaluateState(rho, tau));
    i = i + 1 == points.size() ? 0 : i + 1;
  }
}
BENCHMARK(BM_EvaluateState);

// The same, each evaluation waiting for the one before, as in a Newton
// iteration: the latency rather than the throughput.
void BM_EvaluateStateChained(benchmark::State& state) {
  std::vector<std::pair<double, double>> points;
  for (const SteamState& s : spreadOfStates())
    points.emplace_back(kDensityTimesVolume / s.V, inverseTemperature(s.T));
  std::size_t i = 0;
  double carry = 0;  // always 0, but the next call cannot start before it is known
  for (auto _ : state) {
    const auto [rho, tau] = points[i];
    const EquationState e = evaluateState(rho + carry, tau);
    carry = e.p * 0.0;
    i = i + 1 == points.size() ? 0 : i + 1;
  }
  benchmark::DoNotOptimize(carry);
}
BENCHMARK(BM_EvaluateStateChained);

void BM_SteamMode(benchmark::State& state, const char* mode) {
  const std::vector<SteamState> inputs = inputsFor(mode);
  if (inputs.empty()) {
    state.SkipWithError("no converging input");
    return;
  }
  std::size_t i = 0;
  double evaluations = 0;
  for (auto _ : state) {
    SteamState s = inputs[i];
    evaluations += steamProperties(mode, s);
    benchmark::DoNotOptimize(s);
    i = i + 1 == inputs.size() ? 0 : i + 1;
  }
  state.counters["evaluations"] = benchmark::Counter(evaluations, benchmark::Counter::kAvgIterations);
  state.counters["states"] = double(inputs.size());
}

const bool kRegistered = [] {
  for (const char* mode : kModes)
    benchmark::RegisterBenchmark(("BM_SteamMode/" + std::string(mode)).c_str(), BM_SteamMode, mode);
  return true;
}();

}  // namespace
}  // namespace tg
