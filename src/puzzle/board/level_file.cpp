// Writing and reading level files.
#include "puzzle/board/level_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <vector>

#include "formats/rcm_file.h"
#include "formats/text_utils.h"
#include "platform/strings.h"
#include "platform/system.h"
#include "puzzle/board/atile.h"
#include "puzzle/board/hint.h"
#include "puzzle/board/level.h"
#include "puzzle/board/level_parts.h"
#include "puzzle/board/ruleset.h"
#include "puzzle/board/tile.h"
#include "puzzle/board/tile_data.h"
#include "sound/global_snd.h"

namespace sorvanta {

namespace {

// Caps the hint counts read and the number of h keys read.
constexpr int kMaxHints = 9;
// Rows or columns outside 1..kMaxSide leave the level with no cells.
constexpr int kMaxSide = 100;
const char* const kDefaultBackground = "gfx/backgrounds/background_1.jpg";

// getFloat is called with a fallback of 0, which FloatToInt converts.
int readInt(const TRCMFile& file, const std::string& key, int index = 0) {
  return FloatToInt(file.getFloat(key, index, 0));
}

// Each row of cells is one key, with the cell of column c at index c. For example, row 3 is
// "level::tiles::row3".
std::string rowKey(int r) { return "level::tiles::row" + std::to_string(r); }

void warnCell(const TRCMFile& file, int r, int c, const std::string& what) {
  Print("Level file " + file._path + ": row " + std::to_string(r) + ", column " + std::to_string(c) + ": " + what);
}

// The pieces of one cell string; none (with a warning) when it is empty or
// missing, so the cell stays untouched and empty.
std::vector<std::string> cellPieces(const TRCMFile& file, int r, int c) {
  std::vector<std::string> pieces = rozbijTekst(file.getString(rowKey(r), c), "|", "", "");
  if (pieces.empty()) warnCell(file, r, c, "empty or missing cell string, read as an untouched empty cell");
  return pieces;
}

// The words of a cell string's "|" fields, empty fields kept.
std::vector<std::vector<std::string>> cellWords(const std::string& cell) {
  // For example, "1 2 3||x" gives [[1, 2, 3], [], [x]].
  std::vector<std::vector<std::string>> fields;
  std::size_t from = 0;
  for (;;) {
    const std::size_t bar = cell.find('|', from);
    // At the last field bar is npos, and npos as a length takes the rest of the string.
    std::istringstream field(cell.substr(from, bar == std::string::npos ? bar : bar - from));
    fields.emplace_back(std::istream_iterator<std::string>(field), std::istream_iterator<std::string>());
    if (bar == std::string::npos) return fields;
    from = bar + 1;
  }
}

// Words match when their text is equal, or when both parse wholly as the same number. So "2" and
// "2.000" match, while "2x" and "2" do not.
bool sameWord(const std::string& a, const std::string& b) {
  if (a == b) return true;
  char* endA = nullptr;
  char* endB = nullptr;
  const double x = std::strtod(a.c_str(), &endA), y = std::strtod(b.c_str(), &endB);
  return !a.empty() && !b.empty() && *endA == 0 && *endB == 0 && x == y;
}

// Same number of fields, each with the same number of words, matched word by word with sameWord.
bool sameCell(const std::string& a, const std::string& b) {
  const auto x = cellWords(a), y = cellWords(b);
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i)
    if (!std::equal(x[i].begin(), x[i].end(), y[i].begin(), y[i].end(), sameWord)) return false;
  return true;
}

// A value of the level's data that the reader derives from others.
bool derived(const std::string& key) {
  // These keys are checked only for presence and length by LevelReadsWhole.
  for (const char* name : {"position", "actMusicN", "h1", "h2", "h3"})
    if (key == name) return true;
  return false;
}

}  // namespace

// True when writing the level back gives the file it was read from. The level is saved into a
// fresh file, and its data and tiles groups are compared with the file's. A failed split, a broken
// file or a level without cells fails at once.
bool LevelReadsWhole(TLevel& level, const TRCMFile& file) {
  if (!SplitLevelParts(file, level) || file.broken || !level.hasCells()) return false;
  TRCMFile back;
  // Saving recounts the charged hints; reading alone changes nothing.
  const int charged = level.hintsCount;
  level._SAVE_Standard(back);
  level.hintsCount = charged;
  level._SAVE_Tiles(back);
  const auto data = file.getGroup({"level", "data", ""}), tiles = file.getGroup({"level", "tiles", ""});
  const auto dataBack = back.getGroup({"level", "data", ""}), tilesBack = back.getGroup({"level", "tiles", ""});
  if (!data || !tiles || !dataBack || !tilesBack) return false;
  // Values of the data the reader derives from others (the hint flags, the
  // position, the music) may be written back otherwise: there, they count;
  // every other value is written back as it was read.
  for (const auto& entry : dataBack->_listaWpisow) {
    const auto read = data->getEntry(entry->_id);
    // For a derived key, the read value only needs at least as many items as the written one. For
    // any other key, the four-iterator std::equal also demands equal lengths.
    if (!read || read->_value.size() < entry->_value.size()) return false;
    if (!derived(entry->_id) &&
        !std::equal(read->_value.begin(), read->_value.end(), entry->_value.begin(), entry->_value.end(), sameWord))
      return false;
  }
  for (const auto& entry : tilesBack->_listaWpisow) {
    const auto read = tiles->getEntry(entry->_id);
    if (!read || !std::equal(read->_value.begin(), read->_value.end(), entry->_value.begin(), entry->_value.end(),
                             sameCell))
      return false;
  }
  // A row the board does not reach was not read: its marks would go.
  const auto unknown = [&level](const std::shared_ptr<TRCMEntry>& entry) {
    return std::any_of(level.unknownParts.begin(), level.unknownParts.end(),
                       [&entry](const TLevelPart& part) { return part.entry == entry; });
  };
  // Every tile row of the file must either be a kept unknown part or a row the save writes.
  for (const auto& entry : tiles->_listaWpisow)
    if (!unknown(entry) && !tilesBack->getEntry(entry->_id)) return false;
  return true;
}

void SaveLevel(const std::shared_ptr<TLevel>& level, const std::string& path) {
  if (level) level->_Save(path);
}

// Returns a level even when the file failed; callers check hasCells. It is made by make_shared
// before _Load, because the cells take weak_from_this, which would be empty otherwise.
std::shared_ptr<TLevel> LoadLevel(const std::string& path) {
  Print("Loading level: " + path);
  auto level = std::make_shared<TLevel>();
  level->_Load(path);
  return level;
}

std::shared_ptr<TLevel> LoadLevel(const TRCMFile& file, const std::string& path) {
  Print("Loading level: " + path);
  auto level = std::make_shared<TLevel>();
  level->_Load(file, path);
  return level;
}

int TLevel::_Save(const std::string& path) {
  auto file = createRCMFile();
  _SAVE_Standard(*file);
  _SAVE_Tiles(*file);
  file->save(path);
  return 0;
}

int TLevel::_SAVE_Standard(TRCMFile& file) {
  // restScale when positive, so a zoom applied after loading is not saved.
  file.setFloat("level::data::scale", restScale > 0.0f ? restScale : scale, 0);
  file.setFloat("level::data::size", static_cast<float>(size), 0);
  // The stored position when either part of it is non-zero, else x and y.
  const bool stored = myX != 0 || myY != 0;
  file.setFloat("level::data::position", stored ? static_cast<float>(myX) : x, 0);
  file.setFloat("level::data::position", stored ? static_cast<float>(myY) : y, 1);
  file.setFloat("level::data::score", static_cast<float>(score), 0);
  file.setFloat("level::data::time", static_cast<float>(time), 0);
  file.setFloat("level::data::mistakes", static_cast<float>(mistakes), 0);
  file.setFloat("level::data::maxMistakes", static_cast<float>(maxMistakes), 0);
  file.setString("level::data::background", backgroundUrl, 0);
  file.setFloat("level::data::actMusicN", static_cast<float>(actMusicN), 0);
  file.setFloat("level::data::dims", static_cast<float>(rows), 0);
  file.setFloat("level::data::dims", static_cast<float>(cols), 1);
  // The flags of the first three hints are 1 when their t is 0, and hintsCount becomes the number
  // of such hints. For example, t values 0, 1, 0 give h1 1, h2 0, h3 1 and a count of 2. Null
  // hints still take a number.
  int flags[3] = {0, 0, 0};
  hintsCount = 0;
  int number = 1;
  for (const auto& hint : hints) {
    if (hint && hint->t == 0) {
      ++hintsCount;
      if (number <= 3) flags[number - 1] = 1;
    }
    ++number;
  }
  for (int i = 0; i < 3; ++i)
    file.setFloat("level::data::h" + std::to_string(i + 1), static_cast<float>(flags[i]), 0);
  // Index 0 holds the charged hints and index 1 the hint icons, as _LOAD_Standard reads them.
  file.setFloat("level::data::hints", static_cast<float>(hintsCount), 0);
  file.setFloat("level::data::hints", static_cast<float>(maxHintsCount), 1);
  file.setFloat("level::data::tryb", static_cast<float>(tryb), 0);
  file.setFloat("level::data::modXY", modAX, 0);
  file.setFloat("level::data::modXY", modAY, 1);
  return 0;
}

int TLevel::_SAVE_Tiles(TRCMFile& file) const {
  // Only the grid of the level's ruleset is written; a null cell leaves its index unset.
  if (tryb == kRulesetFill) {
    for (int r = 0; r < tile.rows(); ++r)
      for (int c = 0; c < tile.cols(); ++c)
        if (auto cell = tile.get(r, c)) file.setString(rowKey(r), cell->getMyString(), c);
  } else if (tryb == kRulesetPicross) {
    for (int r = 0; r < atiles.rows(); ++r)
      for (int c = 0; c < atiles.cols(); ++c)
        if (auto cell = atiles.get(r, c)) file.setString(rowKey(r), cell->getMyString(), c);
  }
  return 0;
}

int TLevel::_LOAD_Standard(const TRCMFile& file) {
  scale = file.getFloat("level::data::scale", 0, 0);
  x = file.getFloat("level::data::position", 0, 0);
  y = file.getFloat("level::data::position", 1, 0);
  actMusicN = readInt(file, "level::data::actMusicN");
  // Truncated copies of the position, which _SAVE_Standard prefers when non-zero.
  myX = FloatToInt(x);
  myY = FloatToInt(y);
  score = readInt(file, "level::data::score");
  time = readInt(file, "level::data::time");
  backgroundUrl = file.getString("level::data::background", 0);
  if (backgroundUrl.empty()) backgroundUrl = kDefaultBackground;
  rows = readInt(file, "level::data::dims", 0);
  cols = readInt(file, "level::data::dims", 1);
  mistakes = readInt(file, "level::data::mistakes");
  // A missing or zero value keeps the default of 5.
  if (const int allowed = readInt(file, "level::data::maxMistakes"); allowed != 0) maxMistakes = allowed;
  maxHintsCount = std::min(readInt(file, "level::data::hints", 1), kMaxHints);
  hintsCount = std::min(readInt(file, "level::data::hints", 0), kMaxHints);
  size = readInt(file, "level::data::size");
  tryb = readInt(file, "level::data::tryb");
  int h[kMaxHints];
  for (int i = 0; i < kMaxHints; ++i) h[i] = readInt(file, "level::data::h" + std::to_string(i + 1));
  // When flags h1..h3 count fewer hints than hintsCount, the flags are rebuilt with the first
  // hintsCount set. For example, a count of 4 with flags 1, 0, 0 gives 1, 1, 1, 1, 0 and so on.
  // The sum is taken in 64 bits so three large values cannot overflow.
  if (std::int64_t{h[0]} + h[1] + h[2] < hintsCount) {
    for (int i = 0; i < kMaxHints; ++i) h[i] = i < hintsCount ? 1 : 0;
  }
  modAX = file.getFloat("level::data::modXY", 0, 0);
  modAY = file.getFloat("level::data::modXY", 1, 0);
  // Crossed: modAY moves centerX and modAX moves centerY.
  centerX += modAY;
  centerY += modAX;
  hints = initHints(h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7], h[8]);
  return 0;
}

int TLevel::_LOAD_Tiles(const TRCMFile& file) {
  // Every cell is made, even one whose string is missing, and knows its level only through a weak
  // pointer.
  tile.reset(rows, cols);
  tryb = kRulesetFill;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      auto cell = std::make_shared<TTile>();
      cell->_level = weak_from_this();
      cell->r = r;
      cell->c = c;
      tile.set(r, c, cell);
      const std::vector<std::string> p = cellPieces(file, r, c);
      if (p.empty()) continue;
      if (rozbijTekst(p[0], " ", "", "").size() < 3)
        warnCell(file, r, c, "fewer than three numbers in the first field, the missing ones read as 0");
      // Fields past the end of the string read as empty.
      const auto piece = [&](size_t i) { return i < p.size() ? p[i] : std::string(); };
      cell->putDataFromString(piece(0), piece(1), piece(2), piece(3), piece(4));
    }
  }
  return 0;
}

int TLevel::_LOAD_Tiles2(const TRCMFile& file) {
  atiles.reset(rows, cols);
  tryb = kRulesetPicross;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      auto cell = std::make_shared<TATile>();
      cell->r = r;
      cell->c = c;
      cell->_level = weak_from_this();
      atiles.set(r, c, cell);
      const std::vector<std::string> p = cellPieces(file, r, c);
      if (p.empty()) continue;
      // The second and third pieces, when present, set odkryte and zepsute; absent ones keep the
      // cell's own values.
      cell->td = getTileDataById(TextToInt(p[0]));
      if (p.size() >= 2) cell->odkryte = TextToInt(p[1]);
      if (p.size() >= 3) cell->zepsute = TextToInt(p[2]);
    }
  }
  return 0;
}

int TLevel::_Load(const std::string& path) { return _Load(*loadRCMFile(path), path); }

int TLevel::_Load(const TRCMFile& file, const std::string& path) {
  // A file counts as readable only when it has the level's scale.
  const bool readable = file.getGroup({"level", "data", "scale"}) != nullptr;
  if (!readable) Print("Level file cannot be read or holds no level: " + path + "; the level has no cells");
  // Read even from an unreadable file, so every field takes the fallback of its missing key.
  _LOAD_Standard(file);

  // The negated test also catches a NaN, and isfinite catches an infinity.
  if (!(scale > 0.0f) || !std::isfinite(scale)) {
    // A board drawn at scale 0 is invisible.
    if (readable) Print("Level file " + path + ": scale missing or not positive, 1 is used");
    scale = 1.0f;
  }
  // Kept for saving, so later changes to scale are not written.
  restScale = scale;
  bool shapeOk = readable;
  if (readable && !IsRuleset(tryb)) {
    Print("Level file " + path + ": ruleset (tryb) " + std::to_string(tryb) + " is neither 0 nor 1; the level has no cells");
    shapeOk = false;
  }
  if (readable && (rows < 1 || rows > kMaxSide || cols < 1 || cols > kMaxSide)) {
    Print("Level file " + path + ": dims " + std::to_string(rows) + " x " + std::to_string(cols) +
          " outside 1.." + std::to_string(kMaxSide) + "; the level has no cells");
    shapeOk = false;
  }
  if (readable && (size < 0 || size > 4)) {
    Print("Level file " + path + ": cell size " + std::to_string(size) + " outside 0..4; the level has no cells");
    shapeOk = false;
  }
  // With no cells, rows and cols become 0, and size is brought back into 0..4.
  if (!shapeOk) {
    rows = cols = 0;
    if (size < 0 || size > 4) size = 0;
  }

  if (shapeOk && tryb == kRulesetFill) {
    _LOAD_Tiles(file);
    COUNT_0Tiles();
    COUNT_Colors();
    COUNT_Dims();
    // An odd column count moves the centre by half a cell. For example, 7 columns with tileW 40
    // add 20.
    if (cols % 2 == 1) centerX += tileW / 2;
    COUNT_Position();
  } else if (shapeOk && tryb == kRulesetPicross) {
    _LOAD_Tiles2(file);
    COUNT_Numbers();
    COUNT_Dims();
    COUNT_Position_Mesalor();
    COUNT_Numbers();
  }
  // A music number of 0 is chosen from the background, when the sound system exists.
  if (actMusicN == 0 && globalSnd) actMusicN = globalSnd->GetMusicNumberForBackground(GetBackGroundNr());
  // From here x and y hold the board extent; the stored position stays in myX and myY.
  x = width;
  y = height;
  return 0;
}

}  // namespace sorvanta
