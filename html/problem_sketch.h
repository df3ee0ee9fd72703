// What the page draws of the problem itself and the plot file does not hold: the soil layers with
// their types and the pile sections, from the run's results or read from the input data file
// with the engine's own reader.
#pragma once

#include <string>
#include <vector>

namespace quorv::html {

struct LayerSketch {
  std::string type;                // the soil type's label ("SoftClay", "API Sand")
  double top = 0.0, bottom = 0.0;  // [length] below the pile head, computation units
};

struct SectionSketch {
  int kind = 0;                    // section kind code 0 .. 13
  std::string name;                // "drilled shaft"
  double top = 0.0, bottom = 0.0;  // [length] below the pile head, computation units
};

struct ProblemSketch {
  bool ok = false;  // the input was read; nothing else is set otherwise
  std::vector<std::string> title;
  double pileLength = 0.0;  // [length]
  std::vector<LayerSketch> layers;
  std::vector<SectionSketch> sections;
};

// Reads an input data file's text. A file the reader refuses gives ok = false: the page is then
// drawn from the plot file alone.
ProblemSketch ReadProblemSketch(const std::string& inputText);

// The same from the results of a run (JSON results text): what the run itself read, for a
// problem of any form (an input file or a JSON problem). ok = false when the results hold no
// pile (a run that ended before it).
ProblemSketch SketchOfResults(const std::string& resultsJson);

}  // namespace quorv::html
