// Summaries of repeated measurements that need no assumption about their
// distribution.
#pragma once

#include <vector>

namespace bench {

struct Summary {
  double median = 0, low = 0, high = 0;  // low/high: the smallest and largest
};

Summary Summarize(std::vector<double> values);

// The median of values and a distribution-free interval of at least 95 % for
// it, from order statistics (low = high = median when there are too few).
Summary MedianInterval(std::vector<double> values);

}  // namespace bench
