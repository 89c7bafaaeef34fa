#pragma once
// What the game may do to the files of the players' folder, decided here
// alone. The rule, for every file there (the atomic write's own temporary
// files aside) and after every step of a start or a save:
// - nothing is deleted, or replaced without a whole copy first, but what
//   this run itself wrote or read whole and finds unchanged;
// - a read that fails is no evidence of damage or of another hand;
// - a kill, or a failed file call, at any step leaves every listed player
//   offered at the next start with at least what was on disk before;
// - every copy kept aside for another hand or for damage is told exactly
//   once, answered, in this run or at the next start.
// Copies get free names of their own: <id>.kept, a player's files another
// hand wrote, copied before her save replaces them; <file>.damaged, a file
// read whole that holds what no save writes, moved aside; <id>.old, the
// files of a player deleted or renamed away. A copy kept for another hand or
// for damage owes a notice: a mark beside it, <copy>.untold, is written
// before the copy is made and removed once its notice is answered. Nothing
// but the marks the game wrote is read back, so no file put there can hold
// up a start or show as a notice.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sorvanta {

// A file read whole (text), found missing (none), or whose read failed
// (failed, errno the cause): a failed read is no evidence of anything.
struct FileRead {
  bool failed = false;
  std::optional<std::string> text;
};
// Too large to be a player's file reads as what no save writes (damage).
FileRead ReadWhole(const std::string& path);
// What this run found at path (read whole, or nothing there) or wrote
// there; a failed read remembers nothing.
void RememberFile(const std::string& path, const FileRead& found);
void ForgetFile(const std::string& path);
// Whether what stands at path, read, is what this run last found or wrote there.
bool AsThisRunLeftIt(const std::string& path, const FileRead& read);
// Forgets every file, as a run starts.
void ForgetEarlierRunsFiles();

// Why a copy was kept, as its mark says: the notice it owes.
enum class KeptFor { otherHand, damage, changedLevel, otherLevel };

// The first of path + suffix, -2, -3 and on, where neither a copy nor a mark stands.
std::string FreeCopyName(const std::string& path, const char* suffix);
// Moves the damaged file at path aside as a free <path>.damaged, marked;
// the copy's path, or "" (errno the cause) when it stays where it is.
std::string KeepDamagedFile(const std::string& path, KeptFor why = KeptFor::damage);
// Copies what folder holds of names into a new folder copy, marked first
// as another hand's when marked; false (errno the cause) when it could not be made whole.
bool CopyFilesAside(const std::string& folder, const std::string& copy, const std::vector<std::string>& names,
                    bool marked);
// Moves what folder holds of names into a new folder copy (unmarked).
bool MoveFilesAside(const std::string& folder, const std::string& copy, const std::vector<std::string>& names);
// The notice text of copy, told at the end of a frame; its mark goes once answered.
void TellCopy(const std::string& copy, const std::string& text);
// Every marked copy in the players' folder and in each player's folder, as
// many as one start tells (kMaxCopiesToldAtStart); the rest wait.
struct UntoldCopy {
  std::string path;
  KeptFor why;
};
std::vector<UntoldCopy> CopiesNotYetTold();
inline constexpr size_t kMaxCopiesToldAtStart = 16;

}  // namespace sorvanta
