// The screens and states a player meets that the table below names, each
// drawn headless through its own loop with the shipped assets and reached by
// clicks, keys and time, compared pixel for pixel with its reference picture
// under tests/data/pictures/ (support/reference_picture.h says how to remake
// them).
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../map/map_test_support.h"
#include "../map/stage_test_support.h"
#include "../screens/menu_test_support.h"
#include "app_test_support.h"
#include "app/app.h"
#include "campaign/level_manager.h"
#include "effects/particle.h"
#include "platform/harness.h"
#include "platform/input.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/system.h"
#include "puzzle/play_test_support.h"
#include "puzzle/board/level_file.h"
#include "puzzle/tutorial/tutorial.h"
#include "screens/loading_screen.h"
#include "screens/more_games.h"
#include "screens/profile_name.h"
#include "screens/profiles_screen.h"
#include "support/global_state.h"
#include "support/reference_picture.h"

namespace sorvanta {
namespace {

using shell_test::ShellWorld;
using test::StdoutLines;

// Pictures at half the design's width and height: a quarter of the bytes.
HarnessOptions Window() {
  HarnessOptions o;
  o.width = 512;
  o.height = 384;
  return o;
}
// A wide full screen: the design scaled by 1.40625 between bars.
HarnessOptions Wide() {
  HarnessOptions o;
  o.width = 1920;
  o.height = 1080;
  return o;
}

// Runs a screen's loop until the frame cap stops it after frames more
// frames; the last of them.
std::shared_ptr<TPixmap> FrameAfter(Harness& h, int frames, const std::function<void()>& loop) {
  h.SetFrameCap(frames);
  EXPECT_THROW(loop(), HarnessFrameCapExceeded) << "the screen ended before its picture";
  return h.LastFrame();
}

// The title screen with the players named, its five
// picture pairs part-way through their cross-fades (which entering again
// keeps), and the screens that open from it, each reached by clicks: the
// settings at the given volumes, the players' list and the name entry. then
// steps further on the menu and gives the frames they take.
enum class FromMenu { kMenu, kOptions, kProfiles, kNameEntry };
using MenuSteps = std::function<int(menu_test::MenuWorld&)>;
std::shared_ptr<TPixmap> Menu(FromMenu depth, float music = 0, float sound = 0, const MenuSteps& then = nullptr,
                              std::vector<std::string> names = {"MARTA", "OLEK", "ZOJA"}) {
  menu_test::MenuWorld world(Window());
  auto players = std::make_shared<TProfilesScreen>();
  profileManager = players;
  profileName = std::make_shared<TProfileName>();
  // The dialogs the menu opens, as the game has them.
  pickTryb = std::make_shared<TPickTryb>();
  continueQuest = std::make_shared<TQuestContinue>();
  credits = std::make_shared<TCredits>();
  players->askName = [](std::shared_ptr<TEkran> under, const std::string& entry, int first, int edit, auto) {
    return profileName->mainloop(std::move(under), entry, "", first, edit);
  };
  StdoutLines([&] {
    options->setup();
    popUp->setup();
    players->setup();
    profileName->setup();
    pickTryb->setup();
    continueQuest->setup();
    credits->setup();
    players->loadProfiles();
    for (const auto& name : names) players->CreateNewProfile(name);
  });
  options->musicVol = music;
  options->soundVol = sound;
  for (int k = 0; k < kTitlePairs; ++k) mainMenu->obrA[k] = 0.15f * static_cast<float>(k), mainMenu->dObrA[k] = 1;
  int frames = 40;
  if (depth >= FromMenu::kOptions) world.Click("settings", 30), frames += 30;
  if (depth >= FromMenu::kProfiles) {
    const auto [x, y] = ShellWorld::Centre(options->gui, "PROFILE");
    world.ClickAt(x, y, 25), frames += 30;
  }
  if (depth >= FromMenu::kNameEntry) {
    const auto [x, y] = ShellWorld::Centre(players->gui, "NEW");
    world.ClickAt(x, y, 25);
    world.h().Wait(10);
    for (int i = 0; i < 6; ++i) world.h().HitKey(KEY_BACKSPACE);  // the name it offers
    world.h().TypeText("ANNA"), frames += 45;
  }
  if (then) frames += then(world);
  return FrameAfter(world.h(), frames, [] { StdoutLines([] { mainMenu->mainLoop(); }); });
}

// A click on a widget of a dialog's layout once it has opened; the frames to
// wait for it.
int ClickIn(menu_test::MenuWorld& world, const std::shared_ptr<TGui>& gui, const char* name, int wait) {
  const auto [x, y] = ShellWorld::Centre(gui, name);
  world.ClickAt(x, y, wait);
  return wait + 4;
}

// The play screen's test world, made for one picture: the shipped board art,
// panels and levels, a player of the level's mode on stage 2, level 3.
struct PlayScreen : test::PlayTest {
  explicit PlayScreen(const HarnessOptions& harness = Window()) : PlayTest(harness) {
    SetUp();
    test::LoadBoardArt();
    levelSummary = std::make_shared<TLevelSummary>();
    loseScreen = std::make_shared<TLoseScreen>();
    StdoutLines([this] {
      game->setup();
      levelSummary->setup();
      loseScreen->setup();
    });
  }
  void TestBody() override {}
  // The level's loop after frames frames, the player on the given stage,
  // level 3 (stage 0: the tutorial's first level, its tips pending); once
  // runs in the first frame of play, when the board has come in.
  std::shared_ptr<TPixmap> After(const std::string& path, int frames, std::function<void(test::ScriptedGame&)> once,
                                 int stage = 2) {
    std::shared_ptr<TLevel> level;
    StdoutLines([&] { level = LoadLevel(path.front() == '/' ? path : bDir + path); });
    player->tryb = level->tryb;
    player->actStageId_Picross = player->actStageId_Fill = stage;
    player->actLevelId_Picross = player->actLevelId_Fill = stage == 0 ? 1 : 3;
    if (stage == 0) player->QUEST_PrepareTutorialForActLevel();
    game->setLevel(level);
    game->script = [once = std::move(once), started = false](test::ScriptedGame& g, int) mutable {
      if (g.state != kPlayNormal || started) return;
      started = true;
      once(g);
    };
    return FrameAfter(world.h(), frames, [this] { game->mainloop(); });
  }
  // Clicks on the cell at row r, column c.
  void ClickCell(int r, int c) {
    const auto cell = game->level->atiles.get(r, c);
    Click(static_cast<float>(cell->x), static_cast<float>(cell->y));
  }
  void ClickTile(int r, int c) {
    const auto cell = game->level->tile.get(r, c);
    Click(static_cast<float>(cell->x), static_cast<float>(cell->y));
  }

  // Two cells uncovered with the hand, the hook chosen and an empty cell
  // broken with it, the pointer resting on the board.
  std::shared_ptr<TPixmap> Picross() {
    return After("data/levelSM/s02-03.lvl", 150, [this](test::ScriptedGame& g) {
      ClickCell(0, 0);
      ClickCell(1, 0);
      Click(static_cast<float>(g.toolsX + g.toolsW * 3 / 2), static_cast<float>(g.toolsY + g.toolsW / 2));
      ClickCell(0, 1);
      const auto rest = g.level->atiles.get(3, 3);
      world.h().Wait(4).MoveMouse(static_cast<float>(rest->x), static_cast<float>(rest->y));
    });
  }
  // A drag with the hand along the top row, three cells in, held.
  std::shared_ptr<TPixmap> Drag() {
    return After("data/levelSM/s02-03.lvl", 80, [this](test::ScriptedGame& g) {
      const auto from = g.level->atiles.get(0, 0), to = g.level->atiles.get(0, 3);
      world.h().Wait(4).MoveMouse(static_cast<float>(from->x), static_cast<float>(from->y)).Wait(2).PressMouse(1);
      world.h().Wait(3).MoveMouse(static_cast<float>(to->x), static_cast<float>(to->y));
    });
  }
  // The violet picked from the palette and three cells painted with it.
  std::shared_ptr<TPixmap> Fill() {
    return After("data/levels/s04-01.lvl", 130, [this](test::ScriptedGame&) {
      const auto [x, y] = PaletteEntry(getColorById(10));
      Click(x, y);
      ClickTile(2, 0);
      ClickTile(2, 1);
      ClickTile(0, 0);
    });
  }
  // Two cells painted in one colour, then another colour picked and a cell
  // painted with it: the first colour's paint is dimmed.
  std::shared_ptr<TPixmap> Dimmed() {
    return After("data/levels/s03-01.lvl", 150, [this](test::ScriptedGame&) {
      for (auto [colour, r, c] : {std::tuple{5, 0, 0}, std::tuple{5, 0, 1}, std::tuple{9, 4, 4}}) {
        const auto [x, y] = PaletteEntry(getColorById(colour));
        Click(x, y);
        ClickTile(r, c);
      }
    });
  }
  // The Fill board painted, saved as the game saves a level in progress, and
  // played again from that file.
  std::shared_ptr<TPixmap> Resumed() {
    Fill();
    const test::TempFolder folder;
    const std::string path = folder.path() + "/levelFill.lvl";
    StdoutLines([&] { SaveLevel(game->level, path); });
    return After(path, 130, [](test::ScriptedGame&) {});
  }
  std::shared_ptr<TPixmap> Summary() {
    return After("data/levelSM/s02-03.lvl", 170, [](test::ScriptedGame& g) { g.WIN_CHEAT(); });
  }
  // Lost at the fifth mistake, at 20 frames a second from then on: the
  // cells fall, and the panel comes 3 s later. The picture after frames in
  // all, or after falling frames from the loss.
  std::shared_ptr<TPixmap> Lose(int frames, int falling = 0) {
    return After("data/levelSM/s02-03.lvl", frames, [this, falling](test::ScriptedGame& g) {
      g.level->mistakes = g.level->maxMistakes;
      g.LOSE();
      world.h().SetFrameMillis(50);
      if (falling > 0) world.h().SetFrameCap(falling);
    });
  }
  // The first tutorial level of Picross with its first tip.
  std::shared_ptr<TPixmap> Tip() {
    tutorial = std::make_shared<TTutorial>();
    StdoutLines([] { tutorial->setup(); });
    return After("data/levelSM/level-tutorial-1.lvl", 120, [](test::ScriptedGame&) {}, 0);
  }
  // The Picross board with the game sent to the background.
  std::shared_ptr<TPixmap> Paused() {
    return After("data/levelSM/s02-03.lvl", 80, [this](test::ScriptedGame&) {
      ClickCell(0, 0);
      world.h().Wait(4).LoseFocus();
    });
  }
};

// The third Picross stage with its first three levels won and the fourth to
// play next; the pointer on the second. Its first visit shows its story page.
std::shared_ptr<TPixmap> Stage(bool storyRead) {
  ShellWorld world(Window());
  auto player = std::make_shared<shell_test::RecordingProfile>();
  world.recProfiles->profile = player;
  levelManager = std::make_shared<TLevelManager>();
  stageScreen = std::make_shared<TStageScreen>();
  StdoutLines([] {
    levelManager->setup();
    stageScreen->setup();
  });
  stage_test::Progress(*player, 3, 4);
  player->QUEST_GetStageData(3)->storyRead = storyRead;
  stageScreen->prepare(nullptr);  // lays out the grid the pointer goes to
  const auto [x, y] = stageScreen->levelCentre(1);
  world.h().MoveMouse(static_cast<float>(x), static_cast<float>(y));
  return FrameAfter(world.h(), 50, [] { stageScreen->mainloop(nullptr); });
}

// The map of a player on the fourth Picross stage, the pointer on the second.
std::shared_ptr<TPixmap> Map(const HarnessOptions& harness = Window()) {
  ShellWorld world(harness);
  auto player = std::make_shared<shell_test::RecordingProfile>();
  world.recProfiles->profile = player;
  levelManager = std::make_shared<TLevelManager>();
  mapScreen = std::make_shared<TMapScreen>();
  stageScreen = std::make_shared<map_test::RecordingStageScreen>();
  StdoutLines([] {
    levelManager->setup();
    mapScreen->setup();
  });
  stage_test::Progress(*player, 4, 1);
  for (int id = 1; id <= 4; ++id) player->QUEST_GetStageData(id)->unlockShowed = 1;
  const auto second = levelManager->getStageById(2, player->tryb);
  world.h().MoveMouse(static_cast<float>(second->x), static_cast<float>(second->y));
  return FrameAfter(world.h(), 60, [] { mapScreen->mainloop(); });
}

// The intro, or the outro, after frames frames of frameMs each (the
// harness's own when 0); the captions' font is the intro's.
std::shared_ptr<TPixmap> Scene(bool ending, int frames, int frameMs = 0) {
  ShellWorld world(Window());
  intro = std::make_shared<TIntro>();
  outro = std::make_shared<TOutro>();
  StdoutLines([&] {
    TParticle::setup();
    intro->setup();
    if (ending) outro->setup();
  });
  if (frameMs > 0) world.h().SetFrameMillis(frameMs);
  return FrameAfter(world.h(), frames, [&] { ending ? outro->mainloop() : intro->mainloop(); });
}
// The scene of the intro, or the outro, that shows at ms after its start, in
// frames of half a second.
std::shared_ptr<TPixmap> SceneAt(bool ending, int ms) { return Scene(ending, ms / 500, 500); }

// The loading screen as the game starts, once the first three of its five
// phases are done.
std::shared_ptr<TPixmap> Loading() {
  ShellWorld world(Window());
  test::CreateTheGame();
  StdoutLines([] {
    loading->Setup();
    loading->PART1();
    loading->PART2();
    loading->PART3();
  });
  return world.h().LastFrame();
}

// The more-games screen after frames frames; a click on the current
// picture, when asked, whose page no browser opens: the notice says so.
std::shared_ptr<TPixmap> MoreGames(bool clicked) {
  ShellWorld world(Window());
  moreGames = std::make_shared<TMoreGames>();
  StdoutLines([] {
    popUp->setup();
    moreGames->setup();
  });
  SetOpenURLHandlerForTests([](const std::string&) { return false; });
  if (clicked) world.ClickAt(210, 340, 40);
  return FrameAfter(world.h(), clicked ? 80 : 50, [] { StdoutLines([] { moreGames->mainLoop(); }); });
}

// The window closed on the title screen while no player's file can be
// written and the system's box cannot open: the game asks in its window.
std::shared_ptr<TPixmap> QuitUnsaved() {
  ::testing::internal::CaptureStderr();  // each failed save's line
  auto frame = Menu(FromMenu::kMenu, 0, 0, [](menu_test::MenuWorld& world) {
    SetAtomicWriteFaultForTests([](const std::string& step) { return step == "write" && (errno = ENOSPC); });
    shell_test::SetHome(myDocsFolder.c_str());  // the folder it names: "~"
    bindQuitQuestion([](const std::string&, const std::vector<std::string>&) { return kBoxFailed; });
    world.h().Wait(20).RequestQuit();
    return 30;
  });
  ::testing::internal::GetCapturedStderr();
  return frame;
}

struct ScreenRow {
  const char* name;
  std::function<std::shared_ptr<TPixmap>()> draw;
};

// One row a state, each its own test: under an emulator the whole table
// would outlast one test's time limit, and ctest runs them side by side.
const ScreenRow kScreens[] = {
    {"menu", [] { return Menu(FromMenu::kMenu); }},
    {"options-quiet-music", [] { return Menu(FromMenu::kOptions, 0.2f, 0.7f); }},
    {"options-quiet-sound", [] { return Menu(FromMenu::kOptions, 0.9f, 0.45f); }},
    {"players", [] { return Menu(FromMenu::kProfiles); }},
    {"players-eight", [] { return Menu(FromMenu::kProfiles, 0, 0, nullptr, {"ADA", "BOB", "CYD", "DOT", "EVE", "FAY", "GUS", "HAL"}); }},
    {"name-entry", [] { return Menu(FromMenu::kNameEntry); }},
    {"yes-no", [] { return Menu(FromMenu::kMenu, 0, 0, [](auto& w) { return ClickIn(w, mainMenu->gui, "x", 30) + 20; }); }},
    {"campaign-picker", [] { return Menu(FromMenu::kMenu, 0, 0, [](auto& w) { return ClickIn(w, mainMenu->gui, "play", 30) + 25; }); }},
    {"continue", [] {
       return Menu(FromMenu::kMenu, 0, 0, [](auto& w) {
         stage_test::Progress(*profileManager->profile, 3, 4);
         return ClickIn(w, mainMenu->gui, "play", 30) + ClickIn(w, pickTryb->gui, "mesalor", 25) + 30;
       });
     }},
    // Idle for the 20 s that bring the credits, in frames of a quarter second.
    {"credits", [] { return Menu(FromMenu::kMenu, 0, 0, [](auto& w) { return w.h().SetFrameMillis(250), 80 + 12; }); }},
    {"quit-unsaved", QuitUnsaved},
    {"loading", Loading},
    {"more-games", [] { return MoreGames(false); }},
    {"notice", [] { return MoreGames(true); }},
    {"story-page", [] { return Stage(false); }},
    {"stage", [] { return Stage(true); }},
    {"picross", [] { return PlayScreen().Picross(); }},
    // The panel's edge falls between pixels.
    {"picross-1920x1080",
     [] { return PlayScreen(Wide()).After("data/levelSM/s02-03.lvl", 80, [](test::ScriptedGame&) {}); }},
    {"picross-drag", [] { return PlayScreen().Drag(); }},
    {"tutorial-tip", [] { return PlayScreen().Tip(); }},
    {"pause", [] { return PlayScreen().Paused(); }},
    {"fill", [] { return PlayScreen().Fill(); }},
    {"fill-dimmed", [] { return PlayScreen().Dimmed(); }},
    {"fill-resumed", [] { return PlayScreen().Resumed(); }},
    {"summary", [] { return PlayScreen().Summary(); }},
    {"lose-falling", [] { return PlayScreen().Lose(140, 6); }},
    {"lose", [] { return PlayScreen().Lose(140); }},
    {"map", [] { return Map(); }},
    // Its last column, which the right frame leaves, beside the right bar.
    {"map-1920x1080", [] { return Map(Wide()); }},
    {"intro", [] { return Scene(false, 150); }},
    {"intro-2", [] { return SceneAt(false, 14000); }},
    {"intro-3", [] { return SceneAt(false, 24000); }},
    {"intro-4", [] { return SceneAt(false, 34000); }},
    {"intro-5", [] { return SceneAt(false, 44000); }},
    {"intro-6", [] { return SceneAt(false, 57000); }},
    {"intro-7", [] { return SceneAt(false, 75000); }},
    {"outro", [] { return Scene(true, 150); }},
    {"outro-2", [] { return SceneAt(true, 18000); }},
    {"outro-3", [] { return SceneAt(true, 38000); }},
    {"outro-4", [] { return SceneAt(true, 56000); }},
    {"outro-5", [] { return SceneAt(true, 77000); }},
};

class ScreenPictures : public ::testing::TestWithParam<size_t> {};

TEST_P(ScreenPictures, IsDrawnAsItsReference) {
  const ScreenRow& screen = kScreens[GetParam()];
  const test::Restore back = test::TakeGlobals();
  ResetRandomForTests();
  test::ExpectPicture(screen.draw(), screen.name);
  back();
}

INSTANTIATE_TEST_SUITE_P(Each, ScreenPictures, ::testing::Range(size_t{0}, std::size(kScreens)),
                         [](const ::testing::TestParamInfo<size_t>& row) {
                           std::string name = kScreens[row.param].name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace sorvanta
