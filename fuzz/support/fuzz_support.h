#pragma once

// What every fuzz target shares: a check that says what failed and on what
// input before it stops the run, a printer for bytes, and the lines of a text.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace zopteran::fuzz {

// Defined by each target: prints what the step at hand worked on.
void PrintFailureContext();

// `label: "bytes"`, with every byte that is not printable ASCII as \xNN.
inline void PrintEscaped(const char* label, std::string_view s) {
  std::fprintf(stderr, "%s: \"", label);
  for (const char byte : s) {
    const auto c = static_cast<unsigned char>(byte);
    if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
      std::fputc(c, stderr);
    } else {
      std::fprintf(stderr, "\\x%02X", c);
    }
  }
  std::fprintf(stderr, "\"\n");
}

[[noreturn]] inline void CheckFailed(int line, const char* condition) {
  std::fprintf(stderr, "failed at line %d: %s\n", line, condition);
  PrintFailureContext();
  std::abort();
}

// One line of a text: its content and its line break (CR LF, LF, CR alone,
// or nothing at the end of the text).
struct Piece {
  std::string_view content;
  std::string_view lineBreak;
  bool operator==(const Piece&) const = default;
};

inline std::vector<Piece> Pieces(std::string_view text) {
  std::vector<Piece> pieces;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = pos;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    std::size_t next = end;
    if (next < text.size()) ++next;
    if (next < text.size() && text[end] == '\r' && text[next] == '\n') ++next;
    pieces.push_back({text.substr(pos, end - pos), text.substr(end, next - end)});
    pos = next;
  }
  return pieces;
}

}  // namespace zopteran::fuzz

// Stops the run when `condition` does not hold, naming it and its line.
#define Check(condition)                                                   \
  do {                                                                     \
    if (!(condition)) ::zopteran::fuzz::CheckFailed(__LINE__, #condition); \
  } while (false)
