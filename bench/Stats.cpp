/*
 * Each function sorts its own copy of the measurements, then reads the median and the bounds from
 * positions in that order. Empty input gives zeros.
 */
#include "bench/Stats.h"

#include <algorithm>
#include <cmath>

namespace bench {

namespace {

double Median(const std::vector<double>& sorted) {
  const size_t n = sorted.size();
  if (n == 0) return 0;
  return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

}  // namespace

Summary Summarize(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  if (values.empty()) return {};
  return {Median(values), values.front(), values.back()};
}

Summary MedianInterval(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const int n = int(values.size());
  Summary s{Median(values), Median(values), Median(values)};
  // The largest k with P(Binomial(n, 1/2) < k) <= 2.5 %: then the k-th
  // smallest and the k-th largest bound the median with >= 95 %.
  double below = 0;
  int k = 0;
  for (int i = 0; i < n; ++i) {
    const double p =
        std::exp(std::lgamma(n + 1.0) - std::lgamma(i + 1.0) - std::lgamma(n - i + 1.0) - n * std::log(2.0));
    if (below + p > 0.025) break;
    below += p;
    k = i + 1;
  }
  // With five values the first term, 1/32, already exceeds 0.025, so k stays 0 and both bounds
  // remain the median. With six, 1/64 fits, k is 1 and the bounds are the smallest and largest.
  if (k >= 1) {
    s.low = values[size_t(k - 1)];
    s.high = values[size_t(n - k)];
  }
  return s;
}

}  // namespace bench
