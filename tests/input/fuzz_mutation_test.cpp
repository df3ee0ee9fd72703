// Every example input reads without error, and thousands of seeded mutations of them (bytes
// flipped, lines dropped, duplicated, swapped or cut, numbers made huge, negative or not a number)
// end in a defined result through the reader and through the whole run: never a crash, a hang or
// a read or write out of bounds (the sanitizer build checks the last).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/messages.h"
#include "read_harness.h"

namespace quorv {
namespace {

constexpr const char* kExamples[] = {"drilled_shaft_usc.inp", "steel_pipe_si.inp",
                                     "lrfd_pier_usc.inp", "analysis_controls_usc.inp"};
constexpr int kMutationsPerExample = 750;

std::string ReadExample(const std::string& name) {
  std::ifstream file(std::string(QUORV_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The lines after the signature line.
std::string Body(const std::string& text) {
  const std::size_t end = text.find('\n');
  return end == std::string::npos ? std::string() : text.substr(end + 1);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

constexpr const char* kNastyNumbers[] = {"1e308",       "-1e308",     "1e-320", "99999999999",
                                         "-2147483648", "2147483647", "-7",     "0",
                                         "-1",          "NaN",        "inf",    "1.5"};

// Applies one to three mutations, chosen by the generator, to the lines.
std::string Mutate(const std::string& text, std::mt19937& rng) {
  std::vector<std::string> lines = SplitLines(text);
  const auto pick = [&rng](std::size_t n) { return n == 0 ? 0 : rng() % n; };
  const int count = 1 + static_cast<int>(rng() % 3);
  for (int m = 0; m < count && !lines.empty(); ++m) {
    const std::size_t i = 1 + pick(lines.size() - 1);  // the signature line stays
    if (i >= lines.size()) continue;
    switch (rng() % 6) {
      case 0: {  // flip a bit of one byte
        std::string& line = lines[i];
        if (!line.empty()) line[pick(line.size())] ^= static_cast<char>(1u << (rng() % 8));
        break;
      }
      case 1:
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      case 2:
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), lines[i]);
        break;
      case 3:
        std::swap(lines[i], lines[1 + pick(lines.size() - 1)]);
        break;
      case 4:
        lines.resize(i);
        break;
      case 5: {  // replace the first token of a numeric line
        std::string& line = lines[i];
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos) break;
        const char c = line[start];
        if (!(c == '-' || c == '.' || (c >= '0' && c <= '9'))) break;
        const std::size_t end = line.find_first_of(" ,", start);
        line.replace(start, end == std::string::npos ? std::string::npos : end - start,
                     kNastyNumbers[pick(std::size(kNastyNumbers))]);
        break;
      }
    }
  }
  return JoinLines(lines);
}

bool DefinedResult(int32_t result) {
  return result == 0 || (result >= 101 && result <= 299) || result < 0;
}

TEST(ExampleInputs, ReadWithoutError) {
  for (const char* name : kExamples) {
    const std::string text = ReadExample(name);
    ASSERT_FALSE(text.empty()) << name;
    ASSERT_EQ(0u, text.rfind("QUORVP9\n", 0)) << name;
    testing::ReadInput r(Body(text));
    EXPECT_TRUE(r.ok) << name << "\n" << r.both();
    // The analysis-control example's buckling trials pass the thrust of its stiffness tables,
    // which a warning marks.
    const int32_t expected = std::string(name) == "analysis_controls_usc.inp" ? -357 : 0;
    EXPECT_EQ(expected, testing::RunInputText(text).result) << name;
  }
}

TEST(ExampleInputs, DrilledShaftIsTheDocumentedCase) {
  testing::ReadInput r(Body(ReadExample("drilled_shaft_usc.inp")));
  ASSERT_TRUE(r.ok);
  const ProblemState& p = r.problem();
  EXPECT_EQ(1, p.sectionCount);
  EXPECT_DOUBLE_EQ(36.0, p.sections(1).sectionDiameter);
  EXPECT_EQ(12, p.sections(1).barCount);
  EXPECT_EQ(2, p.layerCount);
  EXPECT_EQ(3, p.loadCaseCount);
  ConvertInputUnits(r.run->problem, &r.run->status.inputConvertedToComputationUnits);
  EXPECT_DOUBLE_EQ(720.0, p.pileLength);
}

TEST(MutatedInputs, EndInADefinedResult) {
  std::mt19937 rng(20261213u);
  int read = 0;
  int refused = 0;
  for (const char* name : kExamples) {
    const std::string original = ReadExample(name);
    for (int k = 0; k < kMutationsPerExample; ++k) {
      const std::string text = Mutate(original, rng);
      testing::ReadInput r(Body(text));
      const int code = r.code();
      ASSERT_EQ(r.ok, code == 0) << name << " mutation " << k << "\n" << text;
      ASSERT_TRUE(code == 0 || (code >= 101 && code <= 299)) << code << "\n" << text;
      if (r.ok) {
        ++read;
        ConvertInputUnits(r.run->problem, &r.run->status.inputConvertedToComputationUnits);
        ComputeFactoredLoads(r.run->problem);
      } else {
        ++refused;
      }
      if (k % 5 == 0) {
        const int32_t result = testing::RunInputText(text).result;
        ASSERT_TRUE(DefinedResult(result)) << result << "\n" << text;
      }
    }
  }
  // Both paths were exercised.
  EXPECT_GT(read, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace quorv
