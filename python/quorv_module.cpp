// The compiled part of the Python module quorv: one call that runs an analysis through the C++
// API with the interpreter's lock released, and hands back its results as JSON text (numbers
// that read back to the same doubles), which quorv/__init__.py turns into objects and arrays.
#include <pybind11/pybind11.h>

#include <string>

#include "quorv/quorv.h"

namespace py = pybind11;

namespace {

// form: "path", "text" or "json". Returns the results' JSON text and the texts of the report,
// plot and runtime message files (empty unless keepFileTexts).
py::tuple Analyse(const std::string& form, const std::string& value, bool decimalComma,
                  bool keepFileTexts) {
  quorv::api::Problem problem;
  if (form == "path") {
    problem = quorv::api::Problem::FromPath(value);
  } else if (form == "text") {
    problem = quorv::api::Problem::FromInputText(value);
  } else if (form == "json") {
    problem = quorv::api::Problem::FromJson(value);
  } else {
    throw py::value_error("form must be 'path', 'text' or 'json'");
  }
  quorv::api::Options options;
  options.decimalComma = decimalComma;
  options.keepFileTexts = keepFileTexts;
  std::string json;
  quorv::api::FileTexts files;
  {
    // The engine keeps no state between calls: other threads may run analyses meanwhile.
    py::gil_scoped_release release;
    quorv::api::Results results = quorv::api::Analyse(problem, options);
    json = quorv::api::ToJson(results, -1);
    files = std::move(results.files);
  }
  // Report texts may hold bytes of another code page (a title): decoded with replacement.
  auto text = [](const std::string& s) {
    return py::reinterpret_steal<py::str>(
        PyUnicode_DecodeUTF8(s.data(), static_cast<Py_ssize_t>(s.size()), "replace"));
  };
  return py::make_tuple(text(json), text(files.report), text(files.plot), text(files.messages));
}

}  // namespace

PYBIND11_MODULE(_quorv, m) {
  m.doc() = "Quorv engine: lateral analysis of a single pile by the p-y method.";
  m.attr("RESULTS_SCHEMA_VERSION") = quorv::api::kResultsSchemaVersion;
  m.def("analyse", &Analyse, py::arg("form"), py::arg("value"), py::arg("decimal_comma") = false,
        py::arg("keep_file_texts") = false,
        "Runs one analysis: (results JSON, report, plot file, runtime messages).");
}
