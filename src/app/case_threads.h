// The threads of a case table: cases taken in turn, a few at a time, by
// `threads` workers (no more than there are cases), their results handed
// back on the calling thread one by one in the order of the cases, however
// the workers finish. The workers run at most a window of cases ahead of
// the one handed back last (1024 cases, or 512 a thread when that is more),
// so memory stays bounded when the output is slow. A failure thrown in a
// worker stops the others and is thrown again on the calling thread when
// its case's turn comes, as the single run would have thrown it.
#pragma once

#include <cstddef>
#include <functional>

#include "app/case_run.h"

namespace tg {

struct CaseWork {
  using Runner = std::function<CaseResult(std::size_t index)>;
  // Called once on each worker thread: the runner of that thread's cases,
  // with records of its own.
  std::function<Runner()> newWorker;
  // On the calling thread, in order; false stops the run.
  std::function<bool(std::size_t index, CaseResult& result)> write;
  // On the calling thread, between results and while waiting for one, with
  // the number of cases written.
  std::function<void(std::size_t written)> waiting;
};

void runCasesInOrder(std::size_t count, int threads, const CaseWork& work);

}  // namespace tg
