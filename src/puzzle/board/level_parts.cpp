// The parts of a level file that are no value of the level.
#include "puzzle/board/level_parts.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <utility>

#include "formats/rcm_file.h"
#include "platform/strings.h"
#include "puzzle/board/level.h"

namespace sorvanta {

namespace {

// The level's values, as a save writes them (upper-cased, as lookups
// compare names).
constexpr const char* kDataKeys[] = {"SCALE", "SIZE", "POSITION", "SCORE", "TIME", "MISTAKES", "MAXMISTAKES",
                                     "BACKGROUND", "ACTMUSICN", "DIMS", "H1", "H2", "H3", "HINTS", "TRYB", "MODXY"};

// A hint flag the reader takes and no save writes.
bool laterFlag(const std::string& name) {
  return name.size() == 2 && name[0] == 'H' && name[1] >= '4' && name[1] <= '9';
}

// "ROW" and a row number as a save writes it: decimal, no leading zero.
bool rowKey(const std::string& name) {
  const std::string digits = name.size() > 3 && name.compare(0, 3, "ROW") == 0 ? name.substr(3) : "";
  return !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos &&
         (digits == "0" || digits[0] != '0');
}

// Whether the group at where (its upper-cased path) holds a part of that name
// of the level's: the level, its values, its cell rows, the campaign's stamp.
bool known(const std::string& where, const std::string& name, bool group) {
  if (where.empty()) return group && name == "LEVEL";
  if (where == "LEVEL") return group && (name == "DATA" || name == "TILES" || name == "CAMPAIGN");
  if (group) return false;
  if (where == "LEVEL::DATA")
    return laterFlag(name) || std::find(std::begin(kDataKeys), std::end(kDataKeys), name) != std::end(kDataKeys);
  if (where == "LEVEL::TILES") return rowKey(name);
  return where == "LEVEL::CAMPAIGN" && (name == "STAGE" || name == "LEVEL");
}

bool split(const TRCMGroup& group, const std::vector<std::string>& at, TLevel& level) {
  std::string where;
  for (const std::string& piece : at) where += (where.empty() ? "" : "::") + Upper(piece);
  bool whole = true;
  std::set<std::pair<bool, std::string>> seen;
  for (std::size_t k = 0; k < group._listaWpisow.size(); ++k) {
    const auto& entry = group._listaWpisow[k];
    const std::string name = Upper(entry->_id);
    if (!known(where, name, false))
      level.unknownParts.push_back({at, entry, nullptr, k});
    else if (!seen.emplace(false, name).second || laterFlag(name))
      whole = false;
  }
  for (std::size_t k = 0; k < group._listaGrup.size(); ++k) {
    const auto& sub = group._listaGrup[k];
    const std::string name = Upper(sub->_id);
    if (!known(where, name, true)) {
      level.unknownParts.push_back({at, nullptr, sub, k});
      continue;
    }
    std::vector<std::string> inside = at;
    inside.push_back(sub->_id);
    whole = split(*sub, inside, level) && seen.emplace(true, name).second && whole;
  }
  return whole;
}

}  // namespace

bool SplitLevelParts(const TRCMFile& file, TLevel& level) {
  level.unknownParts.clear();
  return split(*file._grupa, {}, level);
}

void WriteUnknownLevelParts(const TLevel& level, TRCMFile& file) {
  for (const TLevelPart& part : level.unknownParts) {
    std::vector<std::string> at = part.at;
    at.emplace_back();  // the group is named by all pieces but the last
    // Each at its place when the level's own parts stand as a save writes them.
    if (const auto group = file.getGroup(at)) group->putBack(part.entry, part.group, part.place);
  }
}

}  // namespace sorvanta
