// The threads of a case table: results handed back in the order of the
// cases however the workers finish, each worker with a runner of its own,
// no more workers than cases, a bounded window ahead of a slow writer, an
// early stop, and a failure thrown again on the calling thread in its turn.
#include "app/case_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tg {
namespace {

using namespace std::chrono_literals;

// Work whose cases take uneven times, so that later ones finish first.
struct UnevenWork {
  std::atomic<int> workers{0};
  std::atomic<std::size_t> started{0};
  std::mutex mutex;
  std::set<std::thread::id> threads;
  std::vector<std::size_t> written;
  std::size_t failAt = SIZE_MAX;
  std::size_t stopAfter = SIZE_MAX;
  std::chrono::milliseconds writeTakes{0};

  CaseWork work() {
    CaseWork w;
    w.newWorker = [this]() -> CaseWork::Runner {
      ++workers;
      {
        std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
      }
      return [this](std::size_t index) {
        ++started;
        if (index == failAt) throw std::runtime_error("case " + std::to_string(index) + " failed");
        std::this_thread::sleep_for(std::chrono::microseconds((97 - index % 97) * 5));
        return CaseResult{std::to_string(index), "", false};
      };
    };
    w.write = [this](std::size_t index, CaseResult& result) {
      EXPECT_EQ(result.line, std::to_string(index));
      written.push_back(index);
      std::this_thread::sleep_for(writeTakes);
      return written.size() < stopAfter;
    };
    w.waiting = [](std::size_t) {};
    return w;
  }
};

std::vector<std::size_t> upTo(std::size_t count) {
  std::vector<std::size_t> out(count);
  for (std::size_t i = 0; i < count; ++i) out[i] = i;
  return out;
}

TEST(CaseThreads, ResultsComeBackInTheOrderOfTheCases) {
  for (int threads : {1, 3, 8}) {
    SCOPED_TRACE(threads);
    UnevenWork uneven;
    runCasesInOrder(300, threads, uneven.work());
    EXPECT_EQ(uneven.written, upTo(300));
    EXPECT_EQ(uneven.workers, threads);
    EXPECT_EQ(uneven.threads.size(), static_cast<std::size_t>(threads)) << "a runner for each thread";
    EXPECT_EQ(uneven.threads.count(std::this_thread::get_id()), 0u) << "no case runs on the writer's thread";
  }
}

TEST(CaseThreads, NoMoreWorkersThanCases) {
  UnevenWork uneven;
  runCasesInOrder(3, 8, uneven.work());
  EXPECT_EQ(uneven.written, upTo(3));
  EXPECT_EQ(uneven.workers, 3);
  UnevenWork none;
  runCasesInOrder(0, 8, none.work());
  EXPECT_EQ(none.workers, 0);
}

TEST(CaseThreads, WorkersStayAWindowAheadOfASlowWriter) {
  UnevenWork uneven;
  uneven.writeTakes = 2ms;
  uneven.stopAfter = 20;
  runCasesInOrder(10000, 2, uneven.work());
  EXPECT_EQ(uneven.written, upTo(20)) << "nothing is written after the writer stops";
  // 2 threads run at most 1024 cases ahead of the 20 written
  EXPECT_LE(uneven.started.load(), 20u + 1024u);
}

TEST(CaseThreads, AFailureIsThrownOnTheCallingThreadInItsTurn) {
  UnevenWork uneven;
  uneven.failAt = 150;
  EXPECT_THROW(
      {
        try {
          runCasesInOrder(300, 4, uneven.work());
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "case 150 failed");
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(uneven.written, upTo(150)) << "the cases before it are written, none after";
}

}  // namespace
}  // namespace tg
