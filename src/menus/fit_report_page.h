// The curve fit's report page, console page 2: the coefficient report, the
// values-and-errors table and the fit's longer failure messages are shown
// there, and the degree dialogue asks there, so the sheet on page 0 comes
// back unchanged and the help viewer's page 1 keeps what it showed. The
// texts themselves are fit/fit_reports.h; the Data menu (data_menu.h)
// decides when to show them.
#pragma once

#include <optional>

#include "fit/fit_reports.h"
#include "screen/console_pages.h"  // kReportPage
#include "ui/ui.h"

namespace tg {

// Shows the lines from the top of the report page and waits for a key; the
// sheet's page is active and shown again afterwards. Lines beyond one
// screen are shown a screen at a time, each with "Press any key for more
// ..." on its last row and the first `headerLines` lines repeated at its
// top; Esc there ends the report.
void showReport(Ui& ui, const ReportLines& lines, int headerLines = 0);

// The degree dialogue for `pointCount` points, asked until the answer is an
// acceptable degree (curve_fit.h degreeAcceptable); nothing after Esc.
std::optional<float> askDegree(Ui& ui, int pointCount);

}  // namespace tg
