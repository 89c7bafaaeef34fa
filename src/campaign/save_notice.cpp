// The notice that progress cannot be saved.
#include "campaign/save_notice.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "campaign/player_disk.h"
#include "core/dialogs.h"
#include "core/folders.h"
#include "core/globals.h"
#include "formats/text_utils.h"
#include "formats/txt_file.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/system.h"

namespace sorvanta {

namespace {

// The failures recorded since the last clearFailedSaves, in one instance built on first use;
// playerSaveFailed adds to it and failedSaves reads it.
FailedSaves& failures() {
  static FailedSaves f;
  return f;
}

// Maps an errno cause to a loaded reason, several causes sharing one: ENOSPC and EDQUOT both give
// full. A cause with no case gets other, with #ERROR# replaced by CauseText(cause). All texts are
// empty until loadSaveNoticeTexts.
std::string reason(int cause) {
  const SaveNoticeRun& t = saveNoticeRun();
  switch (cause) {
    case ENOSPC:
    case EDQUOT: return t.full;
    case EACCES:
    case EPERM: return t.forbidden;
    case EROFS: return t.readOnly;
    case ENOTDIR:
    case EISDIR:
    case EEXIST:
    case kCauseNotAFile: return t.inTheWay;
    case kCauseFolderMoved: return t.moved;
    default: return Replace(t.other, "#ERROR#", CauseText(cause));
  }
}

// The notice for cause, once a run.
void tell(int cause) {
  // told is set first so that later failures stop early in playerSaveFailed. Clearing holding
  // keeps a later loadSaveNoticeTexts from telling the held cause a second time.
  SaveNoticeRun& run = saveNoticeRun();
  run.told = true;
  run.holding = false;
  const std::string text = saveNoticeText(cause);
  Print(text);
  // tellPlayerAtFrameEnd drops an empty text or one that already waits.
  noticeAtFrameEnd(text);
}

}  // namespace

SaveNoticeRun& saveNoticeRun() {
  static SaveNoticeRun run;
  return run;
}

// Home becomes "~" only when it matches whole folders: with home "/home/a", "/home/a/x" gives
// "~/x" and "/home/a" gives "~", but "/home/ab" stays as it is. An empty home leaves every folder
// unchanged.
std::string shownFolder(const std::string& folder) {
  const std::string home = HomeDir();
  if (!home.empty() && folder.compare(0, home.size(), home) == 0 &&
      (folder.size() == home.size() || folder[home.size()] == '/'))
    return std::string("~").append(folder, home.size(), std::string::npos);
  return folder;
}

void noticeAtFrameEnd(const std::string& text) { tellPlayerAtFrameEnd(text); }

void loadSaveNoticeTexts(const std::shared_ptr<TTxtFile>& file) {
  SaveNoticeRun& run = saveNoticeRun();
  run.notice = readTxtData(file, 13);
  run.full = readTxtData(file, 14);
  run.forbidden = readTxtData(file, 15);
  run.readOnly = readTxtData(file, 16);
  run.inTheWay = readTxtData(file, 17);
  run.other = readTxtData(file, 18);
  run.atQuit = readTxtData(file, 19);
  run.tryAgain = readTxtData(file, 20);
  run.quitAnyway = readTxtData(file, 21);
  run.moved = readTxtData(file, 22);
  run.keptAside = readTxtData(file, 29);
  run.keptAs = readTxtData(file, 24);
  // The board's own texts say what befell it.
  const auto board = loadTxtFile(bDir + "txt/#LANG#/mainGame.txt");
  run.levelUnreadable = readTxtData(board, 7);
  run.levelChanged = readTxtData(board, 8);
  run.otherLevel = readTxtData(board, 9);
  run.boardKeptAs = readTxtData(board, 10);
  // A failure held because the notice text was empty is told now. If the loaded notice is itself
  // empty, the failure stays held.
  if (run.holding && !run.told && !run.notice.empty()) tell(run.heldCause);
}

std::string saveNoticeText(int cause) {
  // #WHY# is filled first, then #WHERE# with the per-user folder as shownFolder shows it.
  return Replace(Replace(saveNoticeRun().notice, "#WHY#", reason(cause)), "#WHERE#", shownFolder(myDocsFolder));
}

void playerSaveFailed(int cause, const std::string& what) {
  // ENOENT becomes the cause recorded when the per-user folder could not be made, so a missing
  // folder is reported by its real reason.
  cause = DataFolderCause(cause);
  FailedSaves& f = failures();
  // Only the first failure since clearing sets cause; a what already listed is not added again.
  if (f.what.empty()) f.cause = cause;
  if (std::find(f.what.begin(), f.what.end(), what) == f.what.end()) f.what.push_back(what);
  SaveNoticeRun& run = saveNoticeRun();
  // Once the notice has been told, later failures are only recorded.
  if (run.told) return;
  // Before the texts (the settings written as loading starts) there is
  // nothing to say it with yet: the first failure waits for them.
  if (run.notice.empty()) {
    // std::exchange keeps the first held cause: a second failure before the texts finds holding
    // already true and leaves heldCause alone.
    if (!std::exchange(run.holding, true)) run.heldCause = cause;
    return;
  }
  tell(cause);
}

std::string keptAsideText(const std::string& name, const std::string& folder, const std::string& aside) {
  // #FOLDER# and #KEPT# take the last parts of folder and aside, #WHERE# the shown parent of
  // folder, and #NAME# the name, filled last.
  return Replace(Replace(Replace(Replace(saveNoticeRun().keptAside, "#FOLDER#", StripDir(folder)), "#KEPT#",
                                 StripDir(aside)),
                         "#WHERE#", shownFolder(ExtractDir(folder))),
                 "#NAME#", name);
}

void tellKeptAside(const std::string& name, const std::string& folder, const std::string& aside) {
  Print("The player folder " + folder + " held files not read in this run; kept as " + aside + " before " + name +
        " is saved there");
  TellCopy(aside, keptAsideText(name, folder, aside));
}

std::string levelBoardText(const std::string& path, const std::string& name, KeptFor why, const std::string& aside) {
  const SaveNoticeRun& run = saveNoticeRun();
  // changedLevel and otherLevel have their own texts; any other reason, damage included, uses
  // levelUnreadable.
  const std::string& told = why == KeptFor::changedLevel ? run.levelChanged
                            : why == KeptFor::otherLevel ? run.otherLevel
                                                         : run.levelUnreadable;
  const std::string folder = "Profiles/" + StripDir(ExtractDir(path));
  std::string text =
      Replace(Replace(Replace(told, "#NAME#", name), "#FOLDER#", folder), "#WHERE#", shownFolder(myDocsFolder));
  // Damage takes keptAs and the board cases take boardKeptAs. It is appended after a space only
  // when something was kept aside and the notice is not empty.
  const std::string& keptAs = why == KeptFor::damage ? run.keptAs : run.boardKeptAs;
  if (!aside.empty() && !text.empty()) text.append(" ").append(Replace(keptAs, "#FILE#", StripDir(aside)));
  return text;
}

namespace {

// The board at path kept aside and told: why, and where it went.
void setBoardAside(const std::string& path, const std::string& name, KeptFor why, const std::string& printed) {
  // An empty aside means the board was left in place.
  const std::string aside = KeepDamagedFile(path, why);
  Print("The level file " + path + " " + printed + ": " + (aside.empty() ? "left as it is" : "kept as " + aside));
  const std::string text = levelBoardText(path, name, why, aside);
  // When the board was kept aside, TellCopy carries the notice and nothing is queued here.
  if (!aside.empty()) return TellCopy(aside, text);
  // Not taken as hers: her next save keeps it aside first.
  ForgetFile(path);
  noticeAtFrameEnd(text);
}

}  // namespace

void levelFileDamaged(const std::string& path, const std::string& name) {
  setBoardAside(path, name, KeptFor::damage, "does not read whole");
}

void levelBoardNotTaken(const std::string& path, const std::string& name, bool changed) {
  setBoardAside(path, name, changed ? KeptFor::changedLevel : KeptFor::otherLevel,
                changed ? "holds a board of its level as an earlier build made it"
                        : "holds a board of another level than the player's");
}

// cause goes back to 0 and what empties, so the next failure sets cause again.
void clearFailedSaves() { failures() = FailedSaves{}; }

const FailedSaves& failedSaves() { return failures(); }

std::string quitNoticeText(int cause, const std::string& between) {
  const SaveNoticeRun& run = saveNoticeRun();
  // An empty result tells the caller the texts are not loaded. With ENOSPC it gives the notice
  // with the full reason, then between ("\n\n" by default), then atQuit.
  if (run.notice.empty() || run.atQuit.empty()) return "";
  return saveNoticeText(cause) + between + run.atQuit;
}

// Both answers stay empty until loadSaveNoticeTexts.
std::string tryAgainText() { return saveNoticeRun().tryAgain; }
std::string quitAnywayText() { return saveNoticeRun().quitAnyway; }

}  // namespace sorvanta
