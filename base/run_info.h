// What a run knows of its setting: the names of its files and the local date and time.
#pragma once

#include <string>

namespace quorv {

// The four run files named by the front end, and the two user lines that come with them.
struct RunFileNames {
  std::string input;
  std::string report;
  std::string plot;
  std::string runtimeMessages;
  std::string userName;
  std::string userCompany;
};

// The local date and time, as the report header prints them.
struct LocalDateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

}  // namespace quorv
