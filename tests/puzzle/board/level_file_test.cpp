/*
 * Loads and saves level files through LoadLevel and SaveLevel and checks what comes back.
 * LevelText and FillText compose files in the nested "level { data { } tiles { } }" block form.
 * LoadText writes one into a temporary folder, and Load captures everything printed while loading
 * so warnings can be matched. The cases cover round trips of golden files, defaults, caps and
 * corrections of data values, how charged hints are stored, Fill board centring, reporting of
 * malformed files and the background number taken from a file name.
 */
#include <gtest/gtest.h>

#include "formats/rcm_file.h"
#include "puzzle/board/hint.h"
#include "puzzle/board/level_file.h"
#include "puzzle/puzzle_test_support.h"
#include "sound/global_snd.h"
#include "support/stdout_lines.h"
#include "support/temp_folder.h"

namespace sorvanta {
namespace {

using test::ReadFile;
using test::StdoutLines;
using test::TempFolder;
using test::WriteFile;

// A level file from data lines and tile lines ("key = value" each).
std::string LevelText(const std::vector<std::string>& data, const std::vector<std::string>& tiles = {}) {
  // Entries are indented two tabs inside their blocks; the closing braces end tiles, then level.
  std::string text = "level {\n\tdata {\n";
  for (const auto& line : data) text += "\t\t" + line + "\n";
  text += "\t}\n\ttiles {\n";
  for (const auto& line : tiles) text += "\t\t" + line + "\n";
  return text + "\t}\n}\n";
}

// A Fill level of rows x cols plain cells.
std::string FillText(int rows, int cols) {
  std::vector<std::string> tiles;
  for (int r = 0; r < rows; ++r) {
    std::string line = "row" + std::to_string(r) + " = ";
    // Each cell is the plain Fill cell "0 0 0||||", and cells after the first are joined by ", ".
    for (int c = 0; c < cols; ++c) line += std::string(c ? ", " : "") + "\"0 0 0||||\"";
    tiles.push_back(line);
  }
  return LevelText({"scale = 1", "dims = " + std::to_string(rows) + ", " + std::to_string(cols)}, tiles);
}

// Lists the 1-based positions, in hint order, of the hints whose loaded() is true.
std::vector<int> Charged(const TLevel& level) {
  std::vector<int> icons;
  int n = 1;
  for (const auto& hint : level.hints) {
    if (hint->loaded()) icons.push_back(n);
    ++n;
  }
  return icons;
}

const std::string kLevels = std::string(SORVANTA_SOURCE_DIR) + "/tests/data/levels/";

class LevelFile : public test::PuzzleTest {
 protected:
  std::shared_ptr<TLevel> Load(const std::string& path, std::vector<std::string>* lines = nullptr) {
    std::shared_ptr<TLevel> level;
    // Loads inside StdoutLines so printed warnings are captured; the level is assigned inside the
    // lambda and returned afterwards.
    auto printed = StdoutLines([&] { level = LoadLevel(path); });
    if (lines) *lines = printed;
    return level;
  }
  std::shared_ptr<TLevel> LoadText(const std::string& text, std::vector<std::string>* lines = nullptr) {
    // Every call writes the same l.lvl, so each load sees only the latest text.
    WriteFile(dir_ / "l.lvl", text);
    return Load(dir_ / "l.lvl", lines);
  }
  TempFolder dir_;
};

TEST_F(LevelFile, GoldenFilesSaveBackByteForByte) {
  for (const char* name : {"fill.lvl", "picross.lvl", "picross10.lvl"}) {
    auto level = Load(kLevels + name);
    ASSERT_EQ(level->hasCells(), 1) << name;
    // The scale grows before saving, yet the file still equals the golden one, so a save writes
    // the scale the file was read with. The second save checks that a reload keeps this too.
    level->scale *= 1.7f;  // as a won board zooms: a save keeps the scale read
    SaveLevel(level, dir_ / name);
    EXPECT_EQ(ReadFile(dir_ / name), ReadFile(kLevels + name)) << name;
    SaveLevel(Load(dir_ / name), dir_ / "again.lvl");
    EXPECT_EQ(ReadFile(dir_ / "again.lvl"), ReadFile(kLevels + name)) << name;
  }
}

// 40 px cells with one-clue margins of 100 and 80: the layout tests hold its
// numbers; here, that a loaded file is laid out and its clues rebuilt.
TEST_F(LevelFile, TenByTenPicrossFileIsLaidOut) {
  test::SetCellImages(40, 40, 85, 93);
  auto level = Load(kLevels + "picross10.lvl");
  // These match the layout tests' 10 x 10 board: x equals the width of 500 and the last cell sits
  // at (632, 586).
  EXPECT_EQ(level->x, 500);
  EXPECT_EQ(level->atiles.get(9, 9)->x, 632);
  EXPECT_EQ(level->atiles.get(9, 9)->y, 586);
  EXPECT_EQ(level->additionalFrames.size(), 26u);
  EXPECT_EQ(level->numberRows.front()->w, 40);  // rebuilt with the final cell size
  EXPECT_EQ(Charged(*level), (std::vector<int>{1, 2}));
}

TEST_F(LevelFile, ValuesReadWithTheirDefaultsCapsAndCorrections) {
  // A 1 x 1 Picross level with one more data line.
  const auto one = [&](const std::string& line) {
    return LoadText(LevelText({"scale = 1", "dims = 1, 1", "tryb = 1", line}, {"row0 = \"7\""}));
  };
  // A maxMistakes of 0 is replaced by 5, while a positive value is kept.
  EXPECT_EQ(one("maxMistakes = 0")->maxMistakes, 5);
  EXPECT_EQ(one("maxMistakes = 3")->maxMistakes, 3);
  // Without a track of its own the level takes one for its background.
  struct FakeSnd : TGlobalSnd {
    int GetMusicNumberForBackground(int bg) override { return 100 + bg; }
  };
  // The fake track number is 100 plus the background number, so 107 shows background 7 was read.
  // The real globalSnd is put back so later tests use it.
  auto savedSnd = globalSnd;
  globalSnd = std::make_shared<FakeSnd>();
  const int own = one("actMusicN = 3")->actMusicN;
  const int chosen = one("background = \"b/background_7.jpg\"")->actMusicN;
  globalSnd = savedSnd;
  EXPECT_EQ(own, 3);
  EXPECT_EQ(chosen, 107);
  // A request for 12 charged hints yields only 9, and a level with no background of its own gets
  // background_1.
  auto capped = one("hints = 12, 15");
  EXPECT_EQ(Charged(*capped), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(std::make_pair(capped->hints.back()->x, capped->hints.back()->y), std::make_pair(996.0f, 570.0f));
  EXPECT_EQ(capped->backgroundUrl, "gfx/backgrounds/background_1.jpg");
  // The second correction moves the centre across, the first down.
  auto moved = one("modXY = 10, 30");
  // Shifts of 10 down and 30 across give (450, 394), so the unmoved centre here is (420, 384).
  EXPECT_EQ(std::make_pair(moved->centerX, moved->centerY), std::make_pair(450.0f, 394.0f));

  auto cells = LoadText(LevelText({"scale = 1", "dims = 1, 3", "tryb = 1"}, {"row0 = \"7|1|0\", \"0|1|1\", \"7\""}));
  std::vector<int> read;
  // Three values per cell. A first field of 7 makes a picture cell (td set) and 0 makes none. The
  // second and third fields set odkryte and zepsute, and a cell with only its first field reads 0
  // for both.
  for (const auto& cell : cells->atiles.all()) read.insert(read.end(), {cell->td != nullptr, cell->odkryte, cell->zepsute});
  EXPECT_EQ(read, (std::vector<int>{1, 1, 0, 0, 1, 1, 1, 0, 0}));
}

TEST_F(LevelFile, ChargedHintsSurviveAsACountAndThreeFlags) {
  struct Case {
    std::vector<int> charged;
    const char* flags;  // h1 h2 h3 as written
    std::vector<int> back;
  } cases[] = {{{2, 5}, "010", {1, 2}}, {{1, 3}, "101", {1, 3}}};
  for (const Case& k : cases) {
    auto level = Load(kLevels + "picross.lvl");
    int n = 1;
    // A hint whose 1-based position is listed gets t 0; every other hint gets t 1.
    for (const auto& hint : level->hints) hint->t = std::count(k.charged.begin(), k.charged.end(), n++) ? 0 : 1;
    SaveLevel(level, dir_ / "h.lvl");
    auto file = loadRCMFile(dir_ / "h.lvl");
    std::string flags;
    // Each flag is the last character of the string stored under h1, h2 or h3.
    for (int i = 1; i <= 3; ++i) flags += file->getString("level::data::h" + std::to_string(i), 0).back();
    EXPECT_EQ(flags, k.flags);
    // The hints line is saved as 2 and 6 whichever positions were charged. On reload, charged
    // hints 2 and 5 come back as 1 and 2, while 1 and 3 keep their places.
    EXPECT_EQ(file->getFloat("level::data::hints", 0), 2);
    EXPECT_EQ(file->getFloat("level::data::hints", 1), 6);
    EXPECT_EQ(Charged(*Load(dir_ / "h.lvl")), k.back);
  }
}

TEST_F(LevelFile, FillBoardIsCentredForBothColumnParities) {
  for (int cols : {4, 5}) {
    std::string tiles = "row0 = ";
    for (int c = 0; c < cols; ++c) tiles += std::string(c ? ", " : "") + "\"0 0 0||||\"";
    const std::string position = "position = " + std::to_string(cols * 40) + ", 40";
    auto level = LoadText(LevelText({"scale = 1", "dims = 1, " + std::to_string(cols), position}, {tiles}));
    // With 4 columns the centre is 420 and the first cell 420 - 80 + 20 = 360; with 5 columns the
    // centre is 440 but the first cell is at 340.
    EXPECT_EQ(level->centerX, cols == 5 ? 440 : 420) << cols;
    EXPECT_EQ(level->tile.get(0, 0)->x, 420 - cols * 40 / 2 + 20) << cols;
    EXPECT_EQ(level->x, level->width);
  }
}

TEST_F(LevelFile, MalformedFilesAreReportedAndNeverPlayed) {
  struct Case {
    const char* what;
    std::string text;  // "" for a missing file
    // hasCells is 1 only for a level that can be played, and the reported strings are matched in
    // order against the warnings.
    int hasCells;
    std::vector<std::string> reported;
  } cases[] = {
      {"missing file", "", 0, {"cannot be read"}},
      {"not a level", "other {\n\tx = 1\n}\n", 0, {"cannot be read"}},
      {"ruleset 2", LevelText({"scale = 1", "dims = 1, 1", "tryb = 2"}), 0, {"tryb) 2"}},
      {"no dims", LevelText({"scale = 1"}), 0, {"dims 0 x 0"}},
      {"too wide", LevelText({"scale = 1", "dims = 1, 101"}), 0, {"dims 1 x 101"}},
      {"too tall", LevelText({"scale = 1", "dims = 101, 1"}), 0, {"dims 101 x 1"}},
      {"rows without columns", LevelText({"scale = 1", "dims = 3, 0"}), 0, {"dims 3 x 0"}},
      {"columns without rows", LevelText({"scale = 1", "dims = 0, 3"}), 0, {"dims 0 x 3"}},
      {"the widest board", FillText(1, 100), 1, {}},
      {"the tallest board", FillText(100, 1), 1, {}},
      {"cell size -1", LevelText({"scale = 1", "dims = 1, 1", "size = -1"}), 0, {"cell size -1"}},
      {"cell size 4", LevelText({"scale = 1", "dims = 1, 1", "size = 4"}, {"row0 = \"0 0 0||||\""}), 1, {}},
      {"cell size 5", LevelText({"scale = 1", "dims = 1, 1", "size = 5"}), 0, {"cell size 5"}},
      {"no scale", LevelText({"dims = 1, 1"}, {"row0 = \"0 0 0||||\""}), 1, {"scale"}},
      {"negative scale", LevelText({"scale = -2", "dims = 1, 1"}, {"row0 = \"0 0 0||||\""}), 1, {"scale"}},
      {"short row and empty cell",
       LevelText({"scale = 1", "dims = 1, 3", "tryb = 1"}, {"row0 = \"\", \"7\""}),
       1,
       {"row 0, column 0", "row 0, column 2"}},
      {"short first field", LevelText({"scale = 1", "dims = 1, 1"}, {"row0 = \"2 1|4\""}), 1, {"row 0, column 0"}},
  };
  // Sides of 1 to 100 load, while 101 or a zero side is refused. Cell size 4 loads, while -1 and 5
  // are refused. A missing or negative scale only warns.
  for (const Case& k : cases) {
    std::vector<std::string> lines;
    // absent.lvl is never written, so an empty text loads a missing file.
    auto level = k.text.empty() ? Load(dir_ / "absent.lvl", &lines) : LoadText(k.text, &lines);
    // Even a refused file yields a level, with a positive scale.
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->hasCells(), k.hasCells) << k.what;
    EXPECT_GT(level->scale, 0) << k.what;
    std::vector<std::string> warnings;
    for (const auto& line : lines)
      if (line.rfind("Level file", 0) == 0) warnings.push_back(line);
    ASSERT_EQ(warnings.size(), k.reported.size()) << k.what;
    for (size_t i = 0; i < warnings.size(); ++i) {
      EXPECT_NE(warnings[i].find(k.reported[i]), std::string::npos) << k.what << ": " << warnings[i];
      EXPECT_NE(warnings[i].find(".lvl"), std::string::npos) << k.what << ": " << warnings[i];
    }
  }
  // The cells that were not there are untouched and empty.
  auto level = LoadText(LevelText({"scale = 1", "dims = 1, 3", "tryb = 1"}, {"row0 = \"\", \"7\""}));
  // A Picross cell that was empty or absent in the file reads back as "0|0|0".
  EXPECT_EQ(level->atiles.get(0, 0)->getMyString(), "0|0|0");
  EXPECT_EQ(level->atiles.get(0, 2)->getMyString(), "0|0|0");
  auto fill = LoadText(LevelText({"scale = 1", "dims = 1, 1"}, {"row0 = \"2 1|4\""}));
  // The short first field is padded with 0 to three numbers, and the missing fields are written
  // empty.
  EXPECT_EQ(fill->tile.get(0, 0)->getMyString(), "2 1 0|4|||");
}

TEST_F(LevelFile, BackgroundNumberComesFromTheSecondPieceOfItsName) {
  // The piece after the underscore gives the number: 7 gives 7, A gives 10, and x or a name
  // without that piece gives 0.
  const std::pair<const char*, int> cases[] = {{"gfx/backgrounds/background_A.jpg", 10},
                                               {"gfx/backgrounds/background_7.jpg", 7},
                                               {"gfx/backgrounds/background_x.jpg", 0},
                                               {"gfx/backgrounds/plain.jpg", 0}};
  for (const auto& [url, n] : cases) {
    TLevel level;
    level.backgroundUrl = url;
    // StdoutLines keeps anything the lookup prints out of the test output.
    StdoutLines([&] { EXPECT_EQ(level.GetBackGroundNr(), n) << url; });
  }
}

}  // namespace
}  // namespace sorvanta
