/*
 * Collects values in the order they come and sorts a copy for each question, so that more can be
 * added afterwards.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

/// Repeated measurements of one thing.
class Samples {
 public:
  void Add(double value) { values.push_back(value); }

  /// Adds the milliseconds that the work takes.
  void Time(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }

  // Rounds the rank down and does not interpolate: for 4 values, 3 * 50 / 100 = 1.5 picks index 1,
  // the lower middle one. Needs at least one value.
  double Percentile(double percent) const {
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    return sorted.at(static_cast<size_t>((sorted.size() - 1) * percent / 100));
  }
  bool Empty() const { return values.empty(); }
  double Median() const { return Percentile(50); }
  double Highest() const { return Percentile(100); }

 private:
  std::vector<double> values;
};

}  // namespace bench
