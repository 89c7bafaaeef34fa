// A player's folder: round trips, exact bytes, failed and interrupted writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "campaign/campaign_links.h"
#include "campaign/profile.h"
#include "campaign/save_notice.h"
#include "campaign_test_support.h"
#include "core/dialogs.h"
#include "core/globals.h"
#include "formats/rcm_file.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "puzzle/board/level.h"
#include "puzzle/board/color.h"
#include "puzzle/board/level_file.h"
#include "puzzle/board/tile_data.h"
#include "puzzle/tutorial/tutorial_tip.h"
#include "support/stdout_lines.h"
#include "support/killed_at_step.h"
#include "support/temp_folder.h"

namespace sorvanta {
namespace {

using campaign_test::LevelText;
using campaign_test::Marker;

struct Home {
  test::TempFolder root;
  Home() {
    myDocsFolder = root.path();
    std::filesystem::create_directories(ProfilesFolder());
  }
  std::shared_ptr<TLevel> level(int tryb, int marker) {
    test::WriteFile(root / "src.lvl", LevelText(tryb, marker));
    return LoadLevel(root / "src.lvl");
  }
  std::string folder(const std::string& id) const { return ProfilesFolder() + "/" + id; }
};

std::shared_ptr<TTutorialTip> Tip(const std::string& id) {
  auto tip = std::make_shared<TTutorialTip>();
  tip->id = id;
  return tip;
}

struct FaultGuard {
  ~FaultGuard() { SetAtomicWriteFaultForTests(nullptr); }
};

TEST(ProfileFile, RoundTripKeepsRecordsLevelsAndTips) {
  Home home;
  auto tip = Tip("TIP-A");
  TCampaignLinks links;
  links.tipById = [tip](const std::string& id) { return id == "TIP-A" ? tip : nullptr; };
  bindCampaignLinks(links);

  TProfile p;
  p.name = "Żaneta";  // above U+00FF: the file becomes UTF-16
  p.tryb = 0;
  p.actStageId_Picross = 2, p.actLevelId_Picross = 3, p.actStageId_Fill = 1, p.actLevelId_Fill = 4;
  p.trybFillEnd = 1, p.tool = 2, p.screenPicross = "MAIN-GAME", p.screenFill = "STAGE-SCREEN";
  for (int t : {1, 0}) {
    p.tryb = t;
    for (int s = 0; s < 12; ++s) p.QUEST_GetLevelData(s, 3)->played = 1;
    p.QUEST_GetLevelData(11, 4)->unlocked = 1;
    p.QUEST_GetStageData(10)->unlockShowed = 1;
    // Each field of a record set alone, so that no two are read one for the other.
    p.QUEST_GetStageData(5)->played = 1;
    p.QUEST_GetStageData(6)->unlocked = 1;
    p.QUEST_GetStageData(7)->storyRead = 1;
  }
  p.lekcjeTutoriala = {tip, nullptr, tip, Tip("Tip-Gone")};
  p.levelPicross = home.level(1, 77);
  p.levelFill = home.level(0, 88);
  p.Save();
  ASSERT_TRUE(p.lastSaveOk);
  EXPECT_EQ(p.savedId, p.GetId());
  const std::string dat = home.folder(p.GetId()) + "/profile.dat";
  EXPECT_EQ(LoadBytes(dat).substr(0, 2), "\xFF\xFE");

  auto q = loadProfile(dat);
  EXPECT_EQ(q->name, p.name);
  EXPECT_EQ(q->GetId(), p.GetId());
  EXPECT_EQ(std::tie(q->tryb, q->actStageId_Picross, q->actLevelId_Picross, q->actStageId_Fill, q->actLevelId_Fill,
                     q->trybPicrossEnd, q->trybFillEnd, q->tool, q->screenPicross, q->screenFill, q->gameType),
            std::tie(p.tryb, p.actStageId_Picross, p.actLevelId_Picross, p.actStageId_Fill, p.actLevelId_Fill,
                     p.trybPicrossEnd, p.trybFillEnd, p.tool, p.screenPicross, p.screenFill, p.gameType));
  for (auto stages : {&TProfile::stagesPicross, &TProfile::stagesFill}) {
    ASSERT_EQ((q.get()->*stages).size(), (p.*stages).size());
    auto a = (p.*stages).begin();
    for (auto& b : q.get()->*stages) {
      EXPECT_EQ(std::tie(b->id, b->played, b->unlocked, b->unlockShowed, b->storyRead),
                std::tie((*a)->id, (*a)->played, (*a)->unlocked, (*a)->unlockShowed, (*a)->storyRead));
      ASSERT_EQ(b->levels.size(), (*a)->levels.size());
      auto x = (*a)->levels.begin();
      for (auto& y : b->levels) {
        EXPECT_EQ(std::tie(y->id, y->played, y->unlocked), std::tie((*x)->id, (*x)->played, (*x)->unlocked));
        ++x;
      }
      ++a;
    }
  }
  // A tip the tutorial does not know (or a tutorial file that could not
  // be read) stays pending as it stood, and is no damage; the count stays,
  // though no tip key stands for the empty entry saved.
  std::vector<std::string> ids;
  for (const auto& t : q->lekcjeTutoriala) ids.push_back(t ? t->id : "");
  EXPECT_EQ(ids, (std::vector<std::string>{"TIP-A", "TIP-A", "Tip-Gone", ""}));
  EXPECT_EQ(q->lekcjeTutoriala.front(), tip);
  EXPECT_FALSE(q->fileBroken);
  EXPECT_EQ(Marker(q->levelPicross), 77);
  EXPECT_EQ(Marker(q->levelFill), 88);
}

TEST(ProfileFile, SmallPlayerWritesExactBytes) {
  Home home;
  TProfile p;
  p.name = "AB";
  p.QUEST_GetLevelData(1, 2)->played = 1;
  p.Save();
  EXPECT_EQ(LoadBytes(home.folder("65_66") + "/profile.dat"),
            "profile {\n"
            "\n"
            "\tdata {\n"
            "\t\tname = \"AB\"\n"
            "\t\ttryb = 1\n"
            "\t\tgameType = \"NORMAL\"\n"
            "\t\tactLevelId_Picross = 0\n"
            "\t\tactStageId_Picross = 0\n"
            "\t\tactLevelId_Fill = 0\n"
            "\t\tactStageId_Fill = 0\n"
            "\t\ttrybPicrossEnd = 0\n"
            "\t\ttrybFillEnd = 0\n"
            "\t\tscreenPicross = \"\"\n"
            "\t\tscreenFill = \"\"\n"
            "\t\ttool = 0\n"
            "\t}\n"
            "\n"
            "\tstagesPicross {\n"
            "\t\ti = 1\n"
            "\t\tstage1 {\n"
            "\t\t\tid = 1\n"
            "\t\t\tplayed = 0\n"
            "\t\t\tunlocked = 0\n"
            "\t\t\tlevels = 1\n"
            "\t\t\tunlockShow = 0\n"
            "\t\t\tstoryRead = 0\n"
            "\t\t\tlevel1 = 2, 1, 0\n"
            "\t\t}\n"
            "\n"
            "\t}\n"
            "\n"
            "\tstagesFill {\n"
            "\t\ti = 0\n"
            "\t}\n"
            "\n"
            "\ttutorial {\n"
            "\t\ti = 0\n"
            "\t}\n"
            "\n"
            "}\n"
            "\n");
  // Keys and groups of no field, a later build's, are written back where they stood.
  const std::string dat = home.folder("65_66") + "/profile.dat";
  const std::string later = Replace(Replace(Replace(LoadBytes(dat), "\t\ttool", "\t\thintsUsed = 3\n\t\ttool"),
                                            "\t\t\tlevel1", "\t\t\tstars = 2\n\t\t\tlevel1"),
                                    "\tstagesFill", "\tmedals {\n\t\tgold = 1\n\t}\n\n\tstagesFill") +
                            "playedOn = \"2026\"\n";
  ASSERT_TRUE(SaveText(later, dat));
  loadProfile(dat)->Save();
  EXPECT_EQ(LoadBytes(dat), later);
}

// A mode without a level in progress leaves no level file behind, so a
// finished level never returns as in progress.
TEST(ProfileFile, LevelFileGoesWhenNoLevelIsInProgress) {
  Home home;
  TProfile p;
  p.name = "A";
  p.levelPicross = home.level(1, 5);
  p.levelFill = home.level(0, 6);
  p.Save();
  p.levelFill = nullptr;
  p.Save();
  EXPECT_EQ(FileType(home.folder("65") + "/levelFill.lvl"), 0);
  auto q = loadProfile(home.folder("65") + "/profile.dat");
  EXPECT_EQ(Marker(q->levelPicross), 5);
  EXPECT_EQ(q->levelFill, nullptr);
}

// A level file goes with the position "profile.dat" names: one saved at
// another position (a kill between the two writes) is kept aside and told,
// one of an older build, which names none, is taken. One that does not read
// whole, in either mode, is kept aside and told; one of another puzzle, as
// its level was before an update, is told as that; an edit read to the same
// values is no damage, and a later build's keys are saved back where they
// stood.
TEST(ProfileFile, ALevelFileIsTakenOnlyAtThePositionItWasSavedAt) {
  struct Row {
    const char* name;
    const char* stamp;  // changed to 9; none: the file saved without stamps
    int saved;          // the stamp as saved
    int loaded;         // marker of the level read back
    int mode = 1;
    const char* from = nullptr;  // the saved text edited: from replaced by to;
    const char* to = nullptr;    // without to, cut in half
    const char* from2 = nullptr;  // and from2 by to2
    const char* to2 = nullptr;
    bool changed = false;    // told as a level an update changed
    bool savedBack = false;  // saved again as read
  };
  const Row rows[] = {
      {"saved at another level", "level::campaign::level", 3, -1},
      {"saved at another stage", "level::campaign::stage", 0, -1},
      {"an older build's", nullptr, 0, 5},
      {"cut in half", nullptr, 0, -1, 1, ""},
      {"Fill, cut in half", nullptr, 0, -1, 0, ""},
      {"a cell cut short", nullptr, 0, -1, 1, "\"0|0|0\"", "\"0|0\""},
      {"Fill, a row lost", nullptr, 0, -1, 0, "row0 =", "rows ="},
      {"a row past the board", nullptr, 0, -1, 1, "row0 = \"0|0|0\"", "row0 = \"0|0|0\"\nrow1 = \"0|0|0\""},
      {"a key of the data lost", nullptr, 0, -1, 1, "mistakes = 0", ""},
      {"blanks and leading zeros: the same values", nullptr, 0, 5, 1, "\"0|0|0\"", "\" 00 |0| 0\""},
      {"a damaged stamp line", nullptr, 0, -1, 1, "stage = 0", "stxge = 0"},
      {"a value the reader reads otherwise", nullptr, 0, -1, 1, "maxMistakes = 5", "maxMistakes = 0"},
      // Values no play of its level gives.
      {"mistakes without a cell failed", nullptr, 0, -1, 1, "mistakes = 0", "mistakes = 4"},
      {"points without a cell acted on", nullptr, 0, -1, 1, "score = 0", "score = 10"},
      {"time gone back", nullptr, 0, -1, 1, "time = 5", "time = 4"},
      {"a cell failed, not acted on", nullptr, 0, -1, 1, "\"0|0|0\"", "\"0|0|1\""},
      {"a cell failed, its rock still flying", nullptr, 0, 5, 1, "\"0|0|0\"", "\"0|1|1\""},
      {"Fill, painted in a colour not of the board", nullptr, 0, -1, 0, "\"0 0 0||||\"", "\"0 0 0|||3|\""},
      {"a hint flag no save writes", nullptr, 0, -1, 1, "h1 = 0", "h1 = 0\nh4 = 0"},
      {"a value twice", nullptr, 0, -1, 1, "time = 5", "time = 5\ntime = 5"},
      // Another puzzle: its level as an update found it.
      {"other mistakes allowed", nullptr, 0, -1, 1, "maxMistakes = 5", "maxMistakes = 3", nullptr, nullptr, true},
      {"Fill, another background", nullptr, 0, -1, 0, "background_1", "background_2", nullptr, nullptr, true},
      {"Fill, a clue changed", nullptr, 0, -1, 0, "\"0 0 0||||\"", "\"1 0 0||||\"", nullptr, nullptr, true},
      {"a piece of the picture changed", nullptr, 0, -1, 1, "\"0|0|0\"", "\"7|0|0\"", nullptr, nullptr, true},
      {"drawn at twice the size", nullptr, 0, -1, 1, "scale = 1", "scale = 2", nullptr, nullptr, true},
      // A later build's keys and groups, wherever they stand.
      {"a key before the level", nullptr, 0, 5, 1, "level {", "later = 1\nlevel {", nullptr, nullptr, false, true},
      {"a key in the data", nullptr, 0, 5, 1, "time = 5", "time = 5\nlater = \"x\"", nullptr, nullptr, false, true},
      {"a group and a key in the level", nullptr, 0, 5, 1, "\tcampaign {", "\tlater {\n\t\tx = 1\n\t}\n\n\tcampaign {",
       "level {\n", "level {\n\tlater = 2\n", false, true},
      {"a key among the rows", nullptr, 0, 5, 1, "row0 =", "later = 1\nrow0 =", nullptr, nullptr, false, true},
      {"a cell acted on rightly, with its points", nullptr, 0, 5, 1, "\"0|0|0\"", "\"0|1|0\"", "score = 0", "score = 10"},
      {"points not in tens", nullptr, 0, -1, 1, "\"0|0|0\"", "\"0|1|0\"", "score = 0", "score = 5"},
  };
  // A picture piece and a colour the board could name.
  tilesData = {std::make_shared<TTileData>()};
  tilesData.front()->id = 7;
  colorsList = {std::make_shared<TColor>()};
  colorsList.front()->id = 3;
  SaveNoticeRun& notice = saveNoticeRun();
  notice.levelUnreadable = "#NAME#'s level in #FOLDER# of #WHERE#.";
  notice.keptAs = "Kept as #FILE#.";
  notice.levelChanged = "#NAME#'s level, changed, in #FOLDER# of #WHERE#.";
  notice.otherLevel = "Another level than #NAME#'s in #FOLDER# of #WHERE#.";
  notice.boardKeptAs = "The board kept as #FILE#.";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Home home;
    TProfile p;
    p.name = "A";
    // Tutorial level 3, whose own file the board is judged against.
    p.actStageId_Picross = p.actStageId_Fill = 0, p.actLevelId_Picross = p.actLevelId_Fill = 3;
    bDir = home.root.path() + "/";
    test::WriteFile(TutorialLevelPath(row.mode, 3), LevelText(row.mode, 5));
    (row.mode == 1 ? p.levelPicross : p.levelFill) = home.level(row.mode, 5);
    p.Save();
    const std::string file = row.mode == 1 ? "levelPicross.lvl" : "levelFill.lvl";
    const std::string lvl = home.folder("65") + "/" + file;
    if (row.from) {
      const std::string text = LoadBytes(lvl);
      ASSERT_NE(text.find(row.from), std::string::npos) << text;
      const std::string edited = row.to ? Replace(text, row.from, row.to) : text.substr(0, text.size() / 2);
      ASSERT_TRUE(SaveText(row.from2 ? Replace(edited, row.from2, row.to2) : edited, lvl));
    } else if (row.stamp) {
      auto file = loadRCMFile(lvl);
      ASSERT_EQ(file->getFloat(row.stamp), row.saved);
      file->setFloat(row.stamp, 9);
      ASSERT_TRUE(SaveText(file->toText(), lvl));
    } else {
      SaveLevel(p.levelPicross, lvl);
    }
    const std::string before = LoadBytes(lvl);
    std::shared_ptr<TProfile> q;
    test::StdoutLines([&] { q = loadProfile(home.folder("65") + "/profile.dat"); });
    EXPECT_EQ(Marker(row.mode == 1 ? q->levelPicross : q->levelFill), row.loaded);
    const bool notTaken = row.loaded < 0;
    const std::string aside = FileType(lvl + ".damaged") == 1 ? LoadBytes(lvl + ".damaged") : "";
    EXPECT_EQ(aside, notTaken ? before : "") << "kept aside whole";
    const std::string why = row.stamp ? "Another level than A's" : row.changed ? "A's level, changed," : "A's level";
    const std::string kept = row.from && !row.changed ? "Kept as " : "The board kept as ";
    const std::string told = why + " in Profiles/65 of " + shownFolder(myDocsFolder) + ". " + kept + file + ".damaged.";
    EXPECT_EQ(messageWaiting() ? campaign_test::Answer() : "", notTaken ? told : "");
    if (row.savedBack) {
      test::StdoutLines([&] { q->Save(); });
      test::WriteFile(home.root / "read.lvl", before);
      EXPECT_EQ(LoadBytes(lvl), loadRCMFile(home.root / "read.lvl")->toText());
    }
  }
  // A catalogue level's board, against its own file there: its time gone back.
  campaign_test::CampaignWorld world;
  Home home;
  TProfile p;
  p.name = "A";
  p.actStageId_Picross = p.actLevelId_Picross = 1;
  p.levelPicross = LoadLevel(bDir + "data/lv/1-1-1.lvl");
  p.Save();
  const std::string lvl = home.folder("65") + "/levelPicross.lvl";
  ASSERT_TRUE(SaveText(Replace(LoadBytes(lvl), "time = 2101", "time = 2100"), lvl));
  test::StdoutLines([&] { EXPECT_EQ(loadProfile(home.folder("65") + "/profile.dat")->levelPicross, nullptr); });
  EXPECT_TRUE(messageWaiting() && !campaign_test::Answer().empty());
  // A Fill board's extent, stored by its level, is that level's.
  const std::string fill = bDir + "data/lv/0-1-1.lvl", fillLvl = home.folder("65") + "/levelFill.lvl";
  ASSERT_TRUE(SaveText(Replace(LoadBytes(fill), "scale = 1", "scale = 1\n position = 40, 40"), fill));
  p.actStageId_Fill = p.actLevelId_Fill = 1;
  p.levelFill = LoadLevel(fill);
  p.Save();
  ASSERT_TRUE(SaveText(Replace(LoadBytes(fillLvl), "position = 40, 40", "position = 80, 40"), fillLvl));
  test::StdoutLines([&] { EXPECT_EQ(loadProfile(home.folder("65") + "/profile.dat")->levelFill, nullptr); });
  EXPECT_TRUE(messageWaiting() && !campaign_test::Answer().empty());
  notice = SaveNoticeRun{};
}

TEST(ProfileFile, FailedSavesLeaveTheOldFilesWhole) {
  FaultGuard guard;
  for (std::string step : {"open", "write", "sync", "rename"}) {
    Home home;
    TProfile p;
    p.name = "A";
    p.levelPicross = home.level(1, 5);
    p.Save();
    const std::string dat = home.folder("65") + "/profile.dat", lvl = home.folder("65") + "/levelPicross.lvl";
    const std::string oldDat = LoadBytes(dat), oldLvl = LoadBytes(lvl);
    p.tool = 3;
    p.levelPicross = home.level(1, 9);
    SetAtomicWriteFaultForTests([step](const std::string& s) { return s == step; });
    p.Save();
    SetAtomicWriteFaultForTests(nullptr);
    EXPECT_FALSE(p.lastSaveOk) << step;
    EXPECT_EQ(LoadBytes(dat), oldDat) << step;
    EXPECT_EQ(LoadBytes(lvl), oldLvl) << step;
  }
  // A folder that cannot be made (a file stands in the way): nothing
  // written, reported, no crash.
  Home home;
  test::WriteFile(home.root / "file", "");
  myDocsFolder = home.root / "file/deeper";
  TProfile p;
  p.name = "A";
  const auto lines = test::StdoutLines([&] { p.Save(); });
  EXPECT_FALSE(p.lastSaveOk);
  EXPECT_TRUE(p.savedId.empty());
  EXPECT_FALSE(lines.empty());
  // Nor is a nameless player written straight into the players' folder.
  myDocsFolder = home.root.path();
  TProfile nameless;
  nameless.Save();
  EXPECT_EQ(FileType(ProfilesFolder() + "/profile.dat"), 0);
}

TEST(ProfileFile, DamagedAndMissingFilesLoadBounded) {
  Home home;
  test::WriteFile(home.folder("1") + "/profile.dat",
                  "profile {\n stagesPicross {\n  i = 1000000000\n  stage1 {\n   levels = 1000000000\n  }\n }\n"
                  " tutorial {\n  i = 1000000000\n }\n}\n");
  std::shared_ptr<TProfile> p;
  const auto lines = test::StdoutLines([&] { p = loadProfile(home.folder("1") + "/profile.dat"); });
  EXPECT_EQ(p->stagesPicross.size(), static_cast<size_t>(kMaxProfileRecords));
  EXPECT_EQ(p->stagesPicross.front()->levels.size(), static_cast<size_t>(kMaxProfileRecords));
  EXPECT_EQ(p->lekcjeTutoriala.size(), static_cast<size_t>(kMaxProfileRecords));
  EXPECT_GE(lines.size(), 3u);
  // A count past int's range saturates to the bound.
  test::WriteFile(home.folder("3") + "/profile.dat", "profile {\n stagesFill {\n  i = 1e30\n }\n}\n");
  test::StdoutLines([&] { p = loadProfile(home.folder("3") + "/profile.dat"); });
  EXPECT_EQ(p->stagesFill.size(), static_cast<size_t>(kMaxProfileRecords));
  // A missing file gives the empty player, gameType included.
  auto empty = loadProfile(home.folder("2") + "/profile.dat");
  EXPECT_EQ(std::make_tuple(empty->name, empty->tryb, empty->gameType), std::make_tuple(std::string(), 0, std::string()));
}

// A save killed at any step of any of its files leaves every file readable
// whole: the saving child stops at the step it is to die at and says so.
TEST(ProfileFile, KilledSavesLeaveWholeFiles) {
  Home home;
  TProfile p;
  p.name = "K";
  for (int s = 1; s < 40; ++s) p.QUEST_GetLevelData(s, 1);
  p.levelPicross = home.level(1, 5);
  int stepsPerSave = 0;
  SetAtomicWriteFaultForTests([&](const std::string&) { return ++stepsPerSave, false; });
  p.Save();
  SetAtomicWriteFaultForTests(nullptr);
  ASSERT_GT(stepsPerSave, 0);
  const std::string dat = home.folder("75") + "/profile.dat";
  const std::string whole = LoadBytes(dat);
  // Every step of a first and a second save.
  for (int round = 0; round < 2 * stepsPerSave; ++round) {
    // Bounded: a save that never gets to the step fails the round, not hangs it.
    EXPECT_TRUE(test::KilledAtStep(round, nullptr, [&] {
      for (int save = 0; save < 3; ++save) p.Save();
    })) << round;
    EXPECT_EQ(LoadBytes(dat), whole) << round;
    EXPECT_EQ(Marker(LoadLevel(home.folder("75") + "/levelPicross.lvl")), 5) << round;
  }
}

}  // namespace
}  // namespace sorvanta
