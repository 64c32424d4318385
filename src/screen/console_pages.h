// The console's pages: the sheet on page 0, the help viewer on page 1
// (help/help_viewer.h), the fit's reports and its degree dialogue on page 2
// (menus/fit_report_page.h), so that each keeps what it showed while
// another is in front.
#pragma once

#include "platform/console.h"

namespace tg {

inline constexpr int kSheetPage = 0, kHelpPage = 1, kReportPage = 2;

// The sheet's page active and shown again.
inline void showSheetPage(Console& con) {
  con.setActivePage(kSheetPage);
  con.setShownPage(kSheetPage);
}

}  // namespace tg
