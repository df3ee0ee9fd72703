// File names as Windows has them, in pure string logic: full paths with drive letters and
// backslashes, UTF-8 and UTF-16 names, and the CRLF line ends of the files written there.
// The Windows platform uses these; being free of the operating system, they are tested anywhere.
#pragma once

#include <string>
#include <string_view>

namespace quorv {

// True when `text` is well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogate halves, nothing past U+10FFFF. Plain ASCII is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

// UTF-8 to UTF-16; a byte that is not part of a well-formed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

// UTF-16 to UTF-8; a surrogate half without its partner becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// The full path of `name` as Windows resolves it against the working directory `currentDirectory`
// (itself a full path: "C:\Work\Piles" or "\\server\share\piles"). Forward slashes become
// backslashes, "." and ".." are resolved (never above the drive or share), and repeated
// separators collapse. The name may be drive-absolute ("D:\x"), relative to the current drive's
// root ("\x"), relative to a drive ("D:x", taken from that drive's root unless it is the current
// drive), a UNC name ("\\server\share\x") or relative ("x", "..\x"). A name in the "\\?\" form is
// already a full path and is returned as it is. The drive letter keeps the case it was given in.
std::string WindowsFullPath(std::string_view name, std::string_view currentDirectory);

// Appends `text` to `out` with every line feed written as carriage return and line feed.
void AppendWithCrlf(std::string_view text, std::string* out);

}  // namespace quorv
