// Reading the plot file in tests: the numbers of the lines that carry a label.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace quorv::testing {

// The numbers of every plot line whose label starts with `label`, in file order.
inline std::vector<std::vector<double>> PlotNumbers(const std::string& plot,
                                                    const std::string& label) {
  std::vector<std::vector<double>> rows;
  std::istringstream in(plot);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t at = line.find(label);
    if (at == std::string::npos) continue;
    std::istringstream numbers(line.substr(0, at));
    std::vector<double> row;
    double v = 0.0;
    while (numbers >> v) row.push_back(v);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace quorv::testing
