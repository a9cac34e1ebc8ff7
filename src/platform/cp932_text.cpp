#include "platform/cp932_text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/private_profile.h"

namespace zopteran::platform {
namespace {

// glibc's name for the Windows mapping (～ is U+FF5E, not JIS's U+301C).
constexpr const char* kCp932 = "CP932";
constexpr const char* kUtf8 = "UTF-8";

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(::iconv_open(to, from)) {}
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() {
    if (valid()) ::iconv_close(cd_);
  }
  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1)); }

  // The whole of `in` converted, or nullopt at the first sequence that
  // cannot be (iconv's EILSEQ and EINVAL).
  std::optional<std::string> operator()(std::string_view in) const {
    if (!valid()) return std::nullopt;
    std::string out(in.size() * 4 + 4, '\0');
    // iconv's interface takes a non-const input pointer and never writes through it.
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    if (::iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
        ::iconv(cd_, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
      return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
  }

 private:
  iconv_t cd_;
};

bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::optional<std::string> Cp932FromUtf8(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  const auto cp932 = Converter(kCp932, kUtf8)(utf8);
  // iconv maps some characters onto others (U+2212 onto U+FF0D's bytes):
  // only what reads back as itself is kept.
  if (!cp932 || Converter(kUtf8, kCp932)(*cp932) != utf8) return std::nullopt;
  if (IsValidUtf8(*cp932)) return std::nullopt;
  return cp932;
}

}  // namespace zopteran::platform
