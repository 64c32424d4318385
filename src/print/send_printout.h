// A printout on its way to the printer, as Go and Formulas send it: the
// setup codes as codes, the opening, then each piece after one poll of
// `stop`, which the printer also asks while the destination takes nothing.
// The keyboard is the caller's; this is the order.
#pragma once

#include <functional>

#include "platform/devices/printer.h"
#include "print/printout.h"

namespace tg {

// One job: false when `stop` ended it before a piece. What was sent
// reaches the printer either way, and a failure to take it (or a command
// that would not stop) is thrown (PrinterFailure).
bool sendPrintout(Printer& printer, const Printout& out, const std::function<bool()>& stop);

}  // namespace tg
