// The soil layers, pile sections and title of a problem: from a run's results, or read from its
// input data file by the engine's input reader and brought to computation units as the run does.
#include "html/problem_sketch.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "base/diagnostics.h"
#include "engine/engine.h"
#include "input/description.h"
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

// A section kind's name on the page: its name in JSON problems, in words ("drilled shaft").
std::string KindName(std::string_view json) {
  std::string name(json.empty() ? std::string_view("section") : json);
  std::replace(name.begin(), name.end(), '_', ' ');
  return name;
}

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
    const description::SectionKindRow* row = description::FindSectionKind(s.sectionKind);
    sketch.sections.push_back({s.sectionKind, KindName(row != nullptr ? row->json : ""),
                               s.sectionTop, s.sectionTop + s.sectionLength});
  }
  sketch.ok = true;
  return sketch;
}

ProblemSketch SketchOfResults(const std::string& resultsJson) {
  ProblemSketch sketch;
  const nlohmann::json r = nlohmann::json::parse(resultsJson, nullptr, false);
  if (!r.is_object() || !r.contains("sections") || r["sections"].empty()) return sketch;
  const std::string titleText = r.value("title", std::string());
  for (std::size_t start = 0; start <= titleText.size();) {
    const std::size_t end = std::min(titleText.find('\n', start), titleText.size());
    if (end > start) sketch.title.push_back(titleText.substr(start, end - start));
    start = end + 1;
  }
  sketch.pileLength = r.value("pile_length", 0.0);
  for (const nlohmann::json& l : r["layers"]) {
    sketch.layers.push_back({l["soil_type"].get<std::string>(), l["top"].get<double>(),
                             l["bottom"].get<double>()});
  }
  for (const nlohmann::json& s : r["sections"]) {
    const std::string kind = s["kind"].get<std::string>();
    const description::SectionKindRow* row = description::FindSectionKind(kind);
    sketch.sections.push_back({row != nullptr ? static_cast<int>(row->kind) : 0, KindName(kind),
                               s["top"].get<double>(), s["bottom"].get<double>()});
  }
  sketch.ok = true;
  return sketch;
}

}  // namespace quorv::html
