// Fixed-format output: the field notation of the report (Iw, Iw.m, I0, Fw.d, F0.d, Ew.d, A, Aw,
// nX, Tc), a Line builder that puts each field at its column, and the output channels that
// carry lines to the report, plot and runtime message files.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quorv {

// Numbers are formatted with this placeholder for the decimal separator; the channel that writes
// the line turns it into its own separator (a comma for the report and message files when the
// run asks for it, always a point for the plot file).
constexpr char kDecimalMark = '\x01';

// Field formatters. `sep` is the decimal separator to write. A value that does not fit prints as
// asterisks over the whole width; a negative value that rounds to zero keeps its sign.
std::string FormatF(double value, int w, int d, char sep = '.');
std::string FormatF0(double value, int d, char sep = '.');
std::string FormatE(double value, int w, int d, char sep = '.');
std::string FormatI(long long value, int w, int m = 0);
std::string FormatI0(long long value);
// FormatF and FormatE written over out[0, w) (nothing when w <= 0), for a writer that places
// its fields itself.
void PutF(char* out, double value, int w, int d, char sep);
void PutE(char* out, double value, int w, int d, char sep);

// 10^n as the nearest double, the same on every platform: cut-offs between field forms.
double PowerOfTen(int n);

// Builds one output line field by field, each field starting where the previous one ended.
// The line lives on the stack up to a length that holds any report or plot line, and fields are
// written straight into it.
class Line {
 public:
  Line() = default;
  Line(const Line& other);
  Line& operator=(const Line& other);

  Line& A(std::string_view text);         // text at its full length
  Line& A(std::string_view text, int w);  // text in exactly w columns (cut or padded right)
  Line& X(int n);                         // n blanks
  Line& T(int column);                    // continue at column (1-based)
  Line& I(int w, long long value);
  Line& I(int w, int m, long long value);
  Line& I0(long long value);
  Line& F(int w, int d, double value);
  Line& F0(int d, double value);
  Line& E(int w, int d, double value);
  // Raw text that may hold kDecimalMark (for the composite writers of the report).
  Line& Raw(std::string_view text);

  std::string_view view() const { return std::string_view(data(), size_); }
  std::string text() const { return std::string(view()); }

 private:
  // The next n columns, to be written over: the line grows to hold them and the position moves
  // past them.
  char* Field(std::size_t n);
  // Blanks up to the position, where it lies beyond the end of the line.
  void PadToPosition();
  // Storage for n characters; the line's text is kept.
  char* Room(std::size_t n);
  const char* data() const { return long_.empty() ? short_ : long_.data(); }

  static constexpr std::size_t kShortCapacity = 256;
  char short_[kShortCapacity];
  std::string long_;  // the line once it outgrows short_ (its size is the room, not the length)
  std::size_t size_ = 0;
  std::size_t pos_ = 0;
};

// Where a channel's text finally goes: a file, or memory in tests. A sink that cannot write
// (a full disk, a file-size limit) remembers it: failed() stays true from the first write, flush,
// truncation or close that failed, and the sink drops what it is given from then on. Callers
// look at the flag between steps, never per character.
class TextSink {
 public:
  virtual ~TextSink() = default;
  virtual void Write(std::string_view text) = 0;
  // Back to the beginning, dropping everything written so far.
  virtual void Rewind() = 0;
  // Hands buffered text to the file now, so that a failure to write it shows at once.
  virtual void Flush() {}
  // Writes out what is buffered and ends the file; false when the sink failed at any time.
  virtual bool Close() { return !failed(); }
  virtual bool failed() const { return false; }
  // The text goes to the process's standard error, where the user sees it as it is written.
  virtual bool toStandardError() const { return false; }
};

// The last lines a channel wrote, as written (decimal separator included, without the line
// end). The run keeps them so that it can hand the block of an error to its caller as text;
// the lines reuse their storage, so a long report costs one copy per line and no allocation.
class RecentLines {
 public:
  static constexpr std::size_t kCapacity = 64;
  void Add(std::string_view line);
  void Clear() { count_ = 0; }
  std::size_t size() const { return count_; }
  // The line `back` lines before the most recent one (0: the most recent), back < size().
  std::string_view FromEnd(std::size_t back) const;

 private:
  std::string lines_[kCapacity];
  std::size_t next_ = 0;   // where the next line goes
  std::size_t count_ = 0;  // lines kept, up to kCapacity
};

// One output channel: the report, the plot file or the runtime message file. A channel with no
// sink drops its output.
class OutputChannel {
 public:
  OutputChannel() = default;
  void Open(std::unique_ptr<TextSink> sink, char decimalSeparator);
  // Ends the pending line and closes the sink; false when the sink could not write everything.
  bool Close();
  // Hands buffered text to the file (see TextSink::Flush).
  void Flush();
  bool isOpen() const { return sink_ != nullptr; }
  // The sink failed to write, flush or truncate (see TextSink).
  bool failed() const { return sink_ != nullptr && sink_->failed(); }
  char decimalSeparator() const { return separator_; }
  // The channel's text goes to standard error (a run whose files are not open yet).
  bool toStandardError() const { return sink_ != nullptr && sink_->toStandardError(); }
  // Every line ended from now on is also kept in `recent` (nullptr: none kept). A rewind
  // clears it, with the text it drops.
  void KeepRecentLines(RecentLines* recent) { recent_ = recent; }

  // Ends the pending line with this line (format notation: a whole record).
  void Put(const Line& line) { Put(line.view()); }
  void Put(std::string_view text);
  // Continues the pending line without ending it (the `$` of the notation).
  void Append(const Line& line) { Append(line.view()); }
  void Append(std::string_view text);
  // Continues the pending line with n blanks (none when n <= 0).
  void AppendBlanks(int n);
  // Continues the pending line with n characters for a field writer to write over, with the
  // channel's own decimalSeparator() (no kDecimalMark is replaced in them).
  char* AppendField(std::size_t n) { return Room(n); }
  // Ends the pending line (writes it even when it is empty).
  void EndLine();
  void Blank() { Put(std::string_view()); }
  void Rewind();

 private:
  // The next n characters of the pending line.
  char* Room(std::size_t n);

  std::unique_ptr<TextSink> sink_;
  char separator_ = '.';
  // The pending line is the first pendingSize_ characters; the rest is room kept from line to
  // line, so appending allocates only when a line is longer than every one before it.
  std::string pending_;
  std::size_t pendingSize_ = 0;
  RecentLines* recent_ = nullptr;
};

// The three run files as the writers see them.
struct RunOutputs {
  OutputChannel& report;
  OutputChannel& plot;
  OutputChannel& messages;  // the runtime message file
};

// The text without its trailing blanks (and tabs): keyword comparisons, and unit labels, which
// messages print trimmed.
std::string TrimRight(std::string_view text);

}  // namespace quorv
