#pragma once
// Whether a board in progress is one the game's play can make of its level.
namespace sorvanta {

class TLevel;

// Whether level is a board the game's play makes of own, the board its
// level starts as (none where no level the game knows stands: then only
// what play gives any board is judged). The same puzzle: ruleset, size,
// scale, placement, background, mistakes allowed, hint icons, the Picross
// picture, the Fill clues and solution, a Fill cell painted or crossed
// only in a colour of the board. Play only adds: a cell fails only as it
// is acted on, each cell acted on rightly scores 10 at most (points come
// in tens), each failed one is one mistake at most, and time never goes
// back.
bool LevelPlayedFrom(const TLevel& level, const TLevel* own);
// Whether level is a board play makes of some level, of another puzzle than
// own: its level as an earlier build made it.
bool LevelOfAnotherMake(const TLevel& level, const TLevel& own);

}  // namespace sorvanta
