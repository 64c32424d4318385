#include "app/case_threads.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace tg {

namespace {

constexpr std::chrono::milliseconds kWaitingEvery{100};

// A case's result, or the failure its worker met.
struct Slot {
  std::optional<CaseResult> result;
  std::exception_ptr failure;
  bool filled() const { return result || failure; }
};

class CaseThreads {
 public:
  CaseThreads(std::size_t count, int threads, const CaseWork& work)
      : count_(count), chunk_(chunkSize(count, threads)),
        window_(std::max<std::size_t>(1024, static_cast<std::size_t>(threads) * chunk_ * 8)), slots_(window_),
        work_(work) {
    workers_.reserve(static_cast<std::size_t>(threads));
    try {
      for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { serve(); });
    } catch (...) {
      stopAndJoin();
      throw;
    }
  }
  ~CaseThreads() { stopAndJoin(); }

  // Hands every result to work.write in order until it returns false.
  void handBack() {
    for (std::size_t i = 0; i < count_; ++i) {
      Slot slot = take(i);
      if (slot.failure) {
        stopAndJoin();
        std::rethrow_exception(slot.failure);
      }
      if (!work_.write(i, *slot.result)) break;
      work_.waiting(i + 1);
    }
    stopAndJoin();
  }

 private:
  // Cases are taken a few at a time, so that short cases do not queue at
  // the lock: about 32 turns for each thread, at most 64 cases a turn.
  static std::size_t chunkSize(std::size_t count, int threads) {
    return std::clamp<std::size_t>(count / (static_cast<std::size_t>(threads) * 32), 1, 64);
  }

  void serve() {
    CaseWork::Runner run;
    std::exception_ptr noWorker;
    try {
      run = work_.newWorker();
    } catch (...) {
      noWorker = std::current_exception();  // told with the first case it takes
    }
    std::vector<Slot> done;
    for (;;) {
      std::size_t first;
      {
        std::unique_lock lock(mutex_);
        ++waitingForRoom_;
        roomFreed_.wait(lock, [&] { return stop_ || next_ >= count_ || roomForAChunk(); });
        --waitingForRoom_;
        if (stop_ || next_ >= count_) return;
        first = next_;
        next_ += std::min(chunk_, count_ - next_);
        done.resize(next_ - first);
      }
      // Up to a failure: no case after it is ever handed back.
      std::size_t filled = 0;
      while (filled < done.size()) {
        Slot& slot = done[filled++];
        try {
          if (noWorker) std::rethrow_exception(noWorker);
          slot.result = run(first + filled - 1);
        } catch (...) {
          slot.failure = std::current_exception();
          break;
        }
      }
      std::lock_guard lock(mutex_);
      for (std::size_t i = 0; i < filled; ++i) slots_[(first + i) % window_] = std::move(done[i]);
      if (handedBack_ >= first && handedBack_ < first + filled) resultReady_.notify_one();
    }
  }

  // Case i's slot, once its worker has filled it.
  Slot take(std::size_t i) {
    std::unique_lock lock(mutex_);
    Slot& slot = slots_[i % window_];
    while (!slot.filled()) {
      if (resultReady_.wait_for(lock, kWaitingEvery) == std::cv_status::timeout) {
        lock.unlock();
        work_.waiting(i);
        lock.lock();
      }
    }
    Slot taken = std::move(slot);
    slot = Slot{};
    handedBack_ = i + 1;
    // One worker at a time, once there is room for its chunk.
    const bool wake = waitingForRoom_ > 0 && next_ < count_ && roomForAChunk();
    lock.unlock();
    if (wake) roomFreed_.notify_one();
    return taken;
  }

  // Whether the next chunk fits in the window (with the lock held).
  bool roomForAChunk() const { return next_ + std::min(chunk_, count_ - next_) <= handedBack_ + window_; }

  void stopAndJoin() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    roomFreed_.notify_all();
    for (std::thread& worker : workers_)
      if (worker.joinable()) worker.join();
  }

  const std::size_t count_;
  const std::size_t chunk_;   // cases a worker takes at a time
  const std::size_t window_;  // how far the workers may run ahead of the cases handed back
  std::mutex mutex_;
  std::condition_variable resultReady_, roomFreed_;
  std::vector<Slot> slots_;  // case i in slot i % window_
  std::size_t next_ = 0;        // the next case a worker takes
  std::size_t handedBack_ = 0;  // cases handed back so far
  int waitingForRoom_ = 0;      // workers waiting on roomFreed_
  bool stop_ = false;
  const CaseWork& work_;
  std::vector<std::thread> workers_;
};

}  // namespace

void runCasesInOrder(std::size_t count, int threads, const CaseWork& work) {
  if (count == 0) return;
  const int used = static_cast<int>(std::min<std::size_t>(count, static_cast<std::size_t>(std::max(threads, 1))));
  CaseThreads(count, used, work).handBack();
}

}  // namespace tg
