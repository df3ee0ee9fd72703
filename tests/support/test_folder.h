// A folder of its own for each test that runs the program on real files (tests run in parallel
// processes), and the whole text of a file.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quorv::testing {

inline std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// How many times `part` stands in `text` (overlapping places counted).
inline std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

// Made afresh before each test as TEMP/PREFIX_TEST_PID and removed after it.
class TestFolder : public ::testing::Test {
 protected:
  explicit TestFolder(std::string prefix) : prefix_(std::move(prefix)) {}
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           (prefix_ + "_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

#ifdef QUORV_SOURCE_DIR
  void CopyExample(const char* name, const std::string& as) {
    std::filesystem::copy_file(std::filesystem::path(QUORV_SOURCE_DIR) / "examples" / name,
                               dir_ / as);
  }
#endif
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

#ifdef QUORV_CLI_PATH
  struct CliRun {
    int exitCode = -1;
    std::string out, err;
  };
  // Runs `quorv ARGS` in the test's folder.
  CliRun Quorv(const std::string& args) {
    const std::string command =
        "cd '" + dir_.string() + "' && " + QUORV_CLI_PATH + " " + args + " > out.txt 2> err.txt";
    CliRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = FileText(dir_ / "out.txt");
    run.err = FileText(dir_ / "err.txt");
    return run;
  }
#endif

  std::filesystem::path dir_;

 private:
  std::string prefix_;
};

}  // namespace quorv::testing
