// The players' folder: what this run read and wrote, copies kept aside and
// the notices they owe.
#include "campaign/player_disk.h"

#include <algorithm>
#include <cerrno>
#include <map>

#include "campaign/profile.h"
#include "core/dialogs.h"
#include "core/folders.h"
#include "platform/files.h"
#include "platform/folder_entries.h"

namespace sorvanta {

namespace {

// Seven characters; sizeof(kMarkSuffix) - 1 gives that length below, without the terminating null.
constexpr char kMarkSuffix[] = ".untold";

std::string markOf(const std::string& copy) { return copy + kMarkSuffix; }

// What a mark holds, by why its copy was kept; anything else standing
// there is no mark of the game's.
std::string markText(KeptFor why) {
  // Indexed by the enum's value, so this order must follow KeptFor's: damage, value 1, gives
  // "damaged".
  static const char* const kWhy[] = {"another hand's files", "damaged", "its level changed", "another level's"};
  return std::string("This copy is not yet told to the player: ") + kWhy[static_cast<int>(why)] + ".\n";
}

// Why the copy of the mark at path was kept; none when it is no mark.
std::optional<KeptFor> markAt(const std::string& path) {
  const auto size = FileSize(path);
  // The longest mark text is 62 bytes, so anything over 128 bytes, or anything whose size cannot
  // be read, is not taken as a mark.
  if (!size || *size > 128) return std::nullopt;
  const FileRead read = ReadWhole(path);
  for (const KeptFor why : {KeptFor::otherHand, KeptFor::damage, KeptFor::changedLevel, KeptFor::otherLevel})
    if (read.text == markText(why)) return why;
  return std::nullopt;
}

bool marked(const std::string& copy, KeptFor why) { return SaveText(markText(why), markOf(copy)); }

// Path to what this run found or wrote there; nullopt means nothing stands there, as after a file
// is moved away.
std::map<std::string, std::optional<std::string>>& runsFiles() {
  static std::map<std::string, std::optional<std::string>> files;
  return files;
}

}  // namespace

void RememberFile(const std::string& path, const FileRead& found) {
  // A failed read leaves any earlier entry for path as it was.
  if (!found.failed) runsFiles()[path] = found.text;
}

void ForgetFile(const std::string& path) { runsFiles().erase(path); }

bool AsThisRunLeftIt(const std::string& path, const FileRead& read) {
  const auto it = runsFiles().find(path);
  // A missing file matches an entry of nullopt, since both sides are then empty; a failed read
  // never matches.
  return !read.failed && it != runsFiles().end() && it->second == read.text;
}

void ForgetEarlierRunsFiles() { runsFiles().clear(); }

FileRead ReadWhole(const std::string& path) {
  FileRead read;
  if (!SomethingAt(path)) return read;
  // Set first so that the throw for a non-regular file reports EISDIR; a FileError leaving errno
  // at 0 is reported as EIO.
  errno = EISDIR;
  try {
    // A folder, a device or a dangling link in a file's place: no file read.
    if (FileType(path) != 1) throw FileError(path);
    read.text = LoadText(path);
  } catch (const FileTooLargeError&) {
    // A single null byte, which no save writes, so callers treat an oversized file as damage.
    read.text = std::string(1, '\0');  // what no save writes
  } catch (const FileError&) {
    if (errno == 0) errno = EIO;
    read.failed = true;
  }
  return read;
}

std::string FreeCopyName(const std::string& path, const char* suffix) {
  std::string copy = path + suffix;
  // With list.damaged taken, list.damaged-2 is tried next, then -3; a name whose leftover mark
  // still stands is skipped too.
  for (long n = 2; SomethingAt(copy) || SomethingAt(markOf(copy)); ++n) copy = path + suffix + "-" + std::to_string(n);
  return copy;
}

std::string KeepDamagedFile(const std::string& path, KeptFor why) {
  const std::string copy = FreeCopyName(path, kDamagedSuffix);
  // The mark is written before the move; a mark whose copy never appeared is ignored at start,
  // since CopiesNotYetTold needs the copy to exist.
  if (!marked(copy, why)) return "";
  if (MoveAside(path, copy)) return copy;
  // Kept across RemoveFile so the caller sees why the move failed.
  const int cause = errno;
  RemoveFile(markOf(copy));  // a mark of this run, of no copy
  errno = cause;
  return "";
}

bool CopyFilesAside(const std::string& folder, const std::string& copy, const std::vector<std::string>& names,
                    bool mark) {
  // Only regular files are copied; the first failure returns false, and what was already copied
  // stays in place.
  if ((mark && !marked(copy, KeptFor::otherHand)) || !CreateDir(copy)) return false;
  for (const auto& name : names)
    if (FileType(folder + "/" + name) == 1 && !CopyFileWhole(folder + "/" + name, copy + "/" + name)) return false;
  return true;
}

bool MoveFilesAside(const std::string& folder, const std::string& copy, const std::vector<std::string>& names) {
  if (!CreateDir(copy)) return false;
  for (const auto& name : names)
    if (SomethingAt(folder + "/" + name)) {
      if (!MoveAside(folder + "/" + name, copy + "/" + name)) return false;
      // Remembered as absent, so AsThisRunLeftIt accepts a missing file there later in this run.
      runsFiles()[folder + "/" + name] = std::nullopt;
    }
  return true;
}

void TellCopy(const std::string& copy, const std::string& text) {
  tellPlayerAtFrameEnd(text, [copy] {
    // Removes the mark only if it still reads as one of the game's marks.
    if (markAt(markOf(copy))) RemoveFile(markOf(copy));
  });
}

std::vector<UntoldCopy> CopiesNotYetTold() {
  std::vector<UntoldCopy> found;
  const auto look = [&](const std::string& folder) {
    for (const auto& entry : FolderEntries(folder)) {
      // found is shared by every call of look, so the limit counts across all folders.
      if (found.size() == kMaxCopiesToldAtStart) return;
      // Where the suffix would start, clamped to 0 for short names: for "a.kept.untold" (13
      // characters) at is 6 and the copy is "a.kept".
      const size_t at = entry.size() - std::min(entry.size(), sizeof(kMarkSuffix) - 1);
      if (entry.compare(at, std::string::npos, kMarkSuffix) != 0) continue;
      const std::string copy = folder + "/" + entry.substr(0, at);
      if (const auto why = markAt(folder + "/" + entry); why && SomethingAt(copy)) found.push_back({copy, *why});
    }
  };
  const std::string profiles = ProfilesFolder();
  look(profiles);
  for (const auto& entry : FolderEntries(profiles))
    if (!NameFromId(entry).empty() && FileType(profiles + "/" + entry) == 2) look(profiles + "/" + entry);
  return found;
}

}  // namespace sorvanta
