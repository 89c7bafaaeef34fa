// The player list and its file.
#include "campaign/profile_manager.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "campaign/player_disk.h"
#include "campaign/save_notice.h"
#include "core/dialogs.h"
#include "core/folders.h"
#include "core/globals.h"
#include "formats/txt_file.h"
#include "formats/bounded_count.h"
#include "formats/rcm_file.h"
#include "platform/files.h"
#include "platform/folder_entries.h"
#include "platform/strings.h"
#include "platform/system.h"

namespace sorvanta {

std::shared_ptr<TProfileManager> profileManager;

std::string ProfilesListPath() { return ProfilesFolder() + "/profiles.dat"; }

std::string PlayerFilePath(const std::string& id) { return ProfilesFolder() + "/" + id + "/profile.dat"; }

void TProfileManager::setup() {
  auto txt = loadTxtFile(bDir + "txt/#LANG#/profileManager.txt");
  txtListRebuilt = readTxtData(txt, 8);
  txtListKeptAs = readTxtData(txt, 9);
  txtAreYouSure = readTxtData(txt, 10);
  txtPlayer = Trim(readTxtData(txt, 11));
  txtPlayers = readTxtData(txt, 12);
  loadSaveNoticeTexts(txt);
  txtPlayerUnreadable = readTxtData(txt, 23);
  txtPlayerKeptAs = readTxtData(txt, 24);
  txtNamedByFolder = readTxtData(txt, 25);
  txtFoldersLeftOut = readTxtData(txt, 26);
  txtNotOffered = readTxtData(txt, 27);
  txtPlayersLeftOut = readTxtData(txt, 28);
  txtPlayerNotReadNow = readTxtData(txt, 30);
}

namespace {

// A list of every player the game can hold is a few kilobytes; a file far
// past that is no list and is not read.
constexpr std::uintmax_t kMaxListBytes = 256u << 10;

// Whether the list holds just what a save writes back from it: the players
// it names, each once and in order, their count and the pick. Else damage
// has cost it players (a garbled key, a count past its names), and the
// next save would drop them for good.
bool readsBackWhole(const TRCMFile& file) {
  const auto group = file.getGroup({"profiles", "i"});
  if (!group) return false;
  std::unordered_map<std::string, std::string> named;  // by upper-cased key, the first as lookups find
  for (const auto& entry : group->_listaWpisow)
    if (entry && !entry->_value.empty()) named.emplace(Upper(entry->_id), entry->_value.front());
  // No count past the entries there can be named in full.
  const int count = std::min(FloatToInt(file.getFloat("profiles::i")), static_cast<int>(named.size()));
  std::vector<std::string> ids;
  std::set<std::string> seen;
  for (int k = 1; k <= count; ++k)
    if (auto it = named.find("PROFILE" + std::to_string(k));
        it != named.end() && !it->second.empty() && seen.insert(it->second).second)
      ids.push_back(it->second);
  TRCMFile back;
  back.setFloat("profiles::i", static_cast<float>(ids.size()));
  back.setFloat("profiles::pickedProfile", static_cast<float>(FloatToInt(file.getFloat("profiles::pickedProfile"))));
  for (size_t n = 0; n < ids.size(); ++n) back.setString("profiles::profile" + std::to_string(n + 1), ids[n]);
  return back.holdsAllOf(file);
}

// A listed entry with no folder behind it (a digit lost, a blank added, a
// name in place of a folder id): damage that would drop her for good; none
// when every entry has one. What stands there but cannot be read now is
// hers, away; a folder holding only her damaged file kept aside, left out.
std::optional<std::string> entryWithoutFolder(const TRCMFile& file) {
  const int n = std::min(FloatToInt(file.getFloat("profiles::i")), kMaxListedPlayers);
  for (int k = 1; k <= n; ++k) {
    const std::string id = file.getString("profiles::profile" + std::to_string(k));
    if (id == "." || id == ".." || id.find('/') != std::string::npos || !SomethingAt(ProfilesFolder() + "/" + id))
      return id;
  }
  return std::nullopt;
}

// The list file, when it can be read whole as one; else none, with why,
// and damaged unless it could not be read now.
std::shared_ptr<TRCMFile> readableList(const std::string& path, std::string& why, bool& damaged) {
  why = WhyUnreadable(path, kMaxListBytes, "a list");
  const FileRead read = why.empty() ? ReadWhole(path) : FileRead{};
  if (why.empty()) RememberFile(path, read);
  damaged = !read.failed && Readable(path);
  if (read.failed) why = "its read failed";
  if (!why.empty()) return nullptr;
  auto file = createRCMFile();
  file->Read(path, read.text.value_or(""));
  if (file->getString("profiles::i").empty())
    why = "no list in it";
  else if (file->broken || !readsBackWhole(*file))
    why = "damaged: it does not read back whole";
  else if (const auto id = entryWithoutFolder(*file))
    why = "damaged: its entry \"" + *id + "\" names no player's folder";
  return why.empty() ? file : nullptr;
}

}  // namespace

int TProfileManager::loadProfiles() {
  profiles.clear();
  unavailable.clear();
  listLeftAsIs = false;
  namedByFolder.clear();
  readFolders.clear();
  ForgetEarlierRunsFiles();
  tellCopiesNotYetTold();
  const std::string path = ProfilesListPath();
  if (SomethingAt(path)) {
    std::string why;
    bool damaged = true;
    if (auto file = readableList(path, why, damaged)) {
      readListed(*file);
    } else {
      Print("The player list " + path + " cannot be read (" + why + "): the players are found from their folders");
      // One that could not be read now is no damage: left as it is.
      listLeftAsIs = !damaged;
      findPlayersAgain(damaged);
    }
  } else if (std::vector<std::string> leftOut; PlayerFolderIds(&leftOut).empty() && leftOut.empty()) {
    loadRCMFile(path);  // a first start: the reader reports the missing file
  } else {
    Print("The player list " + path + " is missing: the players are found from their folders");
    findPlayersAgain(false);
  }
  if (!profile && !profiles.empty()) profile = profiles.front();
  if (!namedByFolder.empty()) noticeAtFrameEnd(namedByFolder);
  for (const auto& player : profiles) readFolders.insert(player->savedId);
  loaded = true;
  return 0;
}

void TProfileManager::readListed(const TRCMFile& file) {
  const int picked = FloatToInt(file.getFloat("profiles::pickedProfile"));
  const int n = boundedCount(FloatToInt(file.getFloat("profiles::i")), kMaxListedPlayers, "profiles::i");
  std::vector<std::string> ids;
  std::map<std::string, int> numbers;  // each folder's number in the list
  std::set<std::string> saving;
  std::string pickedId;
  for (int i = 1; i <= n; ++i) {
    std::string id = file.getString("profiles::profile" + std::to_string(i));
    if (id.empty() || !numbers.emplace(id, i).second) continue;  // one folder, one player
    if (picked == i) pickedId = id;
    ids.push_back(std::move(id));
  }
  const std::string tooMany = readFirst(ids, pickedId, false, [&](const std::string& id) -> std::shared_ptr<TProfile> {
    const std::string listed = "Player " + std::to_string(numbers[id]) + " of the list";
    auto player = readPlayer(id, listed);
    if (!player) return nullptr;
    // A folder whose name gives no name keeps the name of its file, whose
    // folder the next save writes: never one another listed player is read
    // from or saved to. What else stands there her save keeps aside.
    const std::string target = player->GetId();
    if (target != id && (numbers.count(target) || saving.count(target))) {
      Print(listed + " (" + id + ") would be saved over the folder " + target +
            " of another listed player: not offered, kept in the list");
      const std::string text =
          Replace(Replace(Replace(txtNotOffered, "#FOLDER#", shownFolder(ProfilesFolder() + "/" + id)), "#OTHER#",
                          shownFolder(ProfilesFolder() + "/" + target)),
                  "#NAME#", player->name);
      if (!text.empty()) namedByFolder.append(namedByFolder.empty() ? "" : " ").append(text);
      unavailable.push_back(id);
      return nullptr;
    }
    saving.insert(target);
    if (id == pickedId) profile = player;
    return player;
  });
  if (!tooMany.empty()) noticeAtFrameEnd(tooMany);
}

std::shared_ptr<TProfile> TProfileManager::readPlayer(const std::string& id, const std::string& listed) {
  const std::string path = PlayerFilePath(id);
  // A player without its own folder and file is not a player: reading it
  // would give a nameless one whose saves land in the players' folder.
  // But a folder that stands there with something in it, or that cannot
  // be read now (a link to a drive not mounted), keeps its player listed,
  // not offered, until her files are back.
  if (FileType(path) != 1 || !Readable(path)) {
    if (HoldsNoPlayer(ProfilesFolder() + "/" + id)) {
      Print(listed + " has no file (" + path + "), left out");
    } else {
      Print(listed + " cannot be read now (" + path + "), kept in the list");
      unavailable.push_back(id);
    }
    return nullptr;
  }
  auto player = loadProfile(path);
  // A read that failed says nothing of her files: she stays listed, as
  // they stand, and hears why she is not offered this time.
  if (player->readFailed) {
    Print(listed + " could not be read now (" + path + ": " + CauseText(player->readError) + "), kept in the list");
    unavailable.push_back(id);
    const std::string name = NameFromId(id);
    noticeAtFrameEnd(Replace(Replace(Replace(txtPlayerNotReadNow, "#NAME#", name.empty() ? id : name), "#FOLDER#",
                                     "Profiles/" + id),
                             "#WHERE#", shownFolder(myDocsFolder)));
    return nullptr;
  }
  // A file emptied or cut short reads as nothing, so as no name; one that
  // does not read back whole (damage inside a line, a group opened by
  // damage and never closed) reads in part. Neither is a player to offer,
  // and saving her would write over what is left of her.
  if (player->name.empty() || player->fileBroken) {
    setAsideUnreadable(id, path);
    return nullptr;
  }
  // The folder is the player: a file copied in from another player's
  // folder, saved under the name it holds, would write over that player.
  if (const std::string folderName = NameFromId(id); !folderName.empty() && folderName != player->name) {
    // The file's name goes in last: whatever it holds stays as it is.
    const std::string folder = shownFolder(ProfilesFolder() + "/" + id);
    const std::string text =
        Replace(Replace(Replace(txtNamedByFolder, "#FOLDER#", folder), "#NAME#", folderName), "#OTHER#", player->name);
    if (!text.empty()) namedByFolder.append(namedByFolder.empty() ? "" : " ").append(text);
    Print("The player file " + path + " names the player " + player->name + ": read as " + folderName +
          ", the player of its folder");
    player->name = folderName;
  }
  player->savedId = id;
  return player;
}

std::string TProfileManager::playerUnreadableText(const std::string& id, const std::string& aside) const {
  if (txtPlayerUnreadable.empty()) return "";
  const std::string name = NameFromId(id);
  std::string text = Replace(Replace(Replace(txtPlayerUnreadable, "#NAME#", name.empty() ? id : name), "#FOLDER#",
                                     "Profiles/" + id),
                             "#WHERE#", shownFolder(myDocsFolder));
  if (!aside.empty()) text.append(" ").append(Replace(txtPlayerKeptAs, "#FILE#", StripDir(aside)));
  return text;
}

void TProfileManager::setAsideUnreadable(const std::string& id, const std::string& path) {
  const std::string aside = KeepDamagedFile(path);
  const std::string text = playerUnreadableText(id, aside);
  Print("The player file " + path + " cannot be read as a player: " + (aside.empty() ? "left as it is" : text));
  if (!aside.empty()) return TellCopy(aside, text);
  unavailable.push_back(id);
  noticeAtFrameEnd(text);
}

void TProfileManager::tellCopiesNotYetTold() {
  const std::string profiles = ProfilesFolder();
  for (const auto& [copy, why] : CopiesNotYetTold()) {
    const std::string folder = ExtractDir(copy), name = StripDir(copy);
    const std::string of = name.substr(0, name.find(why == KeptFor::otherHand ? kKeptSuffix : kDamagedSuffix));
    std::string text;
    if (why == KeptFor::otherHand)
      text = keptAsideText(NameFromId(of), profiles + "/" + of, copy);
    else if (folder == profiles)
      text = of == StripDir(ProfilesListPath()) ? listRebuiltText(copy) : "";
    else if (of == kPlayerFiles[0])
      text = playerUnreadableText(StripDir(folder), copy);
    else
      text = levelBoardText(folder + "/" + of, NameFromId(StripDir(folder)), why, copy);
    TellCopy(copy, text);
  }
}

int TProfileManager::saveProfiles() {
  if (!loaded || profiles.empty()) return 0;
  auto file = createRCMFile();
  int listed = 0, picked = 0;
  std::vector<std::string> ids;
  // The current player is written last: a list made again from the
  // folders finds her by her file being the newest.
  for (auto& player : profiles)
    if (player != profile) player->Save();
  if (profile && std::find(profiles.begin(), profiles.end(), profile) != profiles.end()) profile->Save();
  for (auto& player : profiles) {
    // The list names the folder of the last complete save; a player never
    // saved whole has no folder to name yet.
    if (player->savedId.empty()) continue;
    ids.push_back(player->savedId);
    ++listed;
    if (player == profile) picked = listed;
  }
  // Players whose files cannot be read now stay listed, after the others.
  for (const auto& id : unavailable)
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  // A list another hand wrote since, or one that cannot be read now, is
  // left as it is in this run: its players' folders stay as they are.
  const FileRead now = ReadWhole(ProfilesListPath());
  if (now.text && !AsThisRunLeftIt(ProfilesListPath(), now)) listLeftAsIs = true;
  if (now.failed || listLeftAsIs) {
    Print("The player list " + ProfilesListPath() + " is not as this run left it: not written over");
    return 0;
  }
  file->setFloat("profiles::i", static_cast<float>(ids.size()));
  file->setFloat("profiles::pickedProfile", static_cast<float>(picked));
  for (size_t n = 0; n < ids.size(); ++n) file->setString("profiles::profile" + std::to_string(n + 1), ids[n]);
  const std::string text = file->toText();
  if (!SaveText(text, ProfilesListPath())) {
    const int cause = errno;
    Print("The player list was not written");
    playerSaveFailed(cause, ProfilesListPath());
    return 0;
  }
  RememberFile(ProfilesListPath(), {false, text});
  keepLeftFoldersAside();
  return 0;
}

void TProfileManager::keepLeftFoldersAside() {
  std::set<std::string> kept(unavailable.begin(), unavailable.end());
  for (const auto& player : profiles) {
    kept.insert(player->savedId);
    readFolders.insert(player->savedId);
  }
  for (auto it = readFolders.begin(); it != readFolders.end();) {
    if (kept.count(*it)) {
      ++it;
      continue;
    }
    // Moved whole once no list names it, the copy before replaced: no list
    // made again from the folders offers her. One another hand wrote since
    // stays a player's folder as it is, and a folder no name gives (a backup
    // listed by hand) is found by no list. One not moved is tried again.
    const std::string folder = ProfilesFolder() + "/" + *it;
    const bool left =
        NameFromId(*it).empty() || !SomethingAt(folder) || !ReadOrWrittenByThisRun(folder) ||
        MoveFilesAside(folder, FreeCopyName(folder, kOldSuffix), {std::begin(kPlayerFiles), std::end(kPlayerFiles)});
    it = left ? readFolders.erase(it) : std::next(it);
  }
}

int TProfileManager::Check() {
  if (profile) return 0;
  // The default name, or the first of PLAYER2, PLAYER3 ... whose folder is
  // no listed player's (one whose drive is away keeps hers).
  std::string name = txtPlayer;
  for (int n = 2; n < 100 && folderTaken(name, nullptr); ++n) name = txtPlayer + std::to_string(n);
  CreateNewProfile(name);
  return 0;
}

bool TProfileManager::folderTaken(const std::string& name, const std::shared_ptr<TProfile>& except) const {
  TProfile named;
  named.name = name;
  const std::string id = named.GetId();
  if (id.empty()) return false;
  if (std::find(unavailable.begin(), unavailable.end(), id) != unavailable.end()) return true;
  for (const auto& player : profiles)
    if (player != except && player->savedId == id) return true;
  return false;
}

int TProfileManager::CreateNewProfile(const std::string& name) {
  auto player = std::make_shared<TProfile>();
  player->name = name;
  profiles.push_back(player);
  profile = player;
  return 0;
}

int TProfileManager::goNew(std::shared_ptr<TEkran> screen) {
  if (!screen) screen = std::static_pointer_cast<TEkran>(shared_from_this());
  const std::string entry = askName ? askName(screen, txtPlayer, profiles.empty() ? 1 : 0, 0, nullptr) : "";
  if (!Trim(entry).empty()) CreateNewProfile(entry);
  saveProfiles();
  return 0;
}

int TProfileManager::goOk() {
  saveProfiles();
  dAlpha = 0;
  return 0;
}

int TProfileManager::goDelete() {
  // The question names the player, so that the choice can be checked.
  if (!profile || !askYesNo(Replace(txtAreYouSure, "#NAME#", profile->name), shared_from_this())) return 0;
  readFolders.insert(profile->savedId);
  profiles.remove(profile);
  profile = profiles.empty() ? nullptr : profiles.front();
  return 0;
}

int TProfileManager::goRename() {
  if (!profile) return 0;
  const std::string entry = askName ? askName(shared_from_this(), profile->name, 0, 1, profile) : "";
  if (!Trim(entry).empty()) profile->name = entry;
  return 0;
}

}  // namespace sorvanta
