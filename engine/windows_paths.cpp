// File names as Windows has them: UTF-8 and UTF-16, full paths with drive letters and
// backslashes, CRLF line ends. Pure string logic.
#include "engine/windows_paths.h"

#include <vector>

namespace quorv {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence at `at` and its code point; 0 when it is not one.
// The ranges of the second byte are those of RFC 3629, which exclude overlong forms, the
// surrogate halves (ED A0..BF) and everything past U+10FFFF (F4 90.. and F5..FF).
int DecodeUtf8(std::string_view text, std::size_t at, char32_t* point) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    *point = lead;
    return 1;
  }
  int length = 0;
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  char32_t value = lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    if (!IsContinuation(byte(k))) return 0;
    value = (value << 6) | (byte(k) & 0x3F);
  }
  *point = value;
  return length;
}

void AppendUtf8(char32_t point, std::string* out) {
  if (point < 0x80) {
    out->push_back(static_cast<char>(point));
  } else if (point < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (point >> 6)));
    out->push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else if (point < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (point >> 12)));
    out->push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (point >> 18)));
    out->push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (point & 0x3F)));
  }
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool HasDrive(std::string_view path) {
  return path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':';
}

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// A path split into its root ("C:\" or "\\server\share\") and what follows it.
struct RootedPath {
  std::string root;
  std::string_view rest;
};

// The root of a UNC name "\\server\share\rest": the server and share are part of the root.
RootedPath SplitUnc(std::string_view path) {
  std::size_t at = 2;
  for (int part = 0; part < 2; ++part) {
    while (at < path.size() && !IsSeparator(path[at])) ++at;
    if (part == 0 && at < path.size()) ++at;
  }
  std::string root = "\\\\" + std::string(path.substr(2, at - 2));
  for (char& c : root) {
    if (c == '/') c = '\\';
  }
  root.push_back('\\');
  return {root, at < path.size() ? path.substr(at + 1) : std::string_view()};
}

bool IsUnc(std::string_view path) {
  return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

// The root and the rest of a full path (the working directory).
RootedPath SplitFullPath(std::string_view path) {
  if (IsUnc(path)) return SplitUnc(path);
  if (HasDrive(path)) {
    std::string_view rest = path.substr(2);
    while (!rest.empty() && IsSeparator(rest.front())) rest.remove_prefix(1);
    return {std::string(path.substr(0, 2)) + "\\", rest};
  }
  // Not a full path: the best that can be done is to take it from its own root.
  std::string_view rest = path;
  while (!rest.empty() && IsSeparator(rest.front())) rest.remove_prefix(1);
  return {"\\", rest};
}

// Appends the components of `rest` to `parts`, resolving "." and ".." (never above the root).
void AddComponents(std::string_view rest, std::vector<std::string_view>* parts) {
  std::size_t at = 0;
  while (at <= rest.size()) {
    std::size_t end = at;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    const std::string_view part = rest.substr(at, end - at);
    if (part == "..") {
      if (!parts->empty()) parts->pop_back();
    } else if (!part.empty() && part != ".") {
      parts->push_back(part);
    }
    at = end + 1;
  }
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  char32_t point = 0;
  for (std::size_t at = 0; at < text.size();) {
    const int length = DecodeUtf8(text, at, &point);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  char32_t point = 0;
  for (std::size_t at = 0; at < text.size();) {
    int length = DecodeUtf8(text, at, &point);
    if (length == 0) {
      point = kReplacement;
      length = 1;
    }
    at += length;
    if (point >= 0x10000) {
      point -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(point));
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    char32_t point = text[at];
    if (point >= 0xD800 && point <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 &&
        text[at + 1] <= 0xDFFF) {
      point = 0x10000 + ((point - 0xD800) << 10) + (text[at + 1] - 0xDC00);
      ++at;
    } else if (point >= 0xD800 && point <= 0xDFFF) {
      point = kReplacement;
    }
    AppendUtf8(point, &out);
  }
  return out;
}

std::string WindowsFullPath(std::string_view name, std::string_view currentDirectory) {
  if (name.starts_with("\\\\?\\")) return std::string(name);
  const RootedPath current = SplitFullPath(currentDirectory);
  std::string root;
  std::vector<std::string_view> parts;
  std::string_view rest = name;
  if (IsUnc(name)) {
    const RootedPath unc = SplitUnc(name);
    root = unc.root;
    rest = unc.rest;
  } else if (HasDrive(name)) {
    rest = name.substr(2);
    const bool currentDrive =
        HasDrive(current.root) && UpperAscii(current.root[0]) == UpperAscii(name[0]);
    if (currentDrive && (rest.empty() || !IsSeparator(rest.front()))) {
      // "C:x" on drive C: is relative to the working directory.
      root = current.root;
      AddComponents(current.rest, &parts);
    } else {
      // "D:\x", or "D:x" on another drive: the working directory of that drive is not known
      // here, so the name is taken from the drive's root.
      root = std::string(name.substr(0, 2)) + "\\";
    }
  } else if (!name.empty() && IsSeparator(name.front())) {
    root = current.root;  // "\x": the root of the current drive or share
  } else {
    root = current.root;
    AddComponents(current.rest, &parts);
  }
  AddComponents(rest, &parts);
  std::string full = root;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) full.push_back('\\');
    full.append(parts[k]);
  }
  return full;
}

void AppendWithCrlf(std::string_view text, std::string* out) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t feed = text.find('\n', at);
    if (feed == std::string_view::npos) {
      out->append(text.substr(at));
      return;
    }
    out->append(text.substr(at, feed - at));
    out->append("\r\n");
    at = feed + 1;
  }
}

}  // namespace quorv
