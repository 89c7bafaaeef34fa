#pragma once
// The keys and groups of a level file that are no value of the level, as a
// later build may write: found when the file is judged, and written back
// where they stood when the board is saved.
namespace sorvanta {

class TLevel;
class TRCMFile;

// Puts the parts of file that are no value of the level, wherever they
// stand (the file's top included), into level.unknownParts. False when a
// value of the level stands twice (a lookup takes the first, a save would
// lose the other), or is one the reader takes and no save writes (the hint
// flags past the third).
bool SplitLevelParts(const TRCMFile& file, TLevel& level);

// Puts level's unknown parts back into file, a level's as a save writes it,
// where they stood.
void WriteUnknownLevelParts(const TLevel& level, TRCMFile& file);

}  // namespace sorvanta
