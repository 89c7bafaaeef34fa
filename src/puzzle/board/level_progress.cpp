// Whether a board in progress is one the game's play can make of its level.
#include "puzzle/board/level_progress.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "puzzle/board/atile.h"
#include "puzzle/board/color.h"
#include "puzzle/board/level.h"
#include "puzzle/board/tile.h"
#include "puzzle/board/tile_data.h"

namespace sorvanta {

namespace {

int idOf(const std::shared_ptr<TColor>& color) { return color ? color->id : -1; }
int idOf(const std::shared_ptr<TTileData>& piece) { return piece ? piece->id : 0; }

// Play changes none of these: the scale only while a won board zooms, and
// a save writes the one read; a position stored (a Fill board's extent) is
// kept. The music is not among them: a level without its own track draws
// one of its background's.
bool samePuzzle(const TLevel& level, const TLevel& own) {
  const bool ownPosition = own.myX != 0 || own.myY != 0;
  return level.tryb == own.tryb && level.rows == own.rows && level.cols == own.cols && level.size == own.size &&
         level.modAX == own.modAX && level.modAY == own.modAY && level.scale == own.scale &&
         (!ownPosition || (level.myX == own.myX && level.myY == own.myY)) &&
         level.backgroundUrl == own.backgroundUrl && level.maxMistakes == own.maxMistakes &&
         level.maxHintsCount == own.maxHintsCount;
}

// Whether the cells hold the same puzzle: the Picross picture, the Fill
// clues and solution.
bool sameCells(const TLevel& level, const TLevel& own) {
  if (level.tryb == kRulesetPicross) {
    for (int r = 0; r < level.atiles.rows(); ++r)
      for (int c = 0; c < level.atiles.cols(); ++c) {
        const auto cell = level.atiles.get(r, c), start = own.atiles.get(r, c);
        if (cell && (!start || idOf(cell->td) != idOf(start->td))) return false;
      }
    return true;
  }
  for (int r = 0; r < level.tile.rows(); ++r)
    for (int c = 0; c < level.tile.cols(); ++c) {
      const auto cell = level.tile.get(r, c), start = own.tile.get(r, c);
      if (cell && (!start || cell->count != start->count || cell->showCount != start->showCount ||
                   cell->isResolved != start->isResolved || idOf(cell->number) != idOf(start->number) ||
                   idOf(cell->color) != idOf(start->color)))
        return false;
    }
  return true;
}

// Cells acted on, rightly and wrongly; false when a cell is none play gives.
bool picrossCells(const TLevel& level, std::int64_t& right, std::int64_t& failed) {
  for (int r = 0; r < level.atiles.rows(); ++r)
    for (int c = 0; c < level.atiles.cols(); ++c) {
      const auto cell = level.atiles.get(r, c);
      if (!cell) continue;
      if (cell->zepsute != 0 && cell->odkryte == 0) return false;
      if (cell->odkryte != 0) ++(cell->zepsute != 0 ? failed : right);
    }
  return true;
}

bool fillCells(const TLevel& level) {
  const auto inPalette = [&level](const std::shared_ptr<TColor>& color) {
    return std::any_of(level.availableColors.begin(), level.availableColors.end(),
                       [&color](const auto& known) { return idOf(known) == idOf(color); });
  };
  for (int r = 0; r < level.tile.rows(); ++r)
    for (int c = 0; c < level.tile.cols(); ++c) {
      const auto cell = level.tile.get(r, c);
      if (cell && ((cell->putColor && !inPalette(cell->putColor)) ||
                   !std::all_of(cell->xList.begin(), cell->xList.end(), inPalette)))
        return false;
    }
  return true;
}

bool samePuzzleAndCells(const TLevel& level, const TLevel& own) {
  return samePuzzle(level, own) && sameCells(level, own);
}

}  // namespace

bool LevelPlayedFrom(const TLevel& level, const TLevel* own) {
  if (own && !samePuzzleAndCells(level, *own)) return false;
  std::int64_t right = 0, failed = 0;
  if (level.tryb == kRulesetPicross ? !picrossCells(level, right, failed) : !fillCells(level)) return false;
  // A fresh board of a level the game does not know scores nothing yet.
  const std::int64_t scored = std::int64_t{level.score} - (own ? own->score : 0);
  const std::int64_t made = std::int64_t{level.mistakes} - (own ? own->mistakes : 0);
  return scored >= 0 && scored % 10 == 0 && scored <= 10 * right && made >= 0 && made <= failed &&
         level.time >= (own ? own->time : 0);
}

bool LevelOfAnotherMake(const TLevel& level, const TLevel& own) {
  return !samePuzzleAndCells(level, own) && LevelPlayedFrom(level, nullptr);
}

}  // namespace sorvanta
