// What the system's print service (CUPS) answered to the job this thread
// just handed it. Qt passes a finished page to CUPS without looking at the
// answer, so a refused job would otherwise pass for a printed one.
#pragma once

#include <QString>

namespace orlix::qt {

// The service's reason when it refused the last job; empty when it took the
// job, or when no print service was used in this process.
QString PrintServiceRefusal();

}  // namespace orlix::qt
