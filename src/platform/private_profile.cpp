/*
 * Reads and writes INI values by loading the whole file and leaving parsing and editing to
 * functions on text in memory. A single write goes through the batch routine, which replaces the
 * file once, after the last edit.
 */
#include "platform/private_profile.h"

#include <cerrno>

#include "platform/file_io.h"

namespace zopteran::platform {

std::string ReadProfileString(std::string_view section, std::string_view key,
                              std::string_view defaultText, int size, const std::string& path) {
  const FileText file = ReadFileText(path);
  // This only views file.bytes, so `file` must outlive it.
  const std::string_view text = file.status == ReadStatus::Ok ? file.bytes : std::string_view{};
  return ProfileStringFromText(text, section, key, defaultText, size);
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const std::string& path) {
  if (!IsStorableProfileEntry(section, key, value)) return false;
  const ProfileWrite write{std::string(section), std::string(key), std::string(value)};
  return WriteProfileStrings(path, {&write, 1}).ok();
}

FileOutcome WriteProfileStrings(const std::string& path, std::span<const ProfileWrite> writes) {
  FileText file = ReadFileText(path);
  // A file we cannot read would lose every line we did not write.
  if (file.status == ReadStatus::Unreadable) return file.outcome;
  bool applied = false;
  for (const ProfileWrite& w : writes) {
    // The call stands left of || so that it runs for each write; the other way round, the first
    // success would skip the rest.
    applied = SetProfileValue(file.bytes, w.section, w.key, w.value) || applied;
  }
  if (!applied) return OutcomeOfError(EINVAL);
  return ReplaceFile(path, file.bytes);
}

}  // namespace zopteran::platform
