// The controls of one Colour Setting template as plain data: combos with
// their entries and selection, check boxes, enabled and shown states.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ddproc/uni/coloursetting/colour_view.h"

// The ids given to the constructor are the template's controls. For other ids the combo and check
// box calls do nothing and read as 0, -1 or false, so a form may address controls its template
// lacks.
class RecordingColourView : public ColourView {
 public:
  struct Control {
    std::vector<std::pair<std::wstring, LPARAM>> entries;
    int selected = -1;
    bool checked = false;
    bool enabled = true;
    bool shown = true;
  };
  explicit RecordingColourView(std::set<int> ids) {
    for (int id : ids) controls[id];
  }
  bool Has(int id) const override { return controls.count(id) != 0; }
  void Reset(int id) override {
    if (Control* c = Find(id)) c->entries.clear(), c->selected = -1;
  }
  void Append(int id, const std::wstring& text, LPARAM data) override {
    if (Control* c = Find(id)) c->entries.emplace_back(text, data);
  }
  int Count(int id) const override {
    const Control* c = Find(id);
    return c != nullptr ? static_cast<int>(c->entries.size()) : 0;
  }
  // A missing control or a bad index gives 0 too, which is also the value of a first row, so 0
  // does not prove that an entry exists.
  LPARAM Data(int id, int index) const override {
    const Control* c = Find(id);
    return c != nullptr && index >= 0 && index < Count(id) ? c->entries[index].second : 0;
  }
  int Selected(int id) const override {
    const Control* c = Find(id);
    return c != nullptr ? c->selected : -1;
  }
  // An index outside the entries clears the selection: with three entries, selecting 3 leaves -1.
  // Entries must therefore be appended before one is selected.
  void Select(int id, int index) override {
    if (Control* c = Find(id)) c->selected = index >= 0 && index < Count(id) ? index : -1;
  }
  bool Checked(int id) const override {
    const Control* c = Find(id);
    return c != nullptr && c->checked;
  }
  void Check(int id, bool on) override {
    if (Control* c = Find(id)) c->checked = on;
  }
  // Recorded even for ids the constructor was not given, unlike the other setters.
  void Enable(int id, bool on) override { enabled[id] = on; }
  void Show(int id, bool on) override { shown[id] = on; }

  std::map<int, Control> controls;
  std::map<int, bool> enabled, shown;  // what was set, for any id

 private:
  Control* Find(int id) {
    auto it = controls.find(id);
    return it != controls.end() ? &it->second : nullptr;
  }
  const Control* Find(int id) const {
    auto it = controls.find(id);
    return it != controls.end() ? &it->second : nullptr;
  }
};
