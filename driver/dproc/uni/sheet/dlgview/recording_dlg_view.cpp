/*
 * Plays a dialog in memory: page logic makes its changes through the DlgView calls, each of which
 * is logged first and then applied to the stored state that the getters read back. A change to an
 * id that was never added is still logged but finds no control to alter. Getters give neutral
 * values for such an id and log nothing themselves. Message boxes are kept with their texts and
 * take their answers from a queue filled beforehand.
 */
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// Keeps the log plain ASCII: each wide character from 128 up becomes one '?', so a surrogate pair
// gives two.
std::string Narrow(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) {
    out.push_back(c < 128 ? static_cast<char>(c) : '?');
  }
  return out;
}

// An empty rest adds no trailing space, so setting an empty text is logged as "SetText 1011".
std::string Line(const char* call, int id, const std::string& rest = {}) {
  std::string line = std::string(call) + " " + std::to_string(id);
  if (!rest.empty()) {
    line += " " + rest;
  }
  return line;
}

}  // namespace

// Adding an id again resets that control to its defaults. The reference stays valid while further
// controls are added, since a map does not move its entries.
RecordingDlgView::Control& RecordingDlgView::Add(int id) { return controls_[id] = Control{}; }

RecordingDlgView::Control* RecordingDlgView::Find(int id) {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : &it->second;
}

const RecordingDlgView::Control* RecordingDlgView::Find(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : &it->second;
}

int RecordingDlgView::GetCheck(int id) const {
  const Control* c = Find(id);
  return c == nullptr ? BST_UNCHECKED : c->check;
}

void RecordingDlgView::SetCheck(int id, int state) {
  calls_.push_back(Line("SetCheck", id, std::to_string(state)));
  if (Control* c = Find(id)) {
    c->check = state;
  }
}

int RecordingDlgView::ItemCount(int id) const {
  const Control* c = Find(id);
  return c == nullptr ? 0 : static_cast<int>(c->items.size());
}

int RecordingDlgView::AddItem(int id, const std::wstring& text, LPARAM data) {
  calls_.push_back(Line("AddItem", id, Narrow(text)));
  Control* c = Find(id);
  if (c == nullptr) {
    return kNoItem;
  }
  c->items.push_back({text, data});
  return static_cast<int>(c->items.size()) - 1;
}

void RecordingDlgView::ClearItems(int id) {
  calls_.push_back(Line("ClearItems", id));
  if (Control* c = Find(id)) {
    c->items.clear();
    // The selection goes with the items, or it would point into an emptied list.
    c->sel = kNoItem;
  }
}

std::wstring RecordingDlgView::ItemText(int id, int index) const {
  const Control* c = Find(id);
  if (c == nullptr || index < 0 || index >= static_cast<int>(c->items.size())) {
    return {};
  }
  return c->items[static_cast<size_t>(index)].text;
}

LPARAM RecordingDlgView::ItemData(int id, int index) const {
  const Control* c = Find(id);
  if (c == nullptr || index < 0 || index >= static_cast<int>(c->items.size())) {
    return 0;
  }
  return c->items[static_cast<size_t>(index)].data;
}

int RecordingDlgView::GetSel(int id) const {
  const Control* c = Find(id);
  return c == nullptr ? kNoItem : c->sel;
}

void RecordingDlgView::SetSel(int id, int index) {
  calls_.push_back(Line("SetSel", id, std::to_string(index)));
  if (Control* c = Find(id)) {
    // With 3 items the indexes 0 to 2 are kept, while 3 and -1 both clear the selection. The log
    // line above still shows the index as it was asked for.
    c->sel = index >= 0 && index < static_cast<int>(c->items.size()) ? index : kNoItem;
  }
}

std::wstring RecordingDlgView::GetText(int id) const {
  const Control* c = Find(id);
  return c == nullptr ? std::wstring() : c->text;
}

void RecordingDlgView::SetText(int id, const std::wstring& text) {
  calls_.push_back(Line("SetText", id, Narrow(text)));
  if (Control* c = Find(id)) {
    c->text = text;
  }
}

void RecordingDlgView::SetEditSel(int id, int start, int end) {
  calls_.push_back(Line("SetEditSel", id, std::to_string(start) + " " + std::to_string(end)));
  if (Control* c = Find(id)) {
    c->selStart = start;
    c->selEnd = end;
  }
}

void RecordingDlgView::GetEditSel(int id, int* start, int* end) const {
  const Control* c = Find(id);
  // Either pointer may be null when the caller wants only one end.
  if (start != nullptr) {
    *start = c == nullptr ? 0 : c->selStart;
  }
  if (end != nullptr) {
    *end = c == nullptr ? 0 : c->selEnd;
  }
}

// The limit is only remembered: SetText stores a longer text whole.
void RecordingDlgView::LimitText(int id, int characters) {
  calls_.push_back(Line("LimitText", id, std::to_string(characters)));
  if (Control* c = Find(id)) {
    c->limit = characters;
  }
}

void RecordingDlgView::Enable(int id, bool enable) {
  calls_.push_back(Line("Enable", id, enable ? "1" : "0"));
  if (Control* c = Find(id)) {
    c->enabled = enable;
  }
}

bool RecordingDlgView::IsEnabled(int id) const {
  const Control* c = Find(id);
  return c != nullptr && c->enabled;
}

void RecordingDlgView::Show(int id, bool show) {
  calls_.push_back(Line("Show", id, show ? "1" : "0"));
  if (Control* c = Find(id)) {
    c->visible = show;
  }
}

bool RecordingDlgView::IsVisible(int id) const {
  const Control* c = Find(id);
  return c != nullptr && c->visible;
}

// The id is taken as given, whether or not such a control exists, is enabled or is visible.
void RecordingDlgView::Focus(int id) {
  calls_.push_back(Line("Focus", id));
  focused_ = id;
}

void RecordingDlgView::FocusNextAfter(int id, bool backwards) {
  calls_.push_back(Line("FocusNext", id, backwards ? "back" : "on"));
  auto usable = [](const auto& entry) { return entry.second.enabled && entry.second.visible; };
  if (backwards) {
    // lower_bound finds the first id not below the given one, and the reverse iterator made from
    // it starts one entry earlier: from 20 among 10, 20 and 30 the search begins at 10. The given
    // control is passed over and need not exist.
    auto it = controls_.lower_bound(id);
    auto before = std::find_if(std::make_reverse_iterator(it), controls_.rend(), usable);
    focused_ = before != controls_.rend() ? before->first : 0;
  } else {
    // Starts behind the given id: from 20 among 10, 20 and 30 the search begins at 30. It does not
    // wrap round, so 0 is left when no usable control follows.
    auto after = std::find_if(controls_.upper_bound(id), controls_.end(), usable);
    focused_ = after != controls_.end() ? after->first : 0;
  }
}

// Only the caption reaches the call log; the text and style are found in the recorded box.
int RecordingDlgView::ShowMessage(const std::wstring& text, const std::wstring& caption, UINT style) {
  calls_.push_back("MessageBox " + Narrow(caption));
  boxes_.push_back({text, caption, style});
  if (answers_.empty()) {
    return IDOK;
  }
  const int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void RecordingDlgView::SheetChanged() { calls_.push_back("SheetChanged"); }

void RecordingDlgView::PressSheetButton(int button) { calls_.push_back("PressSheetButton " + std::to_string(button)); }

void RecordingDlgView::MoveSheet(int x, int y, int width, int height) {
  calls_.push_back("MoveSheet " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " +
                   std::to_string(height));
}

void RecordingDlgView::Invalidate() { calls_.push_back("Invalidate"); }
