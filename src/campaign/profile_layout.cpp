// A player's file against her fields: what of it is damage, and what is no
// field of hers, kept to be written back.
#include "campaign/profile_layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <functional>
#include <map>

#include "campaign/profile.h"
#include "formats/rcm_file.h"
#include "platform/strings.h"

namespace sorvanta {

namespace {

enum class Kind { kNumber, kString };

struct DataField {
  const char* key;  // upper-cased, as lookups compare keys
  Kind kind;
};
constexpr DataField kDataFields[] = {
    {"NAME", Kind::kString},          {"TRYB", Kind::kNumber},           {"GAMETYPE", Kind::kString},
    {"ACTLEVELID_PICROSS", Kind::kNumber}, {"ACTSTAGEID_PICROSS", Kind::kNumber},
    {"ACTLEVELID_FILL", Kind::kNumber},    {"ACTSTAGEID_FILL", Kind::kNumber},
    {"TRYBPICROSSEND", Kind::kNumber},     {"TRYBFILLEND", Kind::kNumber},
    {"SCREENPICROSS", Kind::kString},      {"SCREENFILL", Kind::kString},
    {"TOOL", Kind::kNumber},
};

// The player's data field of that name, or none.
const DataField* dataField(const std::string& name) {
  for (const DataField& field : kDataFields)
    if (name == field.key) return &field;
  return nullptr;
}

// A stage record's own numbers; level records follow them.
constexpr const char* kStageFields[] = {"ID", "PLAYED", "UNLOCKED", "LEVELS", "UNLOCKSHOW", "STORYREAD"};

// A number of an integer field as the game reads it (as a float, truncated):
// a whole number, integral, within int's range.
bool integerValue(const std::string& text) {
  if (!IsNumberText(text)) return false;
  const float value = static_cast<float>(TextToFloat(text));
  return std::trunc(value) == value && value >= -2147483648.0f && value < 2147483648.0f;
}

// Whether an entry holds what a save writes of a field of that kind: one
// quoted text, or that many integers.
bool holdsKind(const TRCMEntry* entry, Kind kind, size_t values = 1) {
  if (!entry || entry->_value.size() != values) return false;
  if (kind == Kind::kString) return entry->_type == RCM_string_;
  return entry->_type == RCM_number_ && std::all_of(entry->_value.begin(), entry->_value.end(), integerValue);
}

// n for the name prefix + n, as a save numbers records (decimal from 1, no
// leading zero); 0 for any other name; past any count for a longer number.
long long recordNumber(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  const std::string digits = name.substr(prefix.size());
  if (digits[0] == '0' || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return digits.size() > 9 ? LLONG_MAX : std::stoll(digits);
}

class Judge {
 public:
  explicit Judge(TProfile& player) : player_(player) { player_.unknownParts.clear(); }
  bool whole = true;

  void readFile(const TRCMFile& file) {
    const Parts top = split(*file._grupa, {}, [](const std::string& name, bool group) {
      return group && name == "PROFILE";
    });
    const TRCMGroup* profile = found(top.groups, "PROFILE");
    if (!profile) return;  // no name: no player, told as such
    const Parts parts = split(*profile, {"profile"}, [](const std::string& name, bool group) {
      return group && (name == "DATA" || name == "STAGESPICROSS" || name == "STAGESFILL" || name == "TUTORIAL");
    });
    const TRCMGroup* data = found(parts.groups, "DATA");
    const TRCMGroup* picross = found(parts.groups, "STAGESPICROSS");
    const TRCMGroup* fill = found(parts.groups, "STAGESFILL");
    const TRCMGroup* tutorial = found(parts.groups, "TUTORIAL");
    // A group garbled away would hide her records in a group of no field.
    if (!data || !picross || !fill || !tutorial) {
      whole = false;
      return;
    }
    readData(*data);
    readStages(*picross, "stagesPicross", &TProfile::stagesPicross);
    readStages(*fill, "stagesFill", &TProfile::stagesFill);
    readTutorial(*tutorial);
  }

 private:
  struct Parts {
    std::map<std::string, const TRCMEntry*> entries;  // by upper-cased name
    std::map<std::string, const TRCMGroup*> groups;
  };
  using Known = std::function<bool(const std::string& upperName, bool group)>;

  // The group's parts that known takes, each name once (lookups take the
  // first, a save would lose the other); the rest are kept, at the group's
  // path or with its stage record.
  Parts split(const TRCMGroup& group, std::vector<std::string> at, const Known& known,
              TProfileStages TProfile::*stages = nullptr, const std::shared_ptr<TProfileStage>& stage = nullptr) {
    Parts parts;
    for (size_t k = 0; k < group._listaWpisow.size(); ++k) {
      const auto& entry = group._listaWpisow[k];
      const std::string name = Upper(entry->_id);
      if (!known(name, false))
        player_.unknownParts.push_back({at, stages, stage, entry, nullptr, k});
      else if (!parts.entries.emplace(name, entry.get()).second)
        whole = false;
    }
    for (size_t k = 0; k < group._listaGrup.size(); ++k) {
      const auto& sub = group._listaGrup[k];
      const std::string name = Upper(sub->_id);
      if (!known(name, true))
        player_.unknownParts.push_back({at, stages, stage, nullptr, sub, k});
      else if (!parts.groups.emplace(name, sub.get()).second)
        whole = false;
    }
    return parts;
  }

  template <typename T>
  static T found(const std::map<std::string, T>& named, const std::string& name) {
    const auto it = named.find(name);
    return it == named.end() ? nullptr : it->second;
  }

  // A count a save writes: a whole number from 0 up to what is read.
  long long countOf(const TRCMEntry* entry) {
    const float count = entry ? static_cast<float>(TextToFloat(entry->_value.front())) : -1;
    if (!holdsKind(entry, Kind::kNumber) || count < 0 || count > kMaxProfileRecords) {
      whole = false;
      return 0;
    }
    return static_cast<long long>(count);
  }

  // Records prefix + n numbered 1 to count: none past it; none missing
  // unless mayLack.
  void records(const std::map<std::string, const TRCMEntry*>& entries,
               const std::map<std::string, const TRCMGroup*>& groups, const std::string& prefix, long long count,
               bool mayLack) {
    long long held = 0;
    const auto number = [&](const std::string& name) {
      if (const long long n = recordNumber(name, prefix); n > 0) {
        ++held;
        if (n > count) whole = false;
      }
    };
    for (const auto& entry : entries) number(entry.first);
    for (const auto& group : groups) number(group.first);
    if (!mayLack && held != count) whole = false;
  }

  void readData(const TRCMGroup& data) {
    const Parts parts = split(data, {"profile", "data"}, [](const std::string& name, bool group) {
      return !group && dataField(name);
    });
    for (const DataField& field : kDataFields)
      if (!holdsKind(found(parts.entries, field.key), field.kind)) whole = false;
  }

  void readStages(const TRCMGroup& group, const char* name, TProfileStages TProfile::*stages) {
    const Parts parts = split(group, {"profile", name}, [](const std::string& key, bool isGroup) {
      return isGroup ? recordNumber(key, "STAGE") > 0 : key == "I";
    });
    const long long count = countOf(found(parts.entries, "I"));
    records({}, parts.groups, "STAGE", count, false);
    // Read with the same count, the list holds one record for each.
    auto record = (player_.*stages).begin();
    for (long long k = 1; whole && k <= count && record != (player_.*stages).end(); ++k, ++record)
      readStage(*found(parts.groups, "STAGE" + std::to_string(k)), name, stages, *record);
  }

  void readStage(const TRCMGroup& group, const char* name, TProfileStages TProfile::*stages,
                 const std::shared_ptr<TProfileStage>& record) {
    const Known known = [](const std::string& key, bool isGroup) {
      return !isGroup && (std::find(std::begin(kStageFields), std::end(kStageFields), key) != std::end(kStageFields) ||
                          recordNumber(key, "LEVEL") > 0);
    };
    const Parts parts = split(group, {"profile", name}, known, stages, record);
    for (const char* field : kStageFields)
      if (!holdsKind(found(parts.entries, field), Kind::kNumber)) whole = false;
    const long long count = countOf(found(parts.entries, "LEVELS"));
    records(parts.entries, {}, "LEVEL", count, false);
    for (const auto& [key, entry] : parts.entries)
      if (recordNumber(key, "LEVEL") > 0 && !holdsKind(entry, Kind::kNumber, 3)) whole = false;
  }

  // A tip key may be missing within the count: a save writes none for an
  // empty entry.
  void readTutorial(const TRCMGroup& group) {
    const Parts parts = split(group, {"profile", "tutorial"}, [](const std::string& key, bool isGroup) {
      return !isGroup && (key == "I" || recordNumber(key, "TIP") > 0);
    });
    records(parts.entries, {}, "TIP", countOf(found(parts.entries, "I")), true);
    for (const auto& [key, entry] : parts.entries)
      if (key != "I" && !holdsKind(entry, Kind::kString)) whole = false;
  }

  TProfile& player_;
};

}  // namespace

bool ReadsAsAPlayer(const TRCMFile& file, TProfile& player) {
  Judge judge(player);
  judge.readFile(file);
  return judge.whole;
}

void WriteUnknownParts(const TProfile& player, TRCMFile& file) {
  for (const auto& part : player.unknownParts) {
    std::vector<std::string> at = part.at;
    if (part.stages) {
      const TProfileStages& list = player.*part.stages;
      const auto record = std::find(list.begin(), list.end(), part.stage.lock());
      if (record == list.end()) continue;
      at.push_back("stage" + std::to_string(std::distance(list.begin(), record) + 1));
    }
    at.emplace_back();  // the group is named by all pieces but the last
    // Each at its place when the parts of her fields stand as a save writes them.
    if (const auto group = file.getGroup(at)) group->putBack(part.entry, part.group, part.place);
  }
}

}  // namespace sorvanta
