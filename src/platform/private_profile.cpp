#include "platform/private_profile.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp932_text.h"
#include "platform/file_io.h"

namespace zopteran::platform {
namespace {

// Whether the file's text holds code page 932 once the writes are made,
// whatever they replace: it does already, or a value written back as read
// brings some.
bool HoldsCp932(std::string_view text, std::span<const ProfileWrite> writes) {
  return !IsValidUtf8(text) || std::any_of(writes.begin(), writes.end(), [](const ProfileWrite& w) {
    return w.asRead && !IsValidUtf8(w.value);
  });
}

}  // namespace

FileOutcome WriteProfileStrings(const std::string& path, std::span<const ProfileWrite> writes) {
  if (writes.empty()) return OutcomeOfError(EINVAL);
  for (const ProfileWrite& w : writes) {
    if (!IsStorableProfileEntry(w.section, w.key, w.value)) {
      return {FileProblem::UnstorableValue, EINVAL};
    }
  }
  FileText file = ReadFileText(path);
  // A file we cannot read would lose every line we did not write.
  if (file.status == ReadStatus::Unreadable) return file.outcome;
  const bool cp932 = HoldsCp932(file.bytes, writes);
  std::vector<std::string> values;
  values.reserve(writes.size());
  for (const ProfileWrite& w : writes) {
    if (!cp932 || w.asRead) {
      values.push_back(w.value);
      continue;
    }
    std::optional<std::string> bytes = Cp932FromUtf8(w.value);
    if (!bytes) return {FileProblem::UnencodableValue, EILSEQ};
    values.push_back(std::move(*bytes));
  }
  std::vector<ProfileEntry> entries;
  entries.reserve(writes.size());
  for (std::size_t i = 0; i < writes.size(); ++i) {
    entries.push_back({writes[i].section, writes[i].key, values[i]});
  }
  SetProfileValues(file.bytes, entries);
  return ReplaceFile(path, file.bytes);
}

}  // namespace zopteran::platform
