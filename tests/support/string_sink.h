// An output channel's sink for tests: collects what the channel writes in a string.
#pragma once

#include <string>
#include <string_view>

#include "base/format.h"

namespace quorv::testing {

class StringSink : public TextSink {
 public:
  explicit StringSink(std::string* out) : out_(out) {}
  void Write(std::string_view text) override { out_->append(text); }
  void Rewind() override { out_->clear(); }

 private:
  std::string* out_;
};

}  // namespace quorv::testing
