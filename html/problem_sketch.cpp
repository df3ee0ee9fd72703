// The soil layers, pile sections and title of a problem, read from its input data file by the
// engine's input reader and brought to computation units as the run does.
#include "html/problem_sketch.h"

#include <iterator>
#include <memory>
#include <string_view>

#include "base/diagnostics.h"
#include "engine/engine.h"
#include "input/input.h"
#include "input/input_file.h"
#include "input/problem_state.h"
#include "pycurves/pycurves.h"

namespace quorv::html {
namespace {

// Collects nothing but whether an error was reported: the run itself reports the input's faults.
class QuietDiagnostics : public Diagnostics {
 public:
  void Report(const Diagnostic& d) override {
    if (d.kind == DiagnosticKind::InputError || d.kind == DiagnosticKind::RuntimeError) {
      failed_ = true;
    }
  }
  bool failed() const override { return failed_; }

 private:
  bool failed_ = false;
};

// Names of the section kinds, by kind code.
constexpr std::string_view kSectionKindNames[] = {
    "rectangular concrete",
    "drilled shaft",
    "shaft with casing",
    "shaft with casing and core",
    "steel pipe",
    "round prestressed",
    "round prestressed with void",
    "square prestressed",
    "square prestressed with void",
    "octagonal prestressed",
    "octagonal prestressed with void",
    "elastic",
    "elastic-plastic",
    "input bending curve",
};

}  // namespace

ProblemSketch ReadProblemSketch(const std::string& inputText) {
  ProblemSketch sketch;
  InputCursor in(inputText);
  std::string signature;
  if (in.ReadValues({&signature}) != ReadResult::Ok) return sketch;
  signature.resize(kInputSignature.size(), ' ');
  if (signature != kInputSignature) return sketch;
  // The problem state holds every table at its capacity: on the heap, not the stack.
  auto problem = std::make_unique<ProblemState>();
  QuietDiagnostics diag;
  InputReading reading{*problem, in, diag};
  if (!ReadInputFile(reading) || diag.failed()) return sketch;
  bool converted = false;
  ConvertInputUnits(*problem, &converted);
  const ProblemState& p = *problem;
  for (int i = 1; i <= kTitleLines; ++i) {
    if (!p.title.lines(i).empty()) sketch.title.push_back(p.title.lines(i));
  }
  sketch.pileLength = p.pileLength;
  for (int a = 1; a <= p.layerCount; ++a) {
    const SoilLayer& layer = p.soilLayers(a);
    const std::string_view label = SoilTypeLabel(layer.soilType);
    sketch.layers.push_back(
        {!label.empty() ? std::string(label) : "type " + std::to_string(layer.soilType),
         layer.layerTop, layer.layerBottom});
  }
  for (int k = 1; k <= p.sectionCount; ++k) {
    const PileSection& s = p.sections(k);
    const bool known =
        s.sectionKind >= 0 && s.sectionKind < static_cast<int>(std::size(kSectionKindNames));
    sketch.sections.push_back({s.sectionKind,
                               known ? std::string(kSectionKindNames[s.sectionKind]) : "section",
                               s.sectionTop, s.sectionTop + s.sectionLength});
  }
  sketch.ok = true;
  return sketch;
}

}  // namespace quorv::html
