/*
 * Runs the page of three profile lists, the grey list and the paper colour box, which store into
 * the record only while settings are held per object. A profile list mixes option rows, whose item
 * data is the address of the row, with entries of the session's lists, whose item data is the
 * value itself: the choice's base plus the entry's index. A user's choice goes into the record,
 * then the change rules run and can undo it, and then the change is reported and the view updated.
 * The page loads the session's lists before its init step and notes on its window what it loaded,
 * so that WM_DESTROY frees just that.
 */
#include "dproc/uni/pages/coladjust/profile_page.h"

#include <cstring>

#include "common/features/option_tables.h"
#include "common/ownerdraw/owner_draw.h"
#include "common/ownerdraw/owner_draw_items.h"
#include "common/profiles/profile_choice.h"
#include "common/profiles/profile_display_name.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/constraints/win32/enable_feature_control.h"
#include "dproc/uni/pages/coladjust/coladjust_default.h"
#include "dproc/uni/pages/coladjust/coladjust_page_proc.h"
#include "dproc/uni/pages/coladjust/coladjust_texts.h"
#include "dproc/uni/pages/coladjust/coladjust_view.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/quality/profiles/profile_session.h"
#include "dproc/uni/sheet/dlgview/view_states.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

const PROFILECOMBO kProfileCombos[3] = {
    {2267, 2268, 2518, ProfileChoice::RgbSource, g_opt_ColAdj_RGBProf},
    {2269, 2270, 2519, ProfileChoice::Destination, g_opt_ColAdj_DestinationProf},
    {2272, 2273, 2271, ProfileChoice::Simulation, g_opt_ColAdj_SimulationProf},
};

namespace {

constexpr int kMatchPaper = IDC_CAV_PAPER_COLOR, kMatchPaperStop = IDC_CAV_PAPER_COLOR_STOP;
constexpr int kGreyLabel = IDC_CAV_CMYK_GREY_LABEL, kGrey = IDC_CAV_CMYK_GREY, kGreyStop = IDC_CAV_CMYK_GREY_STOP;
constexpr int kProfilePageDefault = 1032;
constexpr int kPageId = 189;
// A list entry's display name is cut to this many characters.
constexpr size_t kEntryTextChars = 259;

// The lists the page read into the session itself (when no page of a sheet
// had), freed again when the page goes: a property of the page's window.
constexpr const WCHAR* kOwnListsProp = L"ZeplorColAdjProfileLists";

const DWORD kProfileHelpIds[] = {2267, 6330, 2268, 6330, 2269, 6331, 2270, 6331, 2272, 6332, 2273, 6332,
                          2274, 6333, 2275, 6334, 2276, 6334, 1032, 9510, 0,    0};

// Controls disabled without the right to change document settings.
constexpr int kProfilePermissionList[] = {2267, 2268, 2269, 2270, 2272, 2273, 2274, 2275, 2276, 1032};

// Compares addresses and never follows data as a pointer, because for a list entry it is a plain
// number. A row with an empty keyword ends the table.
const OPTIONITEM241* RowOfData(const PROFILECOMBO& combo, LPARAM data) {
  for (const OPTIONITEM241* row = combo.rows; row->head.keyword[0] != '\0'; ++row) {
    if (reinterpret_cast<LPARAM>(&row->head) == data) return row;
  }
  return nullptr;
}

// Compares values rather than item data, so a value from the record finds an option row and a list
// entry alike.
int FindItem(const DlgView& view, const PROFILECOMBO& combo, int32_t value) {
  for (int i = 0, n = view.ItemCount(combo.combo); i < n; ++i) {
    if (ProfileItemValue(combo, view.ItemData(combo.combo, i)) == value) return i;
  }
  return kNoItem;
}

bool SelectedItemValue(const DlgView& view, const PROFILECOMBO& combo, int32_t* value) {
  const int sel = view.GetSel(combo.combo);
  // An index past the last item counts as no selection. On false *value is left as it was.
  if (sel == kNoItem || sel >= view.ItemCount(combo.combo)) return false;
  *value = ProfileItemValue(combo, view.ItemData(combo.combo, sel));
  return true;
}

const PROFILECOMBO* ComboOf(int id) {
  for (const PROFILECOMBO& c : kProfileCombos) {
    if (c.combo == id) return &c;
  }
  return nullptr;
}

// Only disables, so callers run it after everything that may enable these controls.
void WithholdProfileWithoutPermission(DlgView& view, PAGECONTEXT* context) {
  if (IsDocPermitted(context)) return;
  for (int id : kProfilePermissionList) view.Enable(id, false);
}

// A choice as the record holds it: the selection and its partner entry.
struct HELDCHOICE {
  int16_t value;
  PROFILEENTRY partner;
};

}  // namespace

// Data that is no row's address is the value itself: the third list entry carries base + 2 and
// gives base + 2.
int32_t ProfileItemValue(const PROFILECOMBO& combo, LPARAM data) {
  const OPTIONITEM241* row = RowOfData(combo, data);
  return row != nullptr ? row->head.value : static_cast<int32_t>(data);
}

std::vector<std::pair<std::wstring, LPARAM>> ProfileComboItems(const PROFILECOMBO& combo,
                                                               const PROFILEENTRYLIST* list, const DEVDESC& desc) {
  std::vector<std::pair<std::wstring, LPARAM>> items;
  const int32_t base = ProfileChoiceBase(combo.choice);
  // The table's download rows stand for the list's entries, which follow
  // under their own names: the rows themselves are not offered.
  for (const OPTIONITEM241* row = combo.rows; row->head.keyword[0] != '\0'; ++row) {
    // Values from base upwards are left to the list entries. If base were 100, a row of value 99
    // would be offered, a row of value 100 skipped, and the first entry would get 100.
    if (row->head.value >= base) continue;
    // Both lengths are bounded by the field, so a name or keyword that fills it without a
    // terminator is not read past its end. A row without a name shows its keyword, widened
    // character by character.
    std::wstring text(row->name, wcsnlen(row->name, std::size(row->name)));
    if (text.empty()) text.assign(row->head.keyword, row->head.keyword + strnlen(row->head.keyword, 32));
    items.emplace_back(std::move(text), reinterpret_cast<LPARAM>(&row->head));
  }
  // Without a list, or with one that has no rows, the count is 0 and only the option rows are
  // offered.
  const int32_t count = list != nullptr && list->rows != nullptr ? list->count : 0;
  for (int32_t i = 0; i < count; ++i) {
    const PROFILEENTRY* entry = ProfileListEntry(list, i);
    if (entry == nullptr) break;
    std::wstring text = FormatProfileDisplayName(*entry, ProfileLocationText(desc, entry->dwSrcType));
    if (text.size() > kEntryTextChars) text.resize(kEntryTextChars);
    items.emplace_back(std::move(text), base + i);
  }
  return items;
}

// 0 is one setting for all objects and 1 a setting per object; with any other value nothing is
// stored either.
bool ProfilePage::PerObject() const { return env_.oem->ColorAdjustMFP.nMatchSettings == 1; }

ColourObject ProfilePage::Object() const { return ColourObjectOf(env_.oem->ColorAdjustMFP.nMatchType); }

// The empty session offers the built-in profiles only.
const SESSIONWORK* ProfilePage::Lists() const {
  return IsEmptySession(env_.context) ? nullptr : GetSessionWork(env_.context);
}

void ProfilePage::Init() {
  env_.services.RunConstraints(0);
}

void ProfilePage::Fill() {
  for (const PROFILECOMBO& c : kProfileCombos) {
    std::vector<ListItem> items;
    // The returned vector lives until the loop ends, so its texts can be moved out instead of
    // copied.
    for (auto& [text, data] : ProfileComboItems(c, ProfileChoiceList(Lists(), c.choice), env_.desc)) {
      items.push_back({std::move(text), data});
    }
    ReplaceItems(env_.view, c.combo, items);
  }
  FillFromRows(env_.view, kGrey, g_opt_ColAdj_Simu_CMYKGray);
}

void ProfilePage::Store(const PROFILECOMBO& combo) {
  int32_t value = 0;
  // With one setting for all objects the lists merely show their first item; storing that would
  // overwrite the choice kept for an object.
  if (!PerObject() || !SelectedItemValue(env_.view, combo, &value)) return;
  SetProfileChoice(env_.oem, Lists(), combo.choice, Object(), value);
}

void ProfilePage::StoreGrey() {
  LPARAM value = 0;
  if (PerObject() && SelectedValue(env_.view, kGrey, &value)) env_.oem->nSimCMYKGray = static_cast<int16_t>(value);
}

// With settings 0 the first item is shown whatever the record holds; with 1 the item of the stored
// value is looked for. storeUnmatched says whether the record may be changed when no item has that
// value.
void ProfilePage::Select(const PROFILECOMBO& combo, bool storeUnmatched) {
  const uint8_t settings = env_.oem->ColorAdjustMFP.nMatchSettings;
  if (settings == 0) {
    env_.view.SetSel(combo.combo, env_.view.ItemCount(combo.combo) > 0 ? 0 : kNoItem);
    return;
  }
  if (settings != 1) return;  // neither all nor per object: the selection stays
  const int found = FindItem(env_.view, combo, ProfileChoiceValue(*env_.oem, combo.choice, Object()));
  if (found != kNoItem) {
    env_.view.SetSel(combo.combo, found);
    return;
  }
  // No item has the stored value, for example base + 4 when the list now has three entries. The
  // first item is shown, and with storeUnmatched it is stored as well, so that record and list
  // agree. An empty list leaves the record alone.
  if (env_.view.ItemCount(combo.combo) == 0) return;
  env_.view.SetSel(combo.combo, 0);
  if (storeUnmatched) Store(combo);
}

// Takes no storeUnmatched: per object, a grey value without an item is replaced in the record by
// the first item's value, on every call. SelectByValue in the condition makes the selection
// itself, and the branch is entered only when it found nothing.
void ProfilePage::SelectGrey() {
  const uint8_t settings = env_.oem->ColorAdjustMFP.nMatchSettings;
  if (settings == 0) {
    env_.view.SetSel(kGrey, env_.view.ItemCount(kGrey) > 0 ? 0 : kNoItem);
  } else if (settings == 1 && SelectByValue(env_.view, kGrey, env_.oem->nSimCMYKGray) == kNoItem &&
             env_.view.ItemCount(kGrey) > 0) {
    env_.view.SetSel(kGrey, 0);
    StoreGrey();
  }
}

void ProfilePage::SelectAll(bool storeUnmatched) {
  for (const PROFILECOMBO& c : kProfileCombos) Select(c, storeUnmatched);
  SelectGrey();
  env_.view.SetCheck(kMatchPaper, env_.oem->bMatchPaperColor != 0 ? BST_CHECKED : BST_UNCHECKED);
}

// Can change the record, because SelectAll(true) stores the first item for a value that is no
// longer offered; neither the rules nor a report follow here. The lists must be filled before the
// selection, or no stored value would be found.
void ProfilePage::Refresh() {
  if (HWND page = env_.view.Window()) ReplaceDlgDispString(page, g_DispColAdjProfile);
  Fill();
  SelectAll(true);
  WithholdProfileWithoutPermission(env_.view, env_.context);
}

bool ProfilePage::Validate() {
  // Each store checks for itself that settings are per object, so with one setting for all objects
  // this leaves the record unchanged.
  for (const PROFILECOMBO& c : kProfileCombos) Store(c);
  StoreGrey();
  if (PerObject()) env_.oem->bMatchPaperColor = env_.view.GetCheck(kMatchPaper) == BST_CHECKED ? 1 : 0;
  return true;
}

void ProfilePage::OnProfile(const PROFILECOMBO& combo) {
  if (PerObject()) {
    const ColourObject object = Object();
    // Value and partner are references into the record, so after the rules they show what is
    // really held. The copy in old must therefore be taken before Store.
    int16_t& value = ProfileChoiceValue(*env_.oem, combo.choice, object);
    PROFILEENTRY& partner = ProfileChoicePartner(*env_.oem, combo.choice, object);
    const HELDCHOICE old{value, partner};
    Store(combo);
    // The undo puts back both halves of the choice, then selects with false: with true, an old
    // value that has no item would be replaced at once by the first item's.
    RunChangeRules(env_, combo.combo, [&] {
      value = old.value;
      partner = old.partner;
      Select(combo, false);
    });
    // A list entry's value is only its position, so the partner is compared too: a choice that
    // keeps its number but brings another entry still counts as a change.
    ReportChange(env_, value != old.value || std::memcmp(&partner, &old.partner, sizeof partner) != 0);
  }
  UpdateColAdjView(env_.context);
}

void ProfilePage::OnGrey() {
  if (PerObject()) {
    const int16_t old = env_.oem->nSimCMYKGray;
    StoreGrey();
    // Unlike SelectGrey, this undo only selects; it does not store the first item when the old
    // value has none.
    RunChangeRules(env_, kGrey, [&] {
      env_.oem->nSimCMYKGray = old;
      SelectByValue(env_.view, kGrey, old);
    });
    ReportChange(env_, env_.oem->nSimCMYKGray != old);
  }
  UpdateColAdjView(env_.context);
}

void ProfilePage::OnMatchPaper() {
  if (PerObject()) {
    const uint8_t old = env_.oem->bMatchPaperColor;
    // Read from the box rather than inverted from the record, so the record ends up with what the
    // user sees.
    env_.oem->bMatchPaperColor = env_.view.GetCheck(kMatchPaper) == BST_CHECKED ? 1 : 0;
    RunChangeRules(env_, kMatchPaper, [&] {
      env_.oem->bMatchPaperColor = old;
      env_.view.SetCheck(kMatchPaper, old != 0 ? BST_CHECKED : BST_UNCHECKED);
    });
    ReportChange(env_, env_.oem->bMatchPaperColor != old);
  }
  UpdateColAdjView(env_.context);
}

void ProfilePage::OnDefault() {
  const SESSIONWORK* lists = Lists();
  RestoreColAdjDefaults(
      env_,
      [lists](OEMDEV& record, OEMDEV& defaults, int settings, int object) {
        // Only with a setting per object, for the object chosen in the host's list.
        if (settings != 1 || object < 0) return false;
        const ColourObject o = ColourObjectOf(object);
        bool changed = false;
        for (const PROFILECOMBO& c : kProfileCombos) {
          const int16_t d = ProfileChoiceValue(defaults, c.choice, o);
          // Equal values are skipped, so a reset that alters nothing answers false.
          if (ProfileChoiceValue(record, c.choice, o) == d) continue;
          SetProfileChoice(&record, lists, c.choice, o, d);
          changed = true;
        }
        // The paper colour and the grey value exist once in the record, not per object: resetting
        // one object resets them for the others too.
        if (record.bMatchPaperColor != defaults.bMatchPaperColor) {
          record.bMatchPaperColor = defaults.bMatchPaperColor;
          changed = true;
        }
        if (record.nSimCMYKGray != defaults.nSimCMYKGray) {
          record.nSimCMYKGray = defaults.nSimCMYKGray;
          changed = true;
        }
        return changed;
      },
      [&] { SelectAll(true); });
}

INT_PTR ProfilePage::Command(WORD code, WORD id) {
  if (id == kProfilePageDefault && code == BN_CLICKED) {
    OnDefault();
    return 1;
  }
  if (id == kMatchPaper && code == BN_CLICKED) {
    OnMatchPaper();
    return 1;
  }
  // From here on only a finished selection in a list matters; the two buttons have been dealt with
  // above.
  if (code != CBN_SELENDOK) return 0;
  if (id == kGrey) {
    OnGrey();
    return 1;
  }
  if (const PROFILECOMBO* c = ComboOf(id)) {
    OnProfile(*c);
    return 1;
  }
  return 0;
}

bool ProfilePage::Draw(const DRAWITEMSTRUCT& item) {
  const int id = static_cast<int>(item.CtlID);
  if (id == kGrey) {
    DrawOptionComboItem(&item);
    return true;
  }
  if (const PROFILECOMBO* c = ComboOf(id)) {
    // An option item by its row (its icon while the rules mark it); a list
    // entry by its name alone.
    if (item.itemID == static_cast<UINT>(-1) || RowOfData(*c, static_cast<LPARAM>(item.itemData)) != nullptr) {
      // An item number of -1 means the list has nothing selected, so there is no entry whose name
      // could be drawn.
      DrawOptionComboItem(&item);
      return true;
    }
    // ODA_FOCUS reports only that the focus came or went, so the background and text are left
    // standing and just the rectangle is drawn below.
    if (item.itemAction != ODA_FOCUS) {
      FillOwnerItemBackground(&item);
      DrawItemIconText(&item, 0, env_.view.ItemText(id, static_cast<int>(item.itemID)).c_str());
    }
    // Repainting the item has covered the focus rectangle, so it is drawn again when the item has
    // the focus state and its control really holds the keyboard focus.
    const bool focused = (item.itemState & ODS_FOCUS) != 0 && GetFocus() == item.hwndItem;
    if (item.itemAction == ODA_FOCUS || focused) DrawOwnerFocusRect(&item);
    return true;
  }
  for (int stop : {2518, 2519, 2271, kMatchPaperStop, kGreyStop}) {
    if (stop == id && env_.view.Window() != nullptr) {
      ReqDrawStopInfoIcon(env_.view.Window(), id, &item);
      return true;
    }
  }
  return false;
}

// Static, because the view calls it with a window and a context only. The stop icons follow the
// show argument; the other controls follow the record, the rules and the user's right.
void ProfilePage::Enable(DlgView& view, PAGECONTEXT* context, int show) {
  for (int stop : {2518, 2519, 2271, kMatchPaperStop, kGreyStop}) view.Show(stop, show == SW_SHOW);
  const OEMDEV* oem = GetCurOEMDev(context);
  // Without a record nothing counts as per object, and every list is disabled.
  const bool perObject = oem != nullptr && oem->ColorAdjustMFP.nMatchSettings == 1;
  // Each list goes with its label; the rules may hold it disabled.
  auto offer = [&](int control, int label) {
    // The rules can only take away: a control is enabled when settings are per object and no rule
    // disables it, and its label gets the same state.
    const bool on = perObject && !IsDisabledByRules(kPageId, control);
    EnableIfVisible(view, control, on);
    if (label != 0) EnableIfVisible(view, label, on);
  };
  for (const PROFILECOMBO& c : kProfileCombos) offer(c.combo, c.label);
  offer(kGrey, kGreyLabel);
  offer(kMatchPaper, 0);
  // The default button does not ask the rules, only whether settings are per object.
  EnableIfVisible(view, kProfilePageDefault, perObject);
  WithholdProfileWithoutPermission(view, context);
}

namespace {

INT_PTR ColAdjProfilePageProcWork(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  static const COLADJPAGESTEPS steps = {
      kPageId,
      [](PAGEENV& env) {
        // The view hosted without a sheet page that reads the user's lists:
        // the page reads them, and frees what it read when it goes.
        const uint32_t read = LoadSessionProfiles(env.context);
        if (HWND window = env.view.Window()) {
          // The property holds the number itself, cast to a handle, not a pointer. A stored 0 and
          // a missing property both read back as 0, which means nothing to free.
          SetPropW(window, kOwnListsProp, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(read)));
        }
        ProfilePage(env).Init();
      },
      [](PAGEENV& env) { ProfilePage(env).Refresh(); },
      [](PAGEENV& env) { return ProfilePage(env).Validate(); },
      [](PAGEENV& env, WORD code, WORD id) { return ProfilePage(env).Command(code, id); },
      [](PAGEENV& env, const DRAWITEMSTRUCT& item) { return ProfilePage(env).Draw(item); },
      [](int id) { return id == kGrey || ComboOf(id) != nullptr; },
      [](PAGEENV& env, UINT msg, WPARAM, LPARAM) -> INT_PTR {
        if (msg != WM_DESTROY) return 0;
        if (HWND window = env.view.Window()) {
          // Reads the note and takes it off the window in one call, as a window's properties have
          // to be removed before it is gone.
          const auto read = static_cast<uint32_t>(reinterpret_cast<UINT_PTR>(RemovePropW(window, kOwnListsProp)));
          if (read != 0) FreeSessionProfiles(GetSessionWork(env.context), read);
        }
        return 0;
      },
      kProfileHelpIds};
  return RunColAdjPageProc(steps, page, message, wParam, lParam);
}

}  // namespace

INT_PTR CALLBACK ColAdjProfilePageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("ColAdjProfilePageProc", 0, [&] { return ColAdjProfilePageProcWork(page, message, wParam, lParam); });
}

void ProfilePageEnable(HWND page, int show) {
  Win32DlgView view(page);
  // Needs the page context in the window's DWLP_USER, as there is no page environment here.
  ProfilePage::Enable(view, reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(page, DWLP_USER)), show);
}
