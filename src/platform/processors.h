// How many processors the program may run on: those its affinity mask
// allows (taskset, a container's CPU set), else those the machine has.
// At least 1.
#pragma once

namespace tg {

int usableProcessors();

}  // namespace tg
