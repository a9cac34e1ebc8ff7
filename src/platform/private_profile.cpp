#include "platform/private_profile.h"

#include <cerrno>

#include "platform/file_io.h"

namespace zopteran::platform {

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
  for (const ProfileWrite& w : writes) SetProfileValue(file.bytes, w.section, w.key, w.value);
  return ReplaceFile(path, file.bytes);
}

}  // namespace zopteran::platform
