// The axes of a report picture: ticks at 1-2-5 steps fitted to the data and
// labelled with the numbers themselves, where the chart view rounds to ten
// steps and gives its labels in a power of ten (nice_axis.h, axis_text.h).
// Pure.
#pragma once

#include <string>
#include <vector>

namespace tg {

struct ReportAxis {
  double min = 0, max = 0, step = 0;  // the window: the first and last tick, lo and hi between them
  std::vector<double> ticks;          // whole steps, min to max
};

// The step is 1, 2 or 5 times a power of ten: the smallest with which the
// data from lo to hi, rounded outward to whole steps, take at most eight
// steps (100..350 by 50, 997..1460 by 100, 1.53..1.81 by .05). lo below hi,
// both finite.
ReportAxis reportAxis(double lo, double hi);

// A tick's number as a report writes it: as many decimals as the step has
// ("1.55", "0.5", "1500"), thousands set off by commas from 10,000 on
// ("3,000,000"); beyond 1E9, or for steps below 1E-6, in E form with the
// digits the step needs ("1.25E-07"). Never "-0".
std::string reportTickLabel(double value, double step);

}  // namespace tg
