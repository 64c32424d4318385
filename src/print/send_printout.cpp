#include "print/send_printout.h"

namespace tg {

bool sendPrintout(Printer& printer, const Printout& out, const std::function<bool()>& stop) {
  PrinterJob job(printer, stop);
  job.sendCodes(out.setup);
  job.send(out.opening);
  for (const std::string& piece : out.pieces) {
    if (stop()) {
      job.stop();
      return false;
    }
    job.send(piece);
  }
  job.finish();
  return true;
}

}  // namespace tg
