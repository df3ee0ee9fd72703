// The order in which the reader's error blocks reach the report and the runtime message file.
#include <gtest/gtest.h>

#include <string>

#include "read_harness.h"

namespace quorv {
namespace {

using testing::Options;
using testing::ReadInput;

// Each case provokes one error block. Its banner must be found in the harness log both as a report
// line ("R|") and as a runtime message line ("M|"), and the channel the case names must come first
// in that log.
TEST(ReaderErrorChannels, EachBlockReachesItsFirstChannelFirst) {
  struct Case {
    std::string body;
    std::string banner;
    char first;  // 'R' report, 'M' runtime message file
  };
  const Case cases[] = {
      {Options("USCS", "NumberPileIncrements\n39\n"), "**** Input Data Error No. 55 ****", 'M'},
      {Options("USCS", "ConvergenceTolerance\n0.2\n"), "**** Input Data Error No. 66 ****", 'M'},
      {Options("USCS", "MaxDeflectionLimit\n0\n"), "**** Input Data Error No. 75 ****", 'R'},
      {Options("USCS", "ComputeInteraction YES\nACI 318\n"), "***** Input Error No. 99 *****", 'M'},
      {Options("USCS") + "NOT A BLOCK\n", "***** Input Error No. 99 *****", 'R'},
      {Options("SI", "UseSoilMovement ONE\n") + "SOIL MOVEMENTS\n1\n",
       "**** Input Data Error No. 53 ****", 'M'},
      {Options("USCS") + "SOIL LAYERS\n1\n6 -24 0\n", "**** INPUT ERROR NO. 61 ****", 'R'},
  };
  for (const Case& c : cases) {
    ReadInput r(c.body + "END\n");
    // The banner is matched as a whole line by including its tag and trailing newline.
    const std::size_t inReport = r.log.find("R|" + c.banner + "\n");
    const std::size_t inMessages = r.log.find("M|" + c.banner + "\n");
    ASSERT_NE(std::string::npos, inReport) << c.body << r.log;
    ASSERT_NE(std::string::npos, inMessages) << c.body << r.log;
    // Passes only when the earlier of the two positions belongs to the named channel.
    EXPECT_EQ(c.first == 'R', inReport < inMessages) << c.body << r.log;
  }
}

// An unrecognised interaction code ends the read with 199, that is 100 plus error number 99.
TEST(ReaderErrorChannels, UnknownInteractionCodeWholeBlock) {
  ReadInput r(Options("USCS", "ComputeInteraction YES\nACI 318\n") + "END\n");
  EXPECT_EQ(199, r.code());
  std::string optionLine = "ComputeInteraction YES";
  // The quoted option line appears blank-padded to 256 characters.
  optionLine.resize(256, ' ');
  std::string expected = "R|INPUT ERROR - Unrecognized command for interaction code option\n";
  // The report's one-line heading comes first. The eleven-line block then goes to the message file
  // and afterwards to the report, and the whole sequence must appear unbroken in the log.
  for (const char* tag : {"M|", "R|"}) {
    for (const std::string& line :
         {std::string(), std::string(), std::string("***** Input Error No. 99 *****"),
          std::string(), std::string(),
          std::string("The following line is unrecognized or is out-of-order"), std::string(),
          std::string(), optionLine, std::string(), std::string()}) {
      expected += tag + line + "\n";
    }
  }
  EXPECT_NE(std::string::npos, r.log.find(expected)) << r.log;
}

}  // namespace
}  // namespace quorv
