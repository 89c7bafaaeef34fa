// A player's folder on disk: "profile.dat" and the levels in progress.
// What a load or a save may do to them is player_disk.h's rule.
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "campaign/campaign_links.h"
#include "campaign/level_manager.h"
#include "campaign/player_disk.h"
#include "campaign/profile.h"
#include "campaign/profile_layout.h"
#include "campaign/save_notice.h"
#include "campaign/stage.h"
#include "core/folders.h"
#include "core/globals.h"
#include "formats/bounded_count.h"
#include "formats/rcm_file.h"
#include "platform/files.h"
#include "platform/folder_entries.h"
#include "platform/strings.h"
#include "platform/system.h"
#include "puzzle/board/level.h"
#include "puzzle/board/level_file.h"
#include "puzzle/board/level_parts.h"
#include "puzzle/board/level_progress.h"
#include "puzzle/tutorial/tutorial_tip.h"

namespace sorvanta {

namespace {

int readInt(const TRCMFile& file, const std::string& key, int index = 0) {
  return FloatToInt(file.getFloat(key, index));
}

void saveStages(TRCMFile& file, const TProfileStages& stages, const std::string& base) {
  file.setFloat(base + "::i", static_cast<float>(stages.size()));
  int k = 0;
  for (const auto& stage : stages) {
    const std::string prefix = base + "::stage" + std::to_string(++k);
    file.setFloat(prefix + "::id", static_cast<float>(stage->id));
    file.setFloat(prefix + "::played", static_cast<float>(stage->played));
    file.setFloat(prefix + "::unlocked", static_cast<float>(stage->unlocked));
    file.setFloat(prefix + "::levels", static_cast<float>(stage->levels.size()));
    file.setFloat(prefix + "::unlockShow", static_cast<float>(stage->unlockShowed));
    file.setFloat(prefix + "::storyRead", static_cast<float>(stage->storyRead));
    int j = 0;
    for (const auto& level : stage->levels) {
      const std::string key = prefix + "::level" + std::to_string(++j);
      file.setFloat(key, static_cast<float>(level->id), 0);
      file.setFloat(key, static_cast<float>(level->played), 1);
      file.setFloat(key, static_cast<float>(level->unlocked), 2);
    }
  }
}

// A count from the file; missing records read as zeros (the file is then
// damaged: ReadsAsAPlayer), and a damaged count never fills memory.
int recordCount(const TRCMFile& file, const std::string& key) {
  return boundedCount(readInt(file, key), kMaxProfileRecords, key);
}

TProfileStages loadStages(const TRCMFile& file, const std::string& base) {
  TProfileStages stages;
  const int n = recordCount(file, base + "::i");
  for (int k = 1; k <= n; ++k) {
    const std::string prefix = base + "::stage" + std::to_string(k);
    auto stage = std::make_shared<TProfileStage>();
    stage->id = readInt(file, prefix + "::id");
    stage->played = readInt(file, prefix + "::played");
    stage->unlocked = readInt(file, prefix + "::unlocked");
    stage->unlockShowed = readInt(file, prefix + "::unlockShow");
    stage->storyRead = readInt(file, prefix + "::storyRead");
    const int m = recordCount(file, prefix + "::levels");
    for (int j = 1; j <= m; ++j) {
      const std::string key = prefix + "::level" + std::to_string(j);
      auto level = std::make_shared<TProfileLevel>();
      level->id = readInt(file, key, 0);
      level->played = readInt(file, key, 1);
      level->unlocked = readInt(file, key, 2);
      stage->levels.push_back(level);
    }
    stages.push_back(stage);
  }
  return stages;
}

// The file of a mode's level in progress, in the player's folder.
std::string levelFilePath(const std::string& folder, int mode) {
  return folder + (mode == kRulesetPicross ? "/levelPicross.lvl" : "/levelFill.lvl");
}

// A level file names the position it was saved at, so that a level file
// and a "profile.dat" of different moments (a kill between their writes)
// never make one level's board another's.
const char* const kStampStage = "level::campaign::stage";
const char* const kStampLevel = "level::campaign::level";

// The level file of a mode's level in progress; with none, no file stands,
// so a finished level never comes back as in progress.
std::string levelFileText(const std::shared_ptr<TLevel>& level, const TProfile::Position& at) {
  auto file = createRCMFile();
  level->_SAVE_Standard(*file);
  level->_SAVE_Tiles(*file);
  file->setFloat(kStampStage, static_cast<float>(at.stage));
  file->setFloat(kStampLevel, static_cast<float>(at.level));
  WriteUnknownLevelParts(*level, *file);
  return file->toText();
}

// A stamp value as levelFileText writes it: one whole number.
bool stampValue(const std::shared_ptr<TRCMEntry>& entry) {
  if (!entry || entry->_type != RCM_number_ || entry->_value.size() != 1 || !IsNumberText(entry->_value[0]))
    return false;
  const double value = TextToFloat(entry->_value[0]);
  return std::trunc(value) == value && std::fabs(value) < 2147483648.0;
}

// The board the level at position at of mode starts as, from its own file;
// none where the game has no level there.
std::shared_ptr<TLevel> ownLevel(int mode, const TProfile::Position& at) {
  std::string path;
  if (at.stage == 0) {
    path = TutorialLevelPath(mode, at.level);
  } else if (const auto stage = levelManager ? levelManager->getStageById(at.stage, mode) : nullptr) {
    for (const auto& level : stage->levels)
      if (level && level->id == at.level) path = bDir + level->url;
  }
  if (path.empty() || FileType(path) != 1) return nullptr;
  auto own = LoadLevel(path);
  return own->hasCells() ? own : nullptr;
}

// The level in progress of a mode's file, when it was saved at the position
// the profile names; a file of an older build has no position and is taken.
// One of another position (a kill between the writes of a save: she goes on
// where "profile.dat" stands), one that does not read whole, or holds a
// board the game's play does not make of that position's level (told as a
// level an update changed when play makes it of some level), is kept aside
// and told (player: her name): played as it reads, its marks would be saved
// over with fewer, or it would play on with values no play gave.
std::shared_ptr<TLevel> loadLevelFile(const std::shared_ptr<TRCMFile>& file, const std::string& path, int mode,
                                      const TProfile::Position& at, const std::string& player) {
  if (const auto stamp = file->getGroup({"level", "campaign", ""})) {
    const auto stage = stamp->getEntry("stage"), level = stamp->getEntry("level");
    if (!stampValue(stage) || !stampValue(level)) {
      levelFileDamaged(path, player);
      return nullptr;
    }
    if (readInt(*file, kStampStage) != at.stage || readInt(*file, kStampLevel) != at.level) {
      levelBoardNotTaken(path, player, false);
      return nullptr;
    }
  }
  auto level = LoadLevel(*file, path);
  const auto own = ownLevel(mode, at);
  const bool whole = LevelReadsWhole(*level, *file);
  if (whole && LevelPlayedFrom(*level, own.get())) return level;
  if (whole && own && LevelOfAnotherMake(*level, *own))
    levelBoardNotTaken(path, player, true);
  else
    levelFileDamaged(path, player);
  return nullptr;
}

}  // namespace

void WriteProfileRecords(TProfile& player, TRCMFile& file) {
  player._Save_Data(file);
  player._Save_Stages_Picross(file);
  player._Save_Stages_Fill(file);
  player._Save_Tutorial(file);
  WriteUnknownParts(player, file);
}

namespace {

// Her file at path as read whole; none when it could not be read (readFailed set).
std::shared_ptr<TRCMFile> readHerFile(TProfile& player, const std::string& path) {
  const FileRead read = ReadWhole(path);
  RememberFile(path, read);
  if (read.failed && !player.readFailed) {
    player.readFailed = true;
    player.readError = errno;
  }
  if (read.failed || !read.text) return nullptr;
  auto file = createRCMFile();
  file->Read(path, *read.text);
  return file;
}

// Before player saves into folder, each of her files there is judged by
// itself: one this run last found or wrote there stays hers to replace;
// else it is copied aside with the others there, before anything is
// written: as a free <id>.old when this run read or wrote it as another
// player's (deleted, renamed away), else as a free <id>.kept, told. False,
// errno the cause, when a file could not be read or kept: nothing is
// written. The folder itself is never moved nor emptied.
bool keepWhatASaveReplaces(TProfile& player, const std::string& folder) {
  bool foreign = false, earlier = false;
  std::vector<std::string> names;
  for (const char* name : kPlayerFiles) {
    const std::string path = folder + "/" + name;
    const FileRead now = ReadWhole(path);
    if (now.failed) return false;
    if (!now.text) continue;
    names.push_back(name);
    const bool left = AsThisRunLeftIt(path, now);
    foreign = foreign || !left;
    earlier = earlier || (left && folder != player.ownFolder);
  }
  if (!foreign && !earlier) return true;
  const std::string copy = FreeCopyName(folder, foreign ? kKeptSuffix : kOldSuffix);
  if (!CopyFilesAside(folder, copy, names, foreign)) return false;
  if (foreign) tellKeptAside(player.name, folder, copy);
  return true;
}

}  // namespace

bool ReadOrWrittenByThisRun(const std::string& folder) {
  for (const char* name : kPlayerFiles) {
    const std::string path = folder + "/" + name;
    if (!AsThisRunLeftIt(path, ReadWhole(path))) return false;
  }
  return true;
}

std::string ProfilesFolder() { return myDocsFolder + "/Profiles"; }

bool HoldsNoPlayer(const std::string& folder) {
  if (!SomethingAt(folder)) return true;
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return false;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->path().filename().string().find(kDamagedSuffix) == std::string::npos) return false;
  return !error;
}

int TProfile::_Save_Data(TRCMFile& file) {
  file.setString("profile::data::name", name);
  file.setFloat("profile::data::tryb", static_cast<float>(tryb));
  file.setString("profile::data::gameType", gameType);
  file.setFloat("profile::data::actLevelId_Picross", static_cast<float>(actLevelId_Picross));
  file.setFloat("profile::data::actStageId_Picross", static_cast<float>(actStageId_Picross));
  file.setFloat("profile::data::actLevelId_Fill", static_cast<float>(actLevelId_Fill));
  file.setFloat("profile::data::actStageId_Fill", static_cast<float>(actStageId_Fill));
  file.setFloat("profile::data::trybPicrossEnd", static_cast<float>(trybPicrossEnd));
  file.setFloat("profile::data::trybFillEnd", static_cast<float>(trybFillEnd));
  file.setString("profile::data::screenPicross", screenPicross);
  file.setString("profile::data::screenFill", screenFill);
  file.setFloat("profile::data::tool", static_cast<float>(tool));
  return 0;
}

int TProfile::_Save_Stages_Picross(TRCMFile& file) {
  saveStages(file, stagesPicross, "profile::stagesPicross");
  return 0;
}

int TProfile::_Save_Stages_Fill(TRCMFile& file) {
  saveStages(file, stagesFill, "profile::stagesFill");
  return 0;
}

int TProfile::_Save_Level() {
  const std::string folder = ProfilesFolder() + "/" + GetId();
  for (const int mode : {kRulesetPicross, kRulesetFill}) {
    const Position at = positionOf(mode);
    const std::string path = levelFilePath(folder, mode);
    std::optional<std::string> text;
    if (at.inProgress) text = levelFileText(at.inProgress, at);
    if (text ? SaveText(*text, path) : RemoveFile(path)) {
      RememberFile(path, {false, text});
    } else if (lastSaveOk) {
      lastSaveOk = false;
      saveError = errno;
    }
  }
  return 0;
}

int TProfile::_Save_Tutorial(TRCMFile& file) {
  file.setFloat("profile::tutorial::i", static_cast<float>(lekcjeTutoriala.size()));
  int k = 0;
  for (const auto& tip : lekcjeTutoriala)
    if (tip) file.setString("profile::tutorial::tip" + std::to_string(++k), tip->id);
  return 0;
}

int TProfile::Save() {
  lastSaveOk = false;
  const std::string id = GetId();
  // An empty id would put the files straight into the players' folder.
  if (id.empty()) {
    Print("Not saving a player without a name");
    return 0;
  }
  auto file = createRCMFile();
  const std::string folder = ProfilesFolder() + "/" + id;
  if (!keepWhatASaveReplaces(*this, folder)) {
    saveError = errno;
    Print("Not saving over the player's folder " + folder + ", whose files could not be kept aside");
    playerSaveFailed(saveError, folder);
    return 0;
  }
  // Parents too: a "Profiles" that a full disk kept from being made at
  // start-up is made once there is room.
  if (FileType(folder) == 0 && !CreateDir(folder, true)) {
    saveError = errno;
    Print("Cannot create the player's folder " + folder);
    playerSaveFailed(saveError, folder);
    return 0;
  }
  WriteProfileRecords(*this, *file);
  // "profile.dat" first: the level files then follow the position it names,
  // and without it they are left as they were, with the old one.
  const std::string text = file->toText();
  lastSaveOk = SaveText(text, folder + "/profile.dat");
  if (lastSaveOk) {
    RememberFile(folder + "/profile.dat", {false, text});
    ownFolder = folder;
    _Save_Level();
  } else {
    saveError = errno;
  }
  if (lastSaveOk) {
    savedId = id;
  } else {
    Print("The player's files in " + folder + " were not all written");
    playerSaveFailed(saveError, folder);
  }
  return 0;
}

int TProfile::_Load_Data(TRCMFile& file) {
  name = file.getString("profile::data::name");
  tryb = readInt(file, "profile::data::tryb");
  gameType = file.getString("profile::data::gameType");
  actLevelId_Picross = readInt(file, "profile::data::actLevelId_Picross");
  actStageId_Picross = readInt(file, "profile::data::actStageId_Picross");
  actLevelId_Fill = readInt(file, "profile::data::actLevelId_Fill");
  actStageId_Fill = readInt(file, "profile::data::actStageId_Fill");
  trybPicrossEnd = readInt(file, "profile::data::trybPicrossEnd");
  trybFillEnd = readInt(file, "profile::data::trybFillEnd");
  screenPicross = file.getString("profile::data::screenPicross");
  screenFill = file.getString("profile::data::screenFill");
  tool = readInt(file, "profile::data::tool");
  return 0;
}

int TProfile::_Load_Stages_Picross(TRCMFile& file) {
  stagesPicross = loadStages(file, "profile::stagesPicross");
  return 0;
}

int TProfile::_Load_Stages_Fill(TRCMFile& file) {
  stagesFill = loadStages(file, "profile::stagesFill");
  return 0;
}

int TProfile::_Load_Levels(const std::string& folder) {
  for (const int mode : {kRulesetPicross, kRulesetFill}) {
    const std::string path = levelFilePath(folder, mode);
    if (const auto file = readHerFile(*this, path))
      if (auto level = loadLevelFile(file, path, mode, positionOf(mode), name)) *modeOf(mode).inProgress = level;
  }
  return 0;
}

int TProfile::_Load_Tutorial(TRCMFile& file) {
  lekcjeTutoriala.clear();
  const int n = recordCount(file, "profile::tutorial::i");
  for (int k = 1; k <= n; ++k) {
    const std::string id = file.getString("profile::tutorial::tip" + std::to_string(k));
    auto tip = campaignTipById(id);
    // One this run does not know stays pending as it stood, for the build
    // that knows it.
    if (!tip && !id.empty()) {
      tip = std::make_shared<TTutorialTip>();
      tip->id = id;
      tip->notKnown = true;
    }
    lekcjeTutoriala.push_back(tip);
  }
  return 0;
}

int TProfile::Load(const std::string& path) {
  readFailed = false;
  ownFolder = ExtractDir(path);
  auto file = readHerFile(*this, path);
  if (readFailed) return 0;
  if (!file) file = createRCMFile();
  _Load_Data(*file);
  _Load_Stages_Picross(*file);
  _Load_Stages_Fill(*file);
  _Load_Tutorial(*file);
  fileBroken = !ReadsAsAPlayer(*file, *this) || file->broken;
  _Load_Levels(ExtractDir(path));
  return 0;
}

std::shared_ptr<TProfile> loadProfile(const std::string& path) {
  auto profile = std::make_shared<TProfile>();
  profile->Load(path);
  return profile;
}

}  // namespace sorvanta
