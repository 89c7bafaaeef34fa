// The player list: its file, damaged lists, rename, delete and failed saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <map>

#include "campaign/profile_layout.h"
#include "campaign/profile_manager.h"
#include "campaign_test_support.h"
#include "core/dialogs.h"
#include "core/folders.h"
#include "core/globals.h"
#include "campaign/save_notice.h"
#include "formats/rcm_file.h"
#include "platform/files.h"
#include "platform/folder_entries.h"
#include "platform/strings.h"
#include "puzzle/board/level_file.h"
#include "support/killed_at_step.h"
#include "support/stdout_lines.h"
#include "support/temp_folder.h"

namespace sorvanta {
namespace {

struct ListHome {
  test::TempFolder root;
  ListHome() {
    myDocsFolder = root.path();
    std::filesystem::create_directories(ProfilesFolder());
    saveNoticeRun().keptAside = "#FOLDER# kept as #KEPT#.";
  }
  ~ListHome() { saveNoticeRun().keptAside.clear(); }
  // A fresh manager, as at the next start.
  std::shared_ptr<TProfileManager> start() {
    auto manager = std::make_shared<TProfileManager>();
    manager->txtPlayer = "PLAYER";
    manager->txtListRebuilt = "Found in #WHERE#.";
    manager->txtListKeptAs = "Kept as #FILE#.";
    manager->txtPlayerUnreadable = "#NAME# in #FOLDER# of #WHERE#.";
    manager->txtPlayerKeptAs = "Kept as #FILE#.";
    manager->txtNamedByFolder = "#FOLDER# named #OTHER#, read as #NAME#.";
    manager->txtFoldersLeftOut = "Left out: #FOLDERS#.";
    manager->txtNotOffered = "#FOLDER# names #NAME#, kept from #OTHER#.";
    manager->txtPlayersLeftOut = "#NAMES# left out.";
    manager->loadProfiles();
    return manager;
  }
  // Saved as the game saves them, each file dated after the one before
  // whatever the disk clock's grain: before each write, the files already
  // there are made a second older.
  std::shared_ptr<TProfileManager> withPlayers(std::initializer_list<const char*> names, int current) {
    auto manager = start();
    for (auto name : names) manager->CreateNewProfile(name);
    manager->profile = *std::next(manager->profiles.begin(), current - 1);
    SetAtomicWriteFaultForTests([](const std::string& step) {
      if (step != "open") return false;
      std::error_code error;
      for (const auto& file : std::filesystem::recursive_directory_iterator(ProfilesFolder(), error)) {
        const auto written = file.last_write_time(error);
        if (!error && file.is_regular_file(error))
          std::filesystem::last_write_time(file.path(), written - std::chrono::seconds(1), error);
      }
      return false;
    });
    manager->saveProfiles();
    SetAtomicWriteFaultForTests(nullptr);
    return manager;
  }
  std::vector<std::string> names(const TProfileManager& m) const {
    std::vector<std::string> out;
    for (auto& p : m.profiles) out.push_back(p->name);
    return out;
  }
};

TEST(ProfileList, SavesEveryFolderThenTheListAndReadsItBack) {
  ListHome home;
  home.withPlayers({"A", "B", "C"}, 2);
  EXPECT_EQ(LoadBytes(ProfilesListPath()),
            "profiles {\n\ti = 3\n\tpickedProfile = 2\n\tprofile1 = \"65\"\n\tprofile2 = \"66\"\n"
            "\tprofile3 = \"67\"\n}\n\n");
  auto next = home.start();
  EXPECT_EQ(home.names(*next), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(next->profile->name, "B");
}

TEST(ProfileList, NothingIsSavedBeforeLoadingOrWithoutPlayers) {
  ListHome home;
  home.withPlayers({"A"}, 1);
  const std::string before = LoadBytes(ProfilesListPath());
  TProfileManager early;  // a shutdown during loading
  early.CreateNewProfile("X");
  early.saveProfiles();
  auto empty = home.start();
  empty->profiles.clear();
  empty->saveProfiles();
  EXPECT_EQ(LoadBytes(ProfilesListPath()), before);
  EXPECT_EQ(FileType(ProfilesFolder() + "/88"), 0);
}

TEST(ProfileList, DamagedListsGiveASoundStart) {
  struct Case {
    std::string list;
    std::vector<std::string> names;
    const char* current;
    bool told;                // found again from the folders, and said so
    bool asideTaken = false;  // nine copies kept before: it goes beside them
  };
  const std::vector<std::string> ab{"A", "B"}, abc{"A", "B", "C"};
  const auto list = [](const std::string& count, const std::string& picked, const std::string& players) {
    return "profiles {\n i = " + count + "\n pickedProfile = " + picked + "\n" + players + "}\n";
  };
  const std::string both = " profile1 = \"65\"\n profile2 = \"66\"\n";
  const std::vector<Case> cases = {
      {list("2", "0", both), ab, "A", false},
      {list("2", "9", both), ab, "A", false},
      // A list that names a folder where no player's is (a digit lost, a
      // blank added, a name for a folder id, an emptied entry), or fewer
      // players than its count, or one twice, or holds what a save would not
      // write back (a garbled key, a number past int's range), has lost
      // players to damage: the players are found from their folders, the
      // current one by her file being written last.
      {list("3", "3", " profile1 = \"65\"\n profile2 = \"99\"\n profile3 = \"66\"\n"), abc, "B", true},
      {list("2", "1", " profile1 = \"65\"\n profile2 = \"6\"\n"), abc, "B", true},
      {list("2", "1", " profile1 = \"65\"\n profile2 = \"66 \"\n"), abc, "B", true},
      {list("2", "1", " profile1 = \"65\"\n profile2 = \"B\"\n"), abc, "B", true},
      {list("2", "1", " profile1 = \"65\"\n profile2 = \"\"\n"), abc, "B", true},
      {list("3", "2", " profile1 = \"65\"\n profile2 = \"65\"\n profile3 = \"66\"\n"), abc, "B", true},
      {list("1000000000", "2", both), abc, "B", true},
      {list("1e30", "-1e30", both), abc, "B", true},
      {list("2", "1e30", both), abc, "B", true},
      {list("1", "1", both), abc, "B", true},
      {list("2", "1", " profile1 = \"65\"\n pr\x01\x02\x7f\xff\xfele2 = \"66\"\n"), abc, "B", true},
      {list("2", "1", " profile1 = \"65\"\n prXfile2 = \"66\"\n"), abc, "B", true},
      {list("2", "1", std::string(" profile1 = \"65\"") + '\0' + "\n profile2 = \"66\"\n"), abc, "B", true},
      {list("2", "1", " profile1 = \"65\"\n profile2 = \"66\"\n profile2 = \"67\"\n"), abc, "B", true},
      // No list to read, or a missing one, too.
      {"", abc, "B", true},
      {"profiles {\n i = 1\n pickedProfile = 1\n profile1 = \"66\"\n", abc, "B", true},
      {"\x89PNG\r\n", abc, "B", true},
      {"\x89PNG\r\n", abc, "B", true, true},
  };
  for (const auto& c : cases) {
    ListHome home;
    home.withPlayers({"A", "B", "C"}, 2);
    test::WriteFile(ProfilesListPath(), c.list);
    for (int n = 1; c.asideTaken && n <= 9; ++n)
      test::WriteFile(test::KeptAsideName(ProfilesListPath(), n), "earlier");
    std::shared_ptr<TProfileManager> m;
    test::StdoutLines([&] { m = home.start(); });
    EXPECT_EQ(home.names(*m), c.names) << c.list;
    ASSERT_TRUE(m->profile) << c.list;
    EXPECT_EQ(m->profile->name, c.current) << c.list;
    m->Check();  // adds nobody beside a loaded list
    EXPECT_EQ(m->profiles.size(), c.names.size()) << c.list;
    EXPECT_EQ(messageWaiting() && campaign_test::Answer().starts_with("Found in "), c.told) << c.list;
    EXPECT_EQ(test::ReadFile(ProfilesListPath() + ".damaged"), !c.told ? "" : c.asideTaken ? "earlier" : c.list)
        << c.list;
    if (c.asideTaken) {
      EXPECT_EQ(test::ReadFile(test::KeptAsideName(ProfilesListPath(), 10)), c.list);
    }
    test::StdoutLines([&] {
      m->saveProfiles();
      m = home.start();
    });
    // Written whole, so no player is dropped for good; told once.
    EXPECT_EQ(home.names(*m), c.names) << c.list;
    EXPECT_FALSE(messageWaiting()) << c.list;
  }
  // A first start: Check makes the default player, saved at the next save.
  ListHome fresh;
  auto m = fresh.start();
  m->Check();
  m->saveProfiles();
  EXPECT_EQ(fresh.start()->profile->name, "PLAYER");
}

// A list that cannot be read is kept aside, unread, and every player whose
// folder is there comes back, by the name her folder gives; a player whose
// folder cannot be read now stays listed. Told once; a missing list too is
// found again, silently.
TEST(ProfileList, AListThatCannotBeReadIsMadeAgainFromThePlayersFolders) {
  namespace fs = std::filesystem;
  ListHome home;
  home.withPlayers({"A", "B", "C"}, 3);
  test::WriteFile(ProfilesFolder() + "/65/profile.dat", LoadBytes(PlayerFilePath("66")));
  fs::remove_all(ProfilesFolder() + "/67");
  fs::create_directory_symlink(home.root / "drive", ProfilesFolder() + "/67");  // a drive not mounted
  fs::create_directory(ProfilesFolder() + "/notes");
  // Folders of a line feed and of "Zoë 😀", which no name the name entry
  // gives could have made: left out, and said so.
  test::WriteFile(ProfilesFolder() + "/10/profile.dat", "profile {\n data {\n  name = \"X\"\n }\n}\n");
  const std::string zoe = "90_111_235_32_55357_56832";
  test::WriteFile(ProfilesFolder() + "/" + zoe + "/profile.dat", "profile {\n data {\n  name = \"Z\"\n }\n}\n");
  fs::resize_file(ProfilesListPath(), std::uintmax_t{200} << 20);
  std::shared_ptr<TProfileManager> m;
  auto printed = test::StdoutLines([&] { m = home.start(); });
  EXPECT_EQ(home.names(*m), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(m->unavailable, (std::vector<std::string>{"67"}));
  const std::string leftOut = "Left out: Profiles/10, Profiles/" + zoe + ".";
  EXPECT_EQ(campaign_test::Answer(), "Found in " + shownFolder(myDocsFolder) + ". Kept as profiles.dat.damaged. " + leftOut);
  EXPECT_EQ(campaign_test::Answer(), shownFolder(ProfilesFolder()) + "/65 named B, read as A.");
  EXPECT_EQ(fs::file_size(ProfilesListPath() + ".damaged"), std::uintmax_t{200} << 20);
  EXPECT_EQ(printed.front().find("Napotkano"), std::string::npos) << printed.front();
  test::StdoutLines([&] {
    m->saveProfiles();
    m = home.start();
  });
  EXPECT_EQ(home.names(*m), (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(messageWaiting()) << "the list made again is read as any";
  test::WriteFile(ProfilesListPath(), "");
  test::StdoutLines([&] { m = home.start(); });
  EXPECT_EQ(fs::file_size(ProfilesListPath() + ".damaged-2"), 0u);
  EXPECT_EQ(fs::file_size(ProfilesListPath() + ".damaged"), std::uintmax_t{200} << 20) << "kept, not replaced";
  campaign_test::Answer();
  test::StdoutLines([&] { m = home.start(); });
  EXPECT_EQ(home.names(*m), (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(messageWaiting());
  // One that cannot be moved aside is not said to be kept, nor written over.
  SetAtomicWriteFaultForTests([](const std::string& step) { return step == "move"; });
  test::WriteFile(ProfilesListPath(), "\x89PNG\r\n");
  test::StdoutLines([&] { m = home.start(); });
  EXPECT_EQ(campaign_test::Answer(), "Found in " + shownFolder(myDocsFolder) + ". " + leftOut);
  test::StdoutLines([&] { m->saveProfiles(); });
  EXPECT_EQ(LoadBytes(ProfilesListPath()), "\x89PNG\r\n");
}

// A list made again makes current the player whose file was written last,
// by no date later than now (a clock once set wrong).
TEST(ProfileList, AFileDatedInTheFutureIsNotTheLastWritten) {
  namespace fs = std::filesystem;
  ListHome home;
  home.withPlayers({"A", "B", "C"}, 1);
  const auto now = fs::file_time_type::clock::now();
  // A month ahead: a 32-bit time_t holds no date past 2038.
  fs::last_write_time(PlayerFilePath("65"), now + std::chrono::hours(24 * 30));
  fs::last_write_time(PlayerFilePath("66"), now - std::chrono::minutes(1));
  fs::last_write_time(PlayerFilePath("67"), now - std::chrono::hours(1));
  test::WriteFile(ProfilesListPath(), "");
  std::shared_ptr<TProfileManager> m;
  test::StdoutLines([&] { m = home.start(); });
  EXPECT_EQ(m->profile->name, "B");
  campaign_test::Answer();
}

// The list keeps what the players' screen holds: eight, the current one
// and the others in list order, the rows a player could see; only a list
// made anew goes by the dates the game's saves give, the current player's
// newest. The rest are named as the screen names them, their folders as
// they were, also once a save lands in one (a new player of her name, a
// rename): it is kept aside first, and told.
TEST(ProfileList, AListOfMoreThanEightKeepsTheRowsShown) {
  std::string sixtyFive = "profiles {\n i = 65\n";  // no folder there but J's
  for (int n = 1; n <= 65; ++n)
    sixtyFive += " profile" + std::to_string(n) + " = \"" + (n < 65 ? "1_" + std::to_string(n) : "74") + "\"\n";
  const std::vector<std::string> firstEight = {"A", "B", "C", "D", "E", "F", "G", "H"},
                                 newest = {"C", "D", "E", "F", "G", "H", "I", "J"};
  const std::string iAndJ = ": Profiles/73, Profiles/74\n", aAndB = ": Profiles/65, Profiles/66\n";
  const struct {
    std::optional<std::string> list;  // none: the saved one
    int current;
    std::vector<std::string> names;
    std::string picked, told, line;
    std::string then = "";  // once started, before the save: a new player I, or the current one renamed I
  } cases[] = {
      {{}, 1, firstEight, "A", "I, J left out.", iAndJ},
      {{}, 10, {"A", "B", "C", "D", "E", "F", "G", "J"}, "J", "H, I left out.", ": Profiles/72, Profiles/73\n"},
      {{}, 1, firstEight, "A", "I, J left out.", iAndJ, "new"},
      {{}, 1, firstEight, "A", "I, J left out.", iAndJ, "rename"},
      {"", 10, newest, "J", "Found in #. Kept as profiles.dat.damaged. A, B left out.", aAndB},
      {"-", 10, newest, "J", "A, B left out.", aAndB},  // no list
      {sixtyFive + "}\n", 10, newest, "J", "Found in #. Kept as profiles.dat.damaged. A, B left out.", aAndB}};
  for (const auto& c : cases) {
    ListHome home;
    home.withPlayers({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}, c.current);
    const std::string b = LoadBytes(PlayerFilePath("66")), i = LoadBytes(PlayerFilePath("73"));
    if (c.list) test::WriteFile(ProfilesListPath(), *c.list);
    if (c.list == "-") std::filesystem::remove(ProfilesListPath());
    std::shared_ptr<TProfileManager> m;
    std::string printed;
    for (auto& line : test::StdoutLines([&] { m = home.start(); })) printed += line + "\n";
    EXPECT_EQ(std::make_pair(home.names(*m), m->profile->name), std::make_pair(c.names, c.picked)) << printed;
    EXPECT_EQ(campaign_test::Answer(), Replace(c.told, "#", shownFolder(myDocsFolder))) << printed;
    EXPECT_NE(printed.find(c.line), std::string::npos) << printed;
    m->askName = [](auto, auto, int, int, auto) { return std::string("I"); };
    test::StdoutLines([&] {
      if (c.then == "new") m->goNew(nullptr);
      if (c.then == "rename") m->goRename();
      m->saveProfiles();
    });
    const bool kept = !c.then.empty();
    EXPECT_EQ(campaign_test::Answer(), kept ? "73 kept as 73.kept." : "") << printed;
    EXPECT_EQ(LoadBytes(kept ? ProfilesFolder() + "/73.kept/profile.dat" : PlayerFilePath("73")), i) << printed;
    EXPECT_EQ(kept ? c.names : home.names(*home.start()), c.names) << printed;
    EXPECT_EQ(LoadBytes(PlayerFilePath("66")), b);
  }
}

// A player is her folder: a file copied in from another player's folder is
// read as the player her folder names, told once, and saved where it was
// read. A listed folder no name makes, whose file names a listed player, is
// not offered, and told, so that neither is saved over the other.
TEST(ProfileList, AFileCopiedFromAnotherPlayersFolderIsThatFoldersPlayer) {
  ListHome home;
  auto m = home.withPlayers({"Ada", "Bob"}, 2);
  const std::string ada = PlayerFilePath("65_100_97"), bob = PlayerFilePath("66_111_98");
  m->profiles.front()->tool = 1;
  m->saveProfiles();
  std::filesystem::copy_file(ada, bob, std::filesystem::copy_options::overwrite_existing);
  m->profiles.front()->tool = 2;
  m->profiles.front()->Save();
  test::StdoutLines([&] { m = home.start(); });
  EXPECT_EQ(home.names(*m), (std::vector<std::string>{"Ada", "Bob"}));
  EXPECT_EQ(m->profile->name, "Bob");
  EXPECT_EQ(campaign_test::Answer(), shownFolder(ProfilesFolder()) + "/66_111_98 named Ada, read as Bob.");
  test::StdoutLines([&] {
    m->saveProfiles();
    m = home.start();
  });
  EXPECT_FALSE(messageWaiting()) << "told once";
  EXPECT_EQ(home.names(*m), (std::vector<std::string>{"Ada", "Bob"}));
  EXPECT_EQ(std::make_pair(m->profiles.front()->tool, m->profiles.back()->tool), std::make_pair(2, 1));

  test::WriteFile(ProfilesFolder() + "/ada-copy/profile.dat", LoadBytes(ada));
  test::WriteFile(ProfilesListPath(), "profiles {\n i = 3\n pickedProfile = 3\n profile1 = \"65_100_97\"\n"
                                      " profile2 = \"66_111_98\"\n profile3 = \"ada-copy\"\n}\n");
  test::StdoutLines([&] { m = home.start(); });
  EXPECT_EQ(home.names(*m), (std::vector<std::string>{"Ada", "Bob"}));
  EXPECT_EQ(m->unavailable, (std::vector<std::string>{"ada-copy"}));
  const std::string own = ProfilesFolder() + "/65_100_97";
  EXPECT_EQ(campaign_test::Answer(), shownFolder(ProfilesFolder()) + "/ada-copy names Ada, kept from " + shownFolder(own) + ".");
  // The list names only a backup of Ada's, beside her own folder, or her
  // folder alone, written again by another copy once read: what her folder
  // holds that this run did not read there is copied aside before her save,
  // whatever the files' dates, and told; when it cannot be copied, nothing
  // is saved over it. A read that fails is no sign of another hand.
  const std::string backup = ProfilesFolder() + "/backup/profile.dat", mine = LoadBytes(ada);
  const std::string older = Replace(mine, "tool = 2", "tool = 1"), another = Replace(mine, "tool = 2", "tool = 3");
  const struct {
    const char* name;
    std::string listed, own;
    bool backupNewer, rewritten;
    const char* failing = "";  // the file step that fails during the save
  } cases[] = {{"a backup, her own file newer", "backup", mine, false, false},
               {"a backup dated newer than her own file", "backup", mine, true, false},
               {"a backup, Bob's file in her folder", "backup", LoadBytes(bob), false, false},
               {"her own folder, written again by another copy", "65_100_97", mine, false, true},
               {"a backup, her folder not to be copied", "backup", mine, false, false, "mkdir"},
               {"her own folder, not to be read at the save", "65_100_97", mine, false, false, "read"}};
  int n = 9;  // nine copies kept before: no count of them refuses a save
  for (int k = 1; k <= n; ++k) test::WriteFile(ProfilesFolder() + "/65_100_97.kept" + (k > 1 ? "-" + std::to_string(k) : "") + "/x", "");
  for (const auto& c : cases) {
    test::WriteFile(backup, older);
    test::WriteFile(ada, c.own);
    std::filesystem::last_write_time(c.backupNewer ? ada : backup,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    test::WriteFile(ProfilesListPath(), "profiles {\n i = 1\n pickedProfile = 1\n profile1 = \"" + c.listed + "\"\n}\n");
    test::StdoutLines([&] {
      m = home.start();
      if (c.rewritten) test::WriteFile(ada, another);
      SetAtomicWriteFaultForTests([&](const std::string& step) { return step == c.failing; });
      m->saveProfiles();
      SetAtomicWriteFaultForTests(nullptr);
    });
    const bool kept = !*c.failing;
    const std::string keptAs = "65_100_97.kept" + (n > 0 ? "-" + std::to_string(n + 1) : "");
    n += kept;
    EXPECT_EQ(std::make_pair(home.names(*m), m->profile->lastSaveOk),
              std::make_pair(std::vector<std::string>{"Ada"}, !*c.failing))
        << c.name;
    EXPECT_EQ(test::ReadFile(ProfilesFolder() + "/" + keptAs + "/profile.dat"),
              !kept ? "" : c.rewritten ? another : c.own)
        << c.name;
    EXPECT_EQ(LoadBytes(ada), !kept && c.listed == "backup" ? c.own : c.listed == "backup" ? older : mine) << c.name;
    EXPECT_EQ(campaign_test::Answer(), !kept ? "" : "65_100_97 kept as " + keptAs + ".") << c.name;
  }
}

// A player whose folder stands there but cannot be read at start (a link
// to a drive not mounted, an empty mount point) is not offered, yet the
// list keeps her through every save; she is back once her files are. A
// folder that is gone altogether is no player: the list is made again.
TEST(ProfileList, APlayerWhoseFilesCannotBeReadNowStaysListed) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::function<void(const std::string& folder, const std::string& away)> hide, bringBack;
  };
  const Case cases[] = {
      {"a link to a drive not mounted",
       [](const std::string& folder, const std::string& away) {
         fs::rename(folder, away);
         fs::create_directory_symlink(away, folder);
         fs::rename(away, away + "-unmounted");
       },
       [](const std::string&, const std::string& away) { fs::rename(away + "-unmounted", away); }},
      {"a mount point with a file of its own",
       [](const std::string& folder, const std::string& away) {
         fs::rename(folder, away);
         fs::create_directory(folder);
         test::WriteFile(folder + "/.mount", "");
       },
       [](const std::string& folder, const std::string& away) {
         fs::remove_all(folder);
         fs::rename(away, folder);
       }},
  };
  for (const Case& c : cases) {
    ListHome home;
    home.withPlayers({"A", "B", "C"}, 1);
    const std::string folder = ProfilesFolder() + "/66", away = home.root / "drive";
    c.hide(folder, away);
    std::shared_ptr<TProfileManager> m;
    test::StdoutLines([&] { m = home.start(); });
    EXPECT_EQ(home.names(*m), (std::vector<std::string>{"A", "C"})) << c.name;
    m->CreateNewProfile("D");
    m->saveProfiles();
    c.bringBack(folder, away);
    test::StdoutLines([&] { m = home.start(); });
    EXPECT_EQ(home.names(*m), (std::vector<std::string>{"A", "C", "D", "B"})) << c.name;
  }
  ListHome gone;
  gone.withPlayers({"A", "B"}, 1);
  fs::remove_all(ProfilesFolder() + "/66");
  std::shared_ptr<TProfileManager> m;
  test::StdoutLines([&] { m = gone.start(); });
  campaign_test::Answer();
  m->saveProfiles();
  EXPECT_EQ(LoadBytes(ProfilesListPath()), "profiles {\n\ti = 1\n\tpickedProfile = 1\n\tprofile1 = \"65\"\n}\n\n");
  // Nor does the default player take the folder of one who is away; but an
  // empty folder (a first start on a full disk) is nobody's, and one of a
  // player the list does not name is copied aside before the save.
  const std::string id = "80_76_65_89_69_82";
  const struct {
    std::string holds;
    const char* name;
    bool away;
  } rows[] = {{"", "PLAYER", false},
              {"levelPicross.lvl", "PLAYER2", true},
              {"levelFill.lvl", "PLAYER2", true},
              {"profile.dat", "PLAYER", false}};
  for (const auto& row : rows) {
    ListHome away;
    away.withPlayers({"PLAYER"}, 1);
    const std::string folder = ProfilesFolder() + "/" + id, whole = LoadBytes(folder + "/profile.dat");
    const bool unlisted = row.holds == "profile.dat";
    if (unlisted) {
      test::WriteFile(ProfilesListPath(), "profiles {\n i = 0\n pickedProfile = 0\n}\n");
    } else {
      fs::remove_all(folder);
      fs::create_directory(folder);
      if (!row.holds.empty()) test::WriteFile(folder + "/" + row.holds, "");
    }
    std::vector<std::string> told;
    test::StdoutLines([&] {
      m = away.start();
      m->Check();
      m->saveProfiles();
    });
    while (messageWaiting()) told.push_back(campaign_test::Answer());
    EXPECT_EQ(m->profile->name, row.name) << row.holds;
    EXPECT_EQ(m->unavailable.empty(), !row.away) << row.holds;
    EXPECT_EQ(test::ReadFile(folder + ".kept/profile.dat"), unlisted ? whole : "") << row.holds;
    EXPECT_EQ(std::count(told.begin(), told.end(), id + " kept as " + id + ".kept."), unlisted ? 1 : 0) << row.holds;
  }
}

// Text as a saved file's lines, in no order, as values: without blanks and
// empty lines, upper-cased as every lookup of a key or a tip is, each value
// of a line of numbers as the number it reads as ("03" and "3.0" are 3).
std::vector<std::string> valueLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n' && !lines.back().empty()) lines.emplace_back();
    if (c != '\n' && c != ' ' && c != '\t' && c != '\r') lines.back() += c;
  }
  if (lines.back().empty()) lines.pop_back();
  const std::regex number("[-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?");
  for (auto& line : lines) {
    line = Upper(line);
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string values = line.substr(0, equals + 1);
    std::stringstream rest(line.substr(equals + 1) + ",");
    for (std::string value; std::getline(rest, value, ',');) {
      if (!std::regex_match(value, number)) {
        values.clear();
        break;
      }
      const float read = std::strtof(value.c_str(), nullptr);
      const bool integral = std::fabs(read) < 1e18f && read == std::trunc(read);
      if (values.back() != '=') values += ',';
      values += integral ? std::to_string(std::llround(read)) : value;
    }
    if (!values.empty()) line = values;
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

// What a save writes of a player's records, as lines.
std::vector<std::string> writtenLines(TProfile& player) {
  TRCMFile file;
  WriteProfileRecords(player, file);
  return valueLines(file.toText());
}

// Whether the game reads the player's file at path back whole: it holds no
// control byte a saved file never does, and the player read from it,
// written back, is the file's lines as values, in any order; a file that
// gives no name reads as no player at all.
bool readsBackWhole(const std::string& path) {
  const std::string text = LoadText(path);
  for (const unsigned char c : text)
    if (c == 0x7F || (c < ' ' && c != '\t' && c != '\n' && c != '\r')) return false;
  const auto player = loadProfile(path);
  return !player->name.empty() && writtenLines(*player) == valueLines(text);
}

// A listed player whose file the game does not read back whole (emptied,
// cut short, damaged inside a line) is not offered, and told once with her
// folder; her file is kept aside, or, when it cannot be moved, her folder
// stays hers so it is never written over, and nothing says it was kept.
// One the game reads whole, hand-edited or damaged where it still reads
// (a digit for a digit), is read as it stands and saved with all it holds.
TEST(ProfileList, APlayerFileThatDoesNotReadBackWholeIsKeptAsideAndTold) {
  namespace fs = std::filesystem;
  ListHome home;
  {
    auto m = home.start();
    m->CreateNewProfile("Bob");
    for (int win = 0; win < 10; ++win) m->profile->QUEST_GetLevelData(1 + win / 5, 1 + win % 5)->played = 1;
    m->saveProfiles();
  }
  const std::string file = PlayerFilePath("66_111_98"), list = LoadBytes(ProfilesListPath());
  const std::string whole = LoadBytes(file);
  const auto at = [&](const std::string& text) { return whole.find(text); };
  ASSERT_NE(at("level3 = 3, 1, 0"), std::string::npos) << whole;
  const size_t level = at("level3 = 3, 1, 0") + 11;  // after "level3 = 3,"
  const std::string cut = whole.substr(0, at("tryb") + 2);
  const std::string nuls(8, '\0');
  const auto replaced = [&](size_t from, const std::string& bytes) {
    return std::string(whole).replace(from, bytes.size(), bytes);
  };
  const auto inserted = [&](size_t from, const std::string& bytes) { return std::string(whole).insert(from, bytes); };
  const auto without = [&](const std::string& text) { return std::string(whole).erase(at(text), text.size()); };
  const auto everywhere = [&](const std::string& from, const std::string& to) { return Replace(whole, from, to); };
  struct Run {
    std::string name, bytes;
    int whole = -1;  // what the judge must find, for a named run; -1 for a random one
    bool nineKept = false, moveRefused = false;
  };
  std::vector<Run> runs = {
      {"emptied", "", 0},
      {"cut mid-line", cut, 0},
      {"cut, with nine copies kept before", cut, 0, true},
      {"cut, with the move refused", cut, 0, false, true},
      // Its quotes hide a brace from the count: the group it opens swallows
      // the rest of her file, name aside.
      {"16 garbage bytes in the middle",
       replaced(whole.size() / 2, std::string("\x93\x07\"{\xfe\x01\x1b\"\xcc\xd0\x7f\x80\x11\xee\xa5\x42", 16)), 0},
      {"4 garbage bytes that leave the groups whole", replaced(whole.size() / 2, "\x93\x07\xfe\x01"), 0},
      {"an empty group inside a level line", inserted(level + 2, "{}"), 0},
      {"8 NULs inserted into a level line", inserted(level, nuls), 0},
      {"8 bytes of a line overwritten by NULs", replaced(level - 11, nuls), 0},
      {"a line feed inside a level line", inserted(level, "\n"), 0},
      {"NULs inside a string", everywhere("NORMAL", std::string("N\0\0\0\0L", 6)), 0},
      {"a key garbled by hand", everywhere("tool", "t00l"), 0},
      {"a group's name garbled, hiding her records", everywhere("stagesPicross", "stagesPicrosx"), 0},
      {"a field twice", inserted(at("tool"), "tool = 2\n\t\t"), 0},
      {"a number where her data holds text", everywhere("\"NORMAL\"", "5"), 0},
      // Kept for the later build that may write them, where they stood.
      {"keys and a group of no field, in her data, a stage record and her file",
       inserted(at("\ttutorial"), "\tachievements {\n\t\tstars = 3\n\t}\n\n")
           .insert(at("level3"), "stars = 2\n\t\t\t")
           .insert(at("tool"), "hintsUsed = 3\n\t\t"),
       1},
      {"a key of no field after her group", whole + "hintsUsed = 3\n", 1},
      {"numbers written another way", everywhere("level3 = 3, 1, 0", "level3 = 03, 1.0, 0"), 1},
      {"a value that is no number of its field", everywhere("tryb = 1", "tryb = 1.5"), 0},
      {"a level past its stage's count", everywhere("level5 = 5, 1, 0", "level5 = 5, 1, 0\n\t\t\tlevel6 = 6, 1, 0"), 0},
      // Records the file's counts name but it lacks would be made with zeros: wins lost.
      {"a level line lost", without("\t\t\tlevel3 = 3, 1, 0\n"), 0},
      {"a stage group lost", std::string(whole).erase(at("\t\tstage2"), at("\t}\n\n\tstagesFill") - at("\t\tstage2")), 0},
      {"a count raised by one digit", inserted(at("levels = 5") + 10, "0"), 0},
      {"spaced by hand", Replace(everywhere("\t", "  "), "level3 = 3, 1, 0", "level3 =3 ,1,   0"), 1},
      {"CR LF line ends", everywhere("\n", "\r\n"), 1},
      {"keys in upper case", everywhere("unlockShow", "UNLOCKSHOW"), 1},
      {"lines reordered",
       Replace(everywhere("\t\ti = 2\n", ""), "\t}\n\n\tstagesFill", "\t\ti = 2\n\t}\n\n\tstagesFill"), 1},
  };
  // Bytes written over the file, any byte or one of the file's own: most
  // are damage, some (a digit for a digit) still read whole. The engine's
  // numbers are the same on every machine; the library's distributions
  // are not.
  std::mt19937 engine(20251211);
  const auto below = [&](size_t n) { return static_cast<size_t>(engine() % n); };
  for (int n = 1; n <= 200; ++n) {
    const size_t from = below(whole.size());
    std::string bytes(1 + below(16), '\0');
    for (char& b : bytes) b = n % 2 ? static_cast<char>(below(256)) : whole[below(whole.size())];
    runs.push_back({"random run " + std::to_string(n), replaced(from, bytes.substr(0, whole.size() - from))});
  }
  const std::string judged = home.root / "judged.dat";
  const std::vector<std::string> bob{"Bob"}, none;
  int randomWhole = 0;
  for (const Run& run : runs) {
    for (const auto& left : FolderEntries(ExtractDir(file))) fs::remove(ExtractDir(file) + "/" + left);
    test::WriteFile(ProfilesListPath(), list);
    test::WriteFile(file, run.bytes);
    for (int n = 1; run.nineKept && n <= 9; ++n) test::WriteFile(test::KeptAsideName(file, n), "");
    if (run.moveRefused) SetAtomicWriteFaultForTests([](const std::string& step) { return step == "move"; });
    const bool stays = run.moveRefused;
    const std::string aside = test::KeptAsideName(file, run.nineKept ? 10 : 1);
    test::WriteFile(judged, run.bytes);
    test::StdoutLines([&] {
      const bool readWhole = readsBackWhole(judged);
      if (run.whole < 0)
        randomWhole += readWhole ? 1 : 0;
      else
        EXPECT_EQ(readWhole, run.whole == 1) << run.name << " judged wrong";
      auto m = home.start();
      EXPECT_EQ(home.names(*m), readWhole ? bob : none) << run.name;
      std::vector<std::string> told;
      while (messageWaiting()) told.push_back(campaign_test::Answer());
      const std::string unreadable = "Bob in Profiles/66_111_98 of " + shownFolder(myDocsFolder) + "." +
                                     (stays ? "" : " Kept as " + StripDir(aside) + ".");
      EXPECT_EQ(std::count(told.begin(), told.end(), unreadable), readWhole ? 0 : 1) << run.name;
      EXPECT_EQ(m->folderTaken("Bob", nullptr), readWhole || stays) << run.name;
      m->saveProfiles();
      m = home.start();
      if (readWhole) {
        // Saved with all it held, under the name of her folder.
        auto read = loadProfile(judged);
        read->name = "Bob";
        EXPECT_EQ(writtenLines(*loadProfile(file)), writtenLines(*read)) << run.name;
      } else {
        EXPECT_EQ(home.names(*m), none) << run.name;
        EXPECT_EQ(LoadBytes(stays ? file : aside), run.bytes) << run.name;
        EXPECT_EQ(FileType(file), stays ? 1 : 0) << run.name << ": saved over";
        EXPECT_EQ(messageWaiting(), stays) << run.name << ": told once, while the file stays where it was";
      }
      while (messageWaiting()) campaign_test::Answer();
    });
    SetAtomicWriteFaultForTests(nullptr);
  }
  // Judged by reading back, not by bytes changed: a few random runs are no damage.
  EXPECT_GT(randomWhole, 0);
}

TEST(ProfileList, RenameDeleteAndReuseOfAName) {
  ListHome home;
  auto m = home.withPlayers({"A", "B"}, 1);
  test::WriteFile(home.root / "l.lvl", campaign_test::LevelText(1, 7));
  m->profile->levelPicross = LoadLevel(home.root / "l.lvl");
  m->askName = [](auto, auto, int, int, auto) { return std::string("Z"); };
  m->goRename();
  m->goOk();
  EXPECT_EQ(FileType(ProfilesFolder() + "/90/levelPicross.lvl"), 1);
  // The old folder is kept aside whole: nothing is lost, and no list made
  // again brings the old name back.
  EXPECT_EQ(FileType(ProfilesFolder() + "/65.old/profile.dat"), 1);
  auto next = home.start();
  EXPECT_EQ(home.names(*next), (std::vector<std::string>{"Z", "B"}));
  EXPECT_EQ(campaign_test::Marker(next->profile->levelPicross), 7);

  // Deleting Z, then a new player of that name, starts with no level.
  std::string asked;
  bindDialogs({[&](const std::string& text, auto, int) { return asked = text, 1; }, nullptr});
  next->txtAreYouSure = "Delete #NAME#?";
  test::WriteFile(ProfilesFolder() + "/90/profile.dat.damaged", "an earlier copy");
  next->goDelete();
  EXPECT_EQ(asked, "Delete Z?");  // the question names whom it deletes
  EXPECT_EQ(next->profile->name, "B");
  next->saveProfiles();
  // Her files only, beside no earlier copy; that stays where it was.
  EXPECT_EQ(FolderEntries(ProfilesFolder() + "/90.old"), (std::vector<std::string>{"levelPicross.lvl", "profile.dat"}));
  EXPECT_EQ(FolderEntries(ProfilesFolder() + "/90"), std::vector<std::string>{"profile.dat.damaged"});
  test::WriteFile(ProfilesListPath(), "");
  test::StdoutLines([&] { EXPECT_EQ(home.names(*home.start()), std::vector<std::string>{"B"}); });
  campaign_test::Answer();
  next->askName = [](auto, auto, int first, int, auto) { return std::string(first ? "" : "Z"); };
  next->goNew(nullptr);
  EXPECT_EQ(next->profile->name, "Z");
  auto third = home.start();
  EXPECT_EQ(third->profile->name, "Z");
  EXPECT_EQ(third->profile->levelPicross, nullptr);
  // Her own doing, however often: no notice, no save refused, a copy of
  // her files of each folder she deleted or renamed away, none replaced.
  const std::string renamed[] = {"Y", "Z"};
  int n = 0;
  third->askName = [&](auto, auto, int, int edit, auto) { return edit ? renamed[n % 2] : renamed[1]; };
  for (; n < 12; ++n) {
    third->goDelete();
    third->goNew(nullptr);
    third->goRename();
    third->goOk();
    EXPECT_TRUE(third->profile->lastSaveOk) << n;
  }
  EXPECT_FALSE(messageWaiting());
  std::vector<std::string> entries = FolderEntries(ProfilesFolder()), copies;
  std::copy_if(entries.begin(), entries.end(), std::back_inserter(copies),
               [](const std::string& e) { return e.find(".old") != std::string::npos; });
  // 66 and 90; 65 and 89, emptied; the list and its damaged copy.
  EXPECT_EQ(entries.size() - copies.size(), 6u);
  // 65's; 89's of six deletes; 90's of the first delete and of six deletes
  // and six renames away of a NEW player saved there.
  EXPECT_EQ(copies.size(), 20u);
  for (const auto& copy : copies) EXPECT_EQ(FileType(ProfilesFolder() + "/" + copy + "/profile.dat"), 1) << copy;
}

// A start and its save, or a save, cut at each of its file steps: killed
// there, or that step failing (EIO, a full disk), then a start. Every
// folder the list names holds a player's file, and the players are
// offered; every file of hers that the run had not read whole (every one,
// for a start) still stands, in her folder or a copy kept aside; a failed
// step keeps no copy aside that the whole run does not; a file that stands
// only in a copy kept aside is told, once, answered.
TEST(ProfileList, AStartOrASaveCutAtAnyStepLosesNoPlayer) {
  namespace fs = std::filesystem;
  const auto otherHand = [](const std::string& id) {
    test::WriteFile(PlayerFilePath(id), Replace(LoadBytes(PlayerFilePath(id)), "tryb = 1", "tryb = 0"));
  };
  // A and B saved, A with a board in progress of each mode.
  const auto withBoards = [](ListHome& h, std::initializer_list<const char*> names) {
    auto m = h.withPlayers(names, 1);
    test::WriteFile(h.root / "p.lvl", campaign_test::LevelText(1, 7));
    test::WriteFile(h.root / "f.lvl", campaign_test::LevelText(0, 8));
    m->profile->levelPicross = LoadLevel(h.root / "p.lvl");
    m->profile->levelFill = LoadLevel(h.root / "f.lvl");
    m->saveProfiles();
    return m;
  };
  using Names = std::vector<std::string>;
  const struct {
    const char* name;
    std::function<void(ListHome&)> before;
    std::function<void(TProfileManager&)> inRun;  // once started, before the save; none: the start is cut
    std::vector<Names> names;                     // offered at the next start, as far as the cut run came
  } cases[] = {
      {"a start, boards in progress, a damaged player",
       [&](ListHome& h) {
         withBoards(h, {"A", "B", "C"});
         test::WriteFile(PlayerFilePath("67"), "profile {\n data {\n");
         // No mark of the game's, never told: random bytes, a folder, a notices file of earlier builds.
         test::WriteFile(ProfilesFolder() + "/65.kept/profile.dat", "");
         test::WriteFile(ProfilesFolder() + "/65.kept.untold", std::string("\x93\x07{}\xfe\n\x01", 7));
         fs::create_directories(ProfilesFolder() + "/66/levelFill.lvl.damaged.untold");
         test::WriteFile(ProfilesFolder() + "/66/levelFill.lvl.damaged", "");
         test::WriteFile(ProfilesFolder() + "/notices.txt", "A notice\n");
       },
       nullptr, {{"A", "B"}, {"B", "A"}}},  // one not read now listed after the others
      {"her file and the list written by another hand", [](ListHome& h) { h.withPlayers({"A", "B"}, 1); },
       [&](TProfileManager&) {
         otherHand("65");
         test::WriteFile(ProfilesListPath(), Replace(LoadBytes(ProfilesListPath()), "\t", "  "));
       },
       {{"A", "B"}}},
      {"boards of another hand beside her unread file, one where she has none",
       [&](ListHome& h) { withBoards(h, {"A"}); },
       [&](TProfileManager& m) {
         for (const char* file : {"/65/levelPicross.lvl", "/65/levelFill.lvl"})
           test::WriteFile(ProfilesFolder() + file,
                           Replace(Replace(LoadBytes(ProfilesFolder() + file), "time = 7", "time = 9"), "time = 8",
                                   "time = 9"));
         m.profile->levelFill = nullptr;
       },
       {{"A"}}},
      {"a listed backup beside her own folder",
       [&](ListHome& h) {
         h.withPlayers({"Ada"}, 1);
         test::WriteFile(ProfilesFolder() + "/backup/profile.dat", LoadBytes(PlayerFilePath("65_100_97")));
         otherHand("65_100_97");
         test::WriteFile(ProfilesListPath(), "profiles {\n i = 1\n pickedProfile = 1\n profile1 = \"backup\"\n}\n");
       },
       [](TProfileManager&) {}, {{"Ada"}}},
      {"Y deleted, Z deleted and made anew",
       [&](ListHome& h) {
         h.withPlayers({"A", "Y", "Z"}, 3);
         otherHand("90");  // before the run: not as a new Z is
         test::WriteFile(ProfilesFolder() + "/89.old/profile.dat", "made by hand");
       },
       [](TProfileManager& m) {
         bindDialogs({[](const std::string&, auto, int) { return 1; }, nullptr});
         m.goDelete();
         m.profile = m.profiles.back();
         m.goDelete();
         m.CreateNewProfile("Z");
       },
       {{"A", "Y", "Z"}, {"A", "Z"}, {"A"}}},
      {"a win, a rename, a NEW and a switch of player", [&](ListHome& h) { withBoards(h, {"A", "B"}); },
       [](TProfileManager& m) {
         m.profile->levelPicross = nullptr;
         m.profile->QUEST_GetLevelData(1, 1)->played = 1;
         m.profiles.back()->name = "C";
         m.CreateNewProfile("D");
         m.profile = m.profiles.front();
       },
       {{"A", "B"}, {"A", "C", "D"}, {"A", "C"}, {"A", "B", "D"}}},
  };
  const auto herFile = [](const fs::path& path) {
    const std::string name = path.filename().string();
    return std::string(name, 0, name.find(kDamagedSuffix));
  };
  for (const auto& c : cases) {
    ListHome model;  // each round starts from a copy of it
    c.before(model);
    for (const int cause : {0, EIO, ENOSPC}) {
      bool cut = true;
      std::vector<std::pair<std::string, std::set<std::string>>> copiesAt;  // copies each cut run kept
      for (int round = 0; cut && round < 300; ++round) {
        ListHome home;
        fs::copy(model.root / "Profiles", ProfilesFolder(), fs::copy_options::recursive);
        std::shared_ptr<TProfileManager> m;
        fs::create_directories(home.root / "read");
        cut = test::CutAtStep(
            round, cause,
            [&] {
              if (c.inRun) {
                test::StdoutLines([&] { m = home.start(); });
                for (const auto& player : m->profiles)
                  fs::copy(ProfilesFolder() + "/" + player->savedId, home.root / ("read/" + player->savedId));
                fs::copy(ProfilesListPath(), home.root / "read/profiles.dat");
                c.inRun(*m);
              }
              fs::copy(ProfilesFolder(), home.root / "before", fs::copy_options::recursive);
            },
            [&] {
              test::StdoutLines([&] {
                if (!c.inRun) m = home.start();
                m->saveProfiles();
              });
            });
        const std::string at = std::string(c.name) + ", cause " + std::to_string(cause) + ", step " +
                               std::to_string(round);
        const auto list = loadRCMFile(ProfilesListPath());
        for (int k = 1; k <= FloatToInt(list->getFloat("profiles::i")); ++k) {
          const std::string id = list->getString("profiles::profile" + std::to_string(k));
          EXPECT_TRUE(FileType(PlayerFilePath(id)) == 1 || HoldsNoPlayer(ProfilesFolder() + "/" + id)) << at;
        }
        // Each of her files' name and text: whether one stands outside a copy kept aside.
        std::map<std::pair<std::string, std::string>, bool> inPlace;
        std::set<std::string> copies;
        for (const auto& e : fs::recursive_directory_iterator(ProfilesFolder())) {
          const std::string path = fs::relative(e.path(), ProfilesFolder()).string();
          const bool aside = Instr(path, ".kept") || Instr(path, kDamagedSuffix);
          if (aside && !Instr(path, ".tmp-") && (Instr(e.path().filename().string(), ".kept") || Instr(path, kDamagedSuffix)))
            copies.insert(path);
          if (e.is_regular_file()) inPlace[std::make_pair(herFile(e.path()), LoadBytes(e.path()))] |= !aside;
        }
        copiesAt.emplace_back(at, copies);
        std::shared_ptr<TProfileManager> next;
        test::StdoutLines([&] { next = home.start(); });
        const Names offered = home.names(*next);
        EXPECT_NE(std::find(c.names.begin(), c.names.end(), offered), c.names.end())
            << at << ": " << testing::PrintToString(offered);
        bool onlyAside = false;
        for (const auto& e : fs::recursive_directory_iterator(home.root / "before")) {
          const fs::path read = home.root / "read" / fs::relative(e.path(), home.root / "before");
          const auto& files = kPlayerFiles;
          const bool list = c.inRun && herFile(e.path()) == "profiles.dat";  // the list a start reads is its own
          if (!e.is_regular_file() ||
              (!list && std::find(std::begin(files), std::end(files), herFile(e.path())) == std::end(files)) ||
              (FileType(read) == 1 && LoadBytes(read) == LoadBytes(e.path())))
            continue;
          const auto found = inPlace.find(std::make_pair(herFile(e.path()), LoadBytes(e.path())));
          EXPECT_TRUE(found != inPlace.end()) << at << ": " << e.path();
          onlyAside = onlyAside || (found != inPlace.end() && !found->second);
        }
        EXPECT_TRUE(messageWaiting() || !onlyAside) << at;
        while (messageWaiting()) campaign_test::Answer();
        test::StdoutLines([&] { home.start(); });
        EXPECT_FALSE(messageWaiting()) << at << ": told once";
      }
      EXPECT_FALSE(cut) << c.name << ": the run never ended";
      for (const auto& [at, copies] : copiesAt)
        for (const auto& copy : copies) EXPECT_TRUE(copiesAt.back().second.count(copy)) << at << ": " << copy;
    }
  }
}

// A player whose save fails stays listed by the folder of its last complete
// save; one never saved is left out; the old list stays whole.
TEST(ProfileList, FailedSavesKeepTheLastCompleteFolders) {
  ListHome home;
  auto m = home.withPlayers({"A", "B"}, 2);
  m->profile->name = "C";  // renamed, then its write fails
  m->CreateNewProfile("D");
  SetAtomicWriteFaultForTests([](const std::string& step) { return step == "rename"; });
  const std::string before = LoadBytes(ProfilesListPath());
  test::StdoutLines([&] { m->saveProfiles(); });
  EXPECT_EQ(LoadBytes(ProfilesListPath()), before);
  SetAtomicWriteFaultForTests(nullptr);
  EXPECT_EQ(home.names(*home.start()), (std::vector<std::string>{"A", "B"}));
  // D's folder cannot be made: a file stands where it would go.
  std::filesystem::remove_all(ProfilesFolder() + "/68");
  test::WriteFile(ProfilesFolder() + "/68", "x");
  test::StdoutLines([&] { m->saveProfiles(); });
  auto next = home.start();
  EXPECT_EQ(home.names(*next), (std::vector<std::string>{"A", "C"}));
}

}  // namespace
}  // namespace sorvanta
