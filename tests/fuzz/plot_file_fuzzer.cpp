// libFuzzer target: arbitrary text as the plot file `quorv plot` reads. The reader answers with
// the data or a message naming a line; the sanitizers catch what no file may make it do, and
// data whose parallel columns differ in length (which the page's charts index together) is a
// finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "html/plot_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorv::html;
  const PlotRead read =
      ReadPlotFile(std::string(reinterpret_cast<const char*>(data), size), "fuzz.plt");
  if (!read.ok) {
    if (read.error.rfind("fuzz.plt:", 0) != 0) __builtin_trap();
    return 0;
  }
  const PlotData& d = read.data;
  for (const BendingTable& t : d.bendingTables) {
    if (t.moment.size() != t.bendingStiffness.size() || t.moment.size() != t.curvature.size()) {
      __builtin_trap();
    }
  }
  for (const PyCurve& c : d.pyCurves) {
    if (c.y.size() != c.p.size()) __builtin_trap();
  }
  for (const CaseNodes& c : d.cases) {
    const std::size_t n = c.x.size();
    if (c.y.size() != n || c.moment.size() != n || c.shear.size() != n ||
        c.soilReaction.size() != n || c.bendingStiffness.size() != n) {
      __builtin_trap();
    }
    const std::size_t m = c.studyLength.size();
    if (c.studyDeflection.size() != m || c.studyMaxMoment.size() != m ||
        c.studyMaxShear.size() != m) {
      __builtin_trap();
    }
  }
  return 0;
}
