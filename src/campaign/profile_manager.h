#pragma once
// The player list: every player, the current one, the list file
// "profiles.dat", and the actions of the profiles screen. The screen's
// drawing and loop are the screens layer's (bound at start-up).
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "campaign/profile.h"
#include "core/ekran.h"

namespace sorvanta {

// The name entry dialog over screen, starting with entry; firstProfile 1
// hides its cancel, editProfile 1 renames edited. The entry, "" when cancelled.
using NameEntryFn = std::function<std::string(std::shared_ptr<TEkran> screen, const std::string& entry,
                                              int firstProfile, int editProfile,
                                              std::shared_ptr<TProfile> edited)>;

// The players' screen holds eight rows: the list offers no more.
inline constexpr int kMaxPlayers = 8;
// No list names more players than this, those away included; a list is read
// no further (earlier builds listed up to 65).
inline constexpr int kMaxListedPlayers = 1000;

class TRCMFile;

class TProfileManager : public TEkran {
 public:
  std::list<std::shared_ptr<TProfile>> profiles;  // in the order shown and saved
  std::shared_ptr<TProfile> profile;              // the current player
  std::shared_ptr<TProfile> over;                 // the row under the mouse
  // Folder ids of listed players whose files could not be read at start:
  // not offered, but kept in the list file for when they can be again.
  std::vector<std::string> unavailable;
  std::string txtAreYouSure, txtPlayer, txtPlayers;
  // Told when the list file could not be read whole and the players were
  // found again from their folders; the second names where the damaged
  // file went.
  std::string txtListRebuilt, txtListKeptAs;
  // Told for a listed player whose file cannot be read whole as a player
  // (empty, cut short, damaged inside a line): which folder, and where the
  // damaged file went.
  std::string txtPlayerUnreadable, txtPlayerKeptAs;
  // Told for a player whose file names another player than her folder
  // does; added to the rebuilt list's notice for folders left out because
  // no name the name entry gives makes them.
  std::string txtNamedByFolder, txtFoldersLeftOut;
  // Told for a listed folder that gives no name, whose file names a player
  // whose own folder another listed player has; and, named, for the players
  // past the eight the list keeps.
  std::string txtNotOffered, txtPlayersLeftOut;
  // Told for a listed player one of whose files could not be read now: not
  // offered this time, and nothing of hers changed.
  std::string txtPlayerNotReadNow;
  // A damaged list file that could not be moved aside: not written over
  // in this run.
  bool listLeftAsIs = false;
  // Set once the list file has been read: nothing is saved before, so a
  // shutdown during loading keeps the list on disk.
  bool loaded = false;
  NameEntryFn askName;                      // unbound: every entry is cancelled
  std::function<int()> screenLoop;          // the profiles screen; unbound: 0

  // Reads the screen's texts: the delete question, the default name, the title.
  void setup() override;
  virtual int mainLoop() { return screenLoop ? screenLoop() : 0; }
  virtual int Check();
  virtual int goDelete();
  virtual int goRename();
  virtual int CreateNewProfile(const std::string& name);
  virtual int goNew(std::shared_ptr<TEkran> screen);
  virtual int goOk();
  virtual int loadProfiles();
  virtual int saveProfiles();

  // Whether the folder of a player named name belongs to a listed player
  // other than except: one whose files cannot be read now, or one whose
  // last complete save is there under another name.
  bool folderTaken(const std::string& name, const std::shared_ptr<TProfile>& except) const;

 private:
  // The list file's players, the one it picked made current.
  void readListed(const TRCMFile& file);
  // The player of folder id, named by the folder when it gives a name (a
  // file copied from another player's folder is this folder's player);
  // none when her files cannot be read now, and then a folder that stands
  // there, not empty, keeps her listed (unavailable), told when a read
  // failed. A file read whole that reads as no player, or not whole
  // (TProfile::fileBroken), is set aside.
  std::shared_ptr<TProfile> readPlayer(const std::string& id, const std::string& listed);
  // Every player whose folder is found, the one whose file was written last
  // made current; a damaged list file is moved aside first and the player
  // told.
  void findPlayersAgain(bool damaged);
  // The folders of players this run read or saved. The files of one that
  // no listed player has any longer (deleted, renamed) are moved to a free
  // id.old once a list that no longer names it is written, so that it no
  // longer reads as a player, also when a list is made again from the
  // folders.
  std::set<std::string> readFolders;
  void keepLeftFoldersAside();
  // A player's file that reads as no player: moved aside and told; one
  // that cannot be moved keeps her folder hers, so it is never written over.
  void setAsideUnreadable(const std::string& id, const std::string& path);
  // The notices of a damaged file of folder id, of a list made again from
  // the folders, aside where the damaged file was kept ("" nowhere).
  std::string playerUnreadableText(const std::string& id, const std::string& aside) const;
  std::string listRebuiltText(const std::string& aside) const;
  // The copies kept aside that earlier runs left untold (player_disk.h).
  void tellCopiesNotYetTold();
  // Appends to profiles, in the order of ids, the players of those folders
  // that read gives (none: not offered), the folder first (when listed)
  // read before all, then the others in the order of ids, or byDate the
  // newest file first, until the screen's rows are full. The rest are left
  // unread and as they are; gives the notice that names them as the
  // players' screen does, "" when none is.
  std::string readFirst(const std::vector<std::string>& ids, const std::string& first, bool byDate,
                        const std::function<std::shared_ptr<TProfile>(const std::string& id)>& read);
  // What loading found to tell once it is done: the players renamed after
  // their folders, or not offered as their files name another's.
  std::string namedByFolder;
};

// The ids of the player folders in ProfilesFolder(), in the order of the
// names they give back (NameFromId). Into leftOut, when given, go the
// folders whose names are ids of names the name entry refuses.
std::vector<std::string> PlayerFolderIds(std::vector<std::string>* leftOut = nullptr);

// When the player of folder id last played: her file's date; none when it
// has none, or one later than now (a clock once set wrong says nothing).
std::optional<std::filesystem::file_time_type> LastPlayed(const std::string& id);

// The list file's path.
std::string ProfilesListPath();
// The file of the player whose folder is id.
std::string PlayerFilePath(const std::string& id);

extern std::shared_ptr<TProfileManager> profileManager;

}  // namespace sorvanta
