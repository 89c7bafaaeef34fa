/*
 * Writes, prints, searches and edits one group of a data file and the tree below it. Every walk
 * over the tree keeps its own stack instead of recursing: the destructor empties solely owned
 * subgroups before they die, showGroup goes through walkGroups, and save keeps a stack of open
 * groups. save places each group's entries among its subgroups through entryLines, by the count of
 * subgroups each entry stood after. Name lookups compare upper-cased names and return the first
 * match. The setters ignore a negative index, write into an existing entry, and otherwise append a
 * new typed entry through _addEntry.
 */
#include "formats/rcm_group.h"

#include <algorithm>
#include <cstddef>

#include "platform/strings.h"
#include "platform/system.h"

namespace sorvanta {

namespace {

// One step of the depth-first walks below; the walks keep their own stack so
// that a deeply nested tree cannot exhaust the call stack.
struct WalkStep {
  const TRCMGroup* group;
  size_t depth;
  // False for the visit that opens a group; true for the second visit, made after all its
  // subgroups, that closes it.
  bool closing;
};

void pushSubgroups(std::vector<WalkStep>& todo, const TRCMGroup& group, size_t depth) {
  // Pushed last to first, so the first subgroup is popped first and the walk keeps file order;
  // null subgroups are skipped.
  for (auto it = group._listaGrup.rbegin(); it != group._listaGrup.rend(); ++it)
    if (*it) todo.push_back({it->get(), depth, false});
}

}  // namespace

TRCMGroup::~TRCMGroup() {
  std::vector<std::shared_ptr<TRCMGroup>> pending = std::move(_listaGrup);
  while (!pending.empty()) {
    std::shared_ptr<TRCMGroup> group = std::move(pending.back());
    pending.pop_back();
    // Only a group that this tree alone still owns is emptied. Its subgroups move to pending, so
    // its own destructor finds an empty list and never recurses. A group shared elsewhere keeps
    // its subgroups for its other owner.
    if (group && group.use_count() == 1) {
      for (auto& sub : group->_listaGrup) pending.push_back(std::move(sub));
      group->_listaGrup.clear();
    }
  }
}

namespace {

// Walks a tree depth first with its own stack, so that a deeply nested tree
// cannot exhaust the call stack: open(group, pad) for each group, then
// close(group, pad) after its subgroups.
template <typename Open, typename Close>
void walkGroups(const TRCMGroup& root, const std::string& indent, Open open, Close close) {
  std::vector<WalkStep> todo{{&root, 0, false}};
  while (!todo.empty()) {
    const WalkStep step = todo.back();
    todo.pop_back();
    // For example, indent "  " at depth 2 gives "  \t\t".
    const std::string pad = indent + std::string(step.depth, '\t');
    if (step.closing) {
      close(*step.group, pad);
      continue;
    }
    // The closing step goes on the stack before the subgroups, so it is popped only after all of
    // them.
    if (open(*step.group, pad)) todo.push_back({step.group, step.depth, true});
    pushSubgroups(todo, *step.group, step.depth + 1);
  }
}

}  // namespace

std::vector<std::string> TRCMGroup::entryLines(const std::string& indent) const {
  // One slot per gap around the subgroups. With 2 subgroups, an entry whose _groupsBefore is 5
  // lands in lines[2], after both.
  std::vector<std::string> lines(_listaGrup.size() + 1);
  for (const auto& entry : _listaWpisow)
    if (entry) lines[std::min(entry->_groupsBefore, _listaGrup.size())] += indent + entry->toTxt(true) + '\n';
  return lines;
}

std::string TRCMGroup::save(const std::string& indent) const {
  // Each group open on the walk, with its subgroups written so far.
  struct Open {
    const TRCMGroup* group;
    std::string pad;
    std::vector<std::string> entries;  // entryLines
    size_t written;
  };
  std::string out;
  std::vector<Open> open;
  const auto enter = [&](const TRCMGroup& group, const std::string& pad) {
    if (!group._id.empty()) out += pad + group._id + " {\n";
    std::vector<std::string> entries = group.entryLines(pad + '\t');
    // A group with no entries before its first subgroup still writes a blank line in their place.
    out += entries.front().empty() ? "\n" : entries.front();
    open.push_back({&group, pad, std::move(entries), 0});
  };
  enter(*this, indent);
  while (!open.empty()) {
    Open& top = open.back();
    // written counts the subgroups done so far. A null subgroup writes the entries after it at
    // once; a real one has them written when it is popped.
    if (top.written < top.group->_listaGrup.size()) {
      const TRCMGroup* sub = top.group->_listaGrup[top.written++].get();
      if (sub)
        enter(*sub, top.pad + '\t');
      else
        out += top.entries[top.written];
      continue;
    }
    if (!top.group->_id.empty()) out += top.pad + "}\n\n";  // the unnamed root has no braces
    open.pop_back();
    // Having closed a subgroup, the parent writes the entries that stood right after it.
    if (!open.empty()) out += open.back().entries[open.back().written];
  }
  return out;
}

int TRCMGroup::showGroup(const std::string& indent) const {
  walkGroups(
      *this, indent,
      [](const TRCMGroup& group, const std::string& pad) {
        Print(pad + group._id + "{");
        if (group._listaWpisow.empty()) Print("");
        for (const auto& entry : group._listaWpisow)
          if (entry) Print(pad + "\t" + entry->toTxt());
        return true;
      },
      [](const TRCMGroup&, const std::string& pad) { Print(pad + "}"); });
  return 0;
}

std::shared_ptr<TRCMGroup> TRCMGroup::getGroup(const std::string& name) const {
  // Both sides are upper-cased, so "Data" finds "DATA".
  const std::string wanted = Upper(name);
  for (const auto& group : _listaGrup)
    if (group && Upper(group->_id) == wanted) return group;
  return nullptr;
}

std::shared_ptr<TRCMEntry> TRCMGroup::getEntry(const std::string& name) const {
  const std::string wanted = Upper(name);
  for (const auto& entry : _listaWpisow)
    if (entry && Upper(entry->_id) == wanted) return entry;
  return nullptr;
}

void TRCMGroup::putBack(const std::shared_ptr<TRCMEntry>& entry, const std::shared_ptr<TRCMGroup>& group,
                        size_t place) {
  const auto put = [place](auto& list, const auto& part) {
    // The place is clamped to the list's size, so a place past the end appends.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(place, list.size())), part);
  };
  // When both are given, only the entry is put back; with neither, nothing changes.
  if (entry)
    put(_listaWpisow, entry);
  else if (group)
    put(_listaGrup, group);
}

int TRCMGroup::setStringEntry(const std::string& key, const std::string& value, int index) {
  if (index < 0) return 0;
  if (auto entry = getEntry(key)) {
    entry->setValue(value, index);
  } else {
    // Only a new entry gets a type here; an existing one keeps its own.
    _addEntry(key, value, index)->_type = RCM_string_;
  }
  return 0;
}

int TRCMGroup::setFloatEntry(const std::string& key, float value, int index) {
  if (index < 0) return 0;
  const std::string text = FloatToText(value);
  if (auto entry = getEntry(key)) {
    entry->setValue(text, index);
  } else {
    _addEntry(key, text, index)->_type = RCM_number_;
  }
  return 0;
}

std::shared_ptr<TRCMEntry> TRCMGroup::_addEntry(const std::string& key, const std::string& value,
                                                int index) {
  auto entry = std::make_shared<TRCMEntry>();
  entry->_id = key;
  entry->setValue(value, index);
  _listaWpisow.push_back(entry);
  return entry;
}

}  // namespace sorvanta
