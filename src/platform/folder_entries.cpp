// Folder entries, file sizes and moving a file aside (folder_entries.h).
#include "platform/folder_entries.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/files.h"

namespace sorvanta {

// Returns an empty list both when the folder cannot be opened and when it holds nothing but "."
// and "..", so callers cannot tell those cases apart.
std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  // readdir gives names in no fixed order; std::sort compares them byte by byte, so "B" comes
  // before "a".
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::uintmax_t> FileSize(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::uintmax_t>(st.st_size);
}

bool MoveAside(const std::string& from, const std::string& to) {
  struct stat st {};
  // lstat does not follow links, so a dangling link at to also counts as taken; errno is set by
  // hand because no call failed.
  if (::lstat(to.c_str(), &st) == 0) {
    errno = EEXIST;
    return false;
  }
  // Tests run as root, where no folder's permissions make a rename fail.
  if (FileStepFails("move")) return false;
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool RemoveTree(const std::string& path) {
  if (FileStepFails("remove")) return false;
  std::error_code error;
  // The error_code form never throws, and a path with nothing there is not an error, so that case
  // returns true.
  std::filesystem::remove_all(path, error);
  if (!error) return true;
  errno = error.value();
  return false;
}

}  // namespace sorvanta
