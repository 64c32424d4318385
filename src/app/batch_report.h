// What the batch run tells on standard error: a file that failed, in the
// File menu's words, and how a recalculation ended (the circle without
// @ITER, the turbine range warnings, one line per failed, still iterating
// or still changing cell). The single run and every case of a case table
// tell them alike.
#pragma once

#include <ostream>
#include <string>

#include "app/batch_records.h"
#include "formula/recalculation.h"
#include "platform/failure.h"

namespace tg {

// "NAME: " and the File menu's message for the failure, with the host's
// reason when the failure carries one.
std::string fileMessage(const std::string& name, const Failure& failure);

// The lines after a recalculation, in that order. Returns whether the
// recalculation failed: a formula failed, an @ITER still asked for more or
// a value still changed at the pass limit. Warnings leave it as it is: the
// values stand.
bool reportRecalculation(const BatchRecords& r, const RecalcResult& result, int passLimit, std::ostream& err);

}  // namespace tg
