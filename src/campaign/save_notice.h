#pragma once
// The notice that progress cannot be saved: shown once a run, at the first
// failed save, with why and where; later saves try again without a word.
#include <memory>
#include <string>
#include <vector>

#include "campaign/player_disk.h"

namespace sorvanta {

class TTxtFile;

// The notice and its reasons: lines 13 to 18 of the profiles screen's
// texts; the question at quitting and its answers, lines 19 to 21; the
// reason for a folder moved away, line 22; a folder kept aside before a
// save, line 29; a damaged level in progress, line 7 of the play screen's
// texts and line 24; a board of a level an update changed, or of another
// level, lines 8 and 9 of the play screen's texts and line 10. A failure
// that came before them (the settings written at the first start) is told
// now.
void loadSaveNoticeTexts(const std::shared_ptr<TTxtFile>& texts);
// The notice for a write that failed with the errno cause; it names the
// per-user folder, where the player looks.
std::string saveNoticeText(int cause);
// A player's file, the player list or the settings could not be written
// (what: the file or folder): the first time in a run the notice is shown
// at the end of the frame. Every failure is kept for failedSaves.
void playerSaveFailed(int cause, const std::string& what = "");
// What the notice holds in a run: its texts, whether it was told, and the
// cause of a failure that came before the texts, held for them. A run
// starts from the defaults.
struct SaveNoticeRun {
  std::string notice, full, forbidden, readOnly, inTheWay, other, atQuit, tryAgain, quitAnyway, moved, keptAside;
  std::string levelUnreadable, keptAs, levelChanged, otherLevel, boardKeptAs;
  bool told = false;
  bool holding = false;
  int heldCause = 0;
};
SaveNoticeRun& saveNoticeRun();

// The player's folder held files another hand wrote, copied aside as aside
// before her save: told where the player looks, at the end of the frame or,
// when the run ends before it is answered, at the next start.
void tellKeptAside(const std::string& name, const std::string& folder, const std::string& aside);
std::string keptAsideText(const std::string& name, const std::string& folder, const std::string& aside);
// A message at the end of the frame (tellPlayerAtFrameEnd): after any that
// already waits, in a pop-up of its own.
void noticeAtFrameEnd(const std::string& text);
// The folder as the player knows it: the home folder as "~".
std::string shownFolder(const std::string& folder);

// The level in progress at path, of the player name, does not read whole:
// kept aside as a damaged player's file is, and told at the end of the
// frame; the level starts afresh. Its notice, aside where it was kept.
void levelFileDamaged(const std::string& path, const std::string& name);
// The same for a board that reads whole but is not taken: one of its level
// as an earlier build made it (changed), or of another level than the one
// the player is at (a kill between the writes of her save).
void levelBoardNotTaken(const std::string& path, const std::string& name, bool changed);
// Their notices, aside where the board was kept ("" nowhere).
std::string levelBoardText(const std::string& path, const std::string& name, KeptFor why, const std::string& aside);

// The saves that failed since clearFailedSaves: the first one's cause, and
// what each could not write.
struct FailedSaves {
  int cause = 0;
  std::vector<std::string> what;
};
void clearFailedSaves();
const FailedSaves& failedSaves();
// As the game quits with failed saves: the notice, then what quitting
// loses (line 19), apart by between; "" before the texts are loaded.
std::string quitNoticeText(int cause, const std::string& between = "\n\n");
// The two answers: try again, quit anyway (lines 20 and 21).
std::string tryAgainText();
std::string quitAnywayText();

}  // namespace sorvanta
