// The compiled part of the Python module quorv: one call that runs an analysis through the C++
// API with the interpreter's lock released, and hands back its results as JSON text (numbers
// that read back to the same doubles), which quorv/__init__.py turns into objects and arrays.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "api/problem_json.h"
#include "api/problem_sweep.h"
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

// A base problem as JSON problem text: form "text" (an input data file's text) or "json".
// Raises ValueError with the reason when it does not read or does not convert.
std::string ProblemJson(const std::string& form, const std::string& value) {
  quorv::problem::JsonResult base = form == "json" ? quorv::problem::ParseJsonText(value)
                                                   : quorv::problem::InputTextToJson(value);
  if (!base.ok) throw py::value_error(base.error);
  const quorv::problem::TextResult text = quorv::problem::JsonToInputText(base.problem);
  if (!text.ok) throw py::value_error(text.error);
  return base.problem.dump(-1, ' ', false, quorv::problem::Json::error_handler_t::replace);
}

// One row of a sweep, run exactly as the command-line sweep runs it: (number of load cases of
// the run, the row's column texts for that many cases, numbered `row`). A row that fails is a
// row with its error, never an exception.
py::tuple SweepRow(const std::string& baseJson, const std::vector<std::string>& fields,
                   const std::vector<std::string>& values, std::size_t row) {
  std::vector<std::string> columns;
  std::size_t cases = 0;
  {
    py::gil_scoped_release release;
    quorv::problem::SweepRun run;
    const quorv::problem::JsonResult base = quorv::problem::ParseJsonText(baseJson);
    if (!base.ok) {
      run.error = base.error;
    } else {
      try {
        run = quorv::problem::RunSweepRow(base.problem, fields, values);
      } catch (const std::exception& e) {
        run = quorv::problem::SweepRun{};
        run.error = std::string("internal error: ") + e.what();
      }
    }
    cases = run.results.cases.size();
    columns = quorv::problem::SweepResultsRow(row, values, run, cases);
  }
  return py::make_tuple(cases, columns);
}

py::tuple Table(const quorv::problem::SweepTable& table) {
  return py::make_tuple(table.fields, table.rows);
}

std::vector<quorv::problem::SweepRange> Ranges(const std::vector<std::string>& specs) {
  std::vector<quorv::problem::SweepRange> ranges;
  for (const std::string& spec : specs) {
    quorv::problem::SweepRange range;
    std::string error;
    if (!quorv::problem::ParseSweepRange(spec, &range, &error)) throw py::value_error(error);
    ranges.push_back(range);
  }
  return ranges;
}

py::tuple ProductSample(const std::vector<std::string>& specs) {
  quorv::problem::SweepTable table;
  std::string error;
  if (!quorv::problem::ProductSample(Ranges(specs), &table, &error)) throw py::value_error(error);
  return Table(table);
}

// A CSV table's text read as the command-line sweep reads it: (fields, rows).
py::tuple SweepTableCsv(const std::string& text) {
  quorv::problem::SweepTable table;
  std::string error;
  if (!quorv::problem::ParseSweepCsv(text, &table, &error)) throw py::value_error(error);
  return Table(table);
}

// The fields of a table given as data: each once.
void CheckSweepFields(const std::vector<std::string>& fields) {
  std::string error;
  if (!quorv::problem::CheckSweepFields(fields, &error)) throw py::value_error(error);
}

py::tuple LatinHypercube(const std::vector<std::string>& specs, std::uint64_t seed) {
  quorv::problem::SweepTable table;
  std::string error;
  if (!quorv::problem::LatinHypercubeSample(Ranges(specs), seed, &table, &error)) {
    throw py::value_error(error);
  }
  return Table(table);
}

}  // namespace

PYBIND11_MODULE(_quorv, m) {
  m.doc() = "Quorv engine: lateral analysis of a single pile by the p-y method.";
  m.attr("RESULTS_SCHEMA_VERSION") = quorv::api::kResultsSchemaVersion;
  m.def("analyse", &Analyse, py::arg("form"), py::arg("value"), py::arg("decimal_comma") = false,
        py::arg("keep_file_texts") = false,
        "Runs one analysis: (results JSON, report, plot file, runtime messages).");
  m.def("problem_json", &ProblemJson, py::arg("form"), py::arg("value"),
        "A base problem (form 'text' or 'json') as JSON problem text; ValueError if unusable.");
  m.def("sweep_row", &SweepRow, py::arg("base_json"), py::arg("fields"), py::arg("values"),
        py::arg("row"), "Runs one sweep row: (load cases, column texts).");
  m.def("sweep_header", &quorv::problem::SweepResultsHeader, py::arg("fields"), py::arg("cases"),
        "The sweep results' column names for that many load cases.");
  m.def("sweep_csv_line", &quorv::problem::SweepCsvLine, py::arg("columns"),
        "One CSV line of the sweep results, quoted as the command-line sweep quotes.");
  m.def("sweep_table_csv", &SweepTableCsv, py::arg("text"),
        "A sweep's CSV table read as the command-line sweep reads it: (fields, rows).");
  m.def("check_sweep_fields", &CheckSweepFields, py::arg("fields"),
        "Raises ValueError when a field is given twice.");
  m.def("product_sample", &ProductSample, py::arg("ranges"),
        "Every combination of the ranges FIELD=LO:HI:N: (fields, rows).");
  m.def("latin_hypercube", &LatinHypercube, py::arg("ranges"), py::arg("seed"),
        "A Latin hypercube of the ranges FIELD=LO:HI:N: (fields, rows).");
  m.attr("SWEEP_CASE_COLUMNS") = quorv::problem::kSweepCaseColumns;
}
