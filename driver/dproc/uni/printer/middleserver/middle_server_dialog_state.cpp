/*
 * Moves the stored entries into the controls, decides which controls can be seen and used, and
 * answers the dialog's commands, all through DlgView and the shared context. On opening,
 * PrepareStoredEntries has to come first, then ShowStoredEntries, then
 * ApplyMiddleServerFieldStates, which runs again when the public-user box changes. Fields with
 * several controls use consecutive ids, and a control's part is found by its distance from the
 * node's first id. Checking and storing are left to the entry functions, which report a bad field
 * themselves.
 */
#include "dproc/uni/printer/middleserver/middle_server_dialog_state.h"

#include <cstdlib>
#include <cstring>

#include "dproc/uni/printer/middleserver/middle_server_entries.h"

namespace {

constexpr int kPartLengths[kMsDateParts] = {4, 2, 2, 2, 2, 3, 2};

int32_t BlockStamp(const CUSTOMFIELDBLOCK& block) {
  int32_t stamp;
  std::memcpy(&stamp, block.reserved + kCustomStampAt, sizeof stamp);
  return stamp;
}

// Whether the stored text stays out of a hidden-character edit: opened before
// a job (no parent window) for a required or must-fill field that is shown.
bool KeepsPasswordEmpty(const MIDDLESERVERDLGCTX& ctx, const MIDDLESERVERFIELDNODE& node) {
  const uint8_t rule = FieldRule(node.field);
  const uint8_t visibility = FieldVisibility(node.field);
  return EditStyle(node) == 2 && !ctx.hasParent && (rule == 1 || rule == 3) && (visibility == 1 || visibility == 3);
}

void ShowText(DlgView& view, int id, const std::string& utf8) {
  std::wstring text = Utf8ToWide(utf8);
  view.SetText(id, text);
  WipeText(text);
}

void ShowDate(DlgView& view, const MIDDLESERVERDLGCTX& ctx, const MIDDLESERVERFIELDNODE& node, const CUSTOMFIELD* e) {
  const bool keepPrevious = node.typeData[51] == 1;
  for (int part = 0; part < kMsDateParts; ++part) {
    const int id = node.controlId + part;
    view.LimitText(id, kPartLengths[part]);
    // Each part is filled, also one that the kind hides; an entry without a value for it gives an
    // empty text.
    if (e != nullptr)
      ShowText(view, id, ReadEntryValue(ctx.printer, e, kCustomDateParts[part]));
    else if (keepPrevious)
      view.SetText(id, L"--");
  }
}

void ShowList(DlgView& view, const MIDDLESERVERDLGCTX& ctx, const MIDDLESERVERFIELDNODE& node, const CUSTOMFIELD* e) {
  view.ClearItems(node.controlId);
  const std::string stored = e != nullptr ? ReadEntryValue(ctx.printer, e, kCustomKeyValue) : std::string();
  int selected = kNoItem;
  for (int k = 0; k < ListCount(node); ++k) {
    // AddItem gives the position in the control, which is what SetSel needs, while k travels as
    // item data so that CollectField can find the option again.
    const int at = view.AddItem(node.controlId, Utf8ToWide(ListText(node, k)), k);
    // The first matching key wins, without regard to case; a stored key the setting does not have
    // leaves the list without a selection.
    if (e != nullptr && selected == kNoItem && lstrcmpiA(ListKey(node, k).c_str(), stored.c_str()) == 0) selected = at;
  }
  view.SetSel(node.controlId, selected);
}

}  // namespace

std::vector<int> FieldControls(const MIDDLESERVERFIELDNODE& node) {
  switch (node.type) {
    case MSF_TEXT:
    case MSF_NUMBER:
    case MSF_EXTTEXT1:
    case MSF_EXTTEXT2:
    case MSF_LIST:
      if (node.controlId == 0) return {};
      return {node.controlId, node.labelId};
    case MSF_YESNO:
      return {node.controlId, node.controlId + 1, node.labelId, node.groupId};
    case MSF_DATE: {
      std::vector<int> ids;
      for (int part = 0; part < kMsDateParts; ++part) ids.push_back(node.controlId + part);
      for (int s = 0; s <= 3; ++s) ids.push_back(node.labelId + s);
      ids.push_back(node.groupId);
      return ids;
    }
    case MSF_FIXED:
      return {node.controlId};
    default:
      return {};
  }
}

void PrepareStoredEntries(MIDDLESERVERDLGCTX& ctx, uint32_t resetFlag) {
  // Both conditions are needed: a different stamp means the entries belong to another setting, and
  // a flag of 0 means they were not confirmed. The rebuild leaves the old stamp in place;
  // StoreMiddleServerEntries writes the new one.
  if (BlockStamp(ctx.oem->CustomFields) == ctx.stamp && resetFlag != 0) {
    ctx.previousEntries = 1;
  } else {
    ResetMiddleServerEntries(ctx);
  }
  if (ctx.hasParent) ctx.previousEntries = 1;
}

void ShowStoredEntries(DlgView& view, const MIDDLESERVERDLGCTX& ctx) {
  view.SetCheck(kMsPublicUser, ctx.oem->nUserAuthType == 0 ? BST_CHECKED : BST_UNCHECKED);
  for (const MIDDLESERVERFIELDNODE& node : ctx.fields) {
    if (node.controlId == 0) continue;
    const CUSTOMFIELD* e = FindStoredEntry(node.field, &ctx.oem->CustomFields);
    switch (node.type) {
      case MSF_TEXT:
      case MSF_EXTTEXT1:
      case MSF_EXTTEXT2:
      case MSF_NUMBER: {
        const bool number = node.type == MSF_NUMBER;
        // Eleven characters hold the longest 32-bit number, -2147483648; 64 is also the most
        // CheckMiddleServerField accepts for a text.
        view.LimitText(node.controlId, number ? 11 : 64);
        if (e != nullptr && !KeepsPasswordEmpty(ctx, node)) {
          std::string value = ReadEntryValue(ctx.printer, e, number ? kCustomShortValue : kCustomTextValue);
          ShowText(view, node.controlId, value);
          WipeText(value);
        }
        break;
      }
      case MSF_YESNO: {
        bool first = true;
        // Without an entry the first button is checked. With one, "0" checks the second, and so
        // does an unreadable value, because strtol gives 0 for an empty text.
        if (e != nullptr) first = std::strtol(ReadEntryValue(ctx.printer, e, kCustomShortValue).c_str(), nullptr, 10) != 0;
        view.SetCheck(node.controlId, first ? BST_CHECKED : BST_UNCHECKED);
        view.SetCheck(node.controlId + 1, first ? BST_UNCHECKED : BST_CHECKED);
        break;
      }
      case MSF_DATE:
        ShowDate(view, ctx, node, e);
        break;
      case MSF_LIST:
        ShowList(view, ctx, node, e);
        break;
      default:
        break;
    }
  }
}

void ApplyMiddleServerFieldStates(DlgView& view, const MIDDLESERVERDLGCTX& ctx, bool publicUser) {
  for (const MIDDLESERVERFIELDNODE& node : ctx.fields) {
    const uint8_t rule = FieldRule(node.field);
    const bool hidden = FieldVisibility(node.field) == 2 || rule == 2;
    const bool enabled = !hidden && rule != 4 && !publicUser;
    for (int id : FieldControls(node)) {
      bool shown = !hidden;
      if (node.type == MSF_DATE && id >= node.controlId && id < node.controlId + kMsDateParts)
        shown = shown && DateShowsPart(DateKind(node), id - node.controlId);
      // The label itself follows the field alone. With labelId 700, control 703 is hidden for kind
      // 2, and 701 and 702 for kind 3.
      if (node.type == MSF_DATE && id > node.labelId && id <= node.labelId + 3) {
        const int kind = DateKind(node);
        shown = shown && (id == node.labelId + 3 ? kind != 2 : kind != 3);
      }
      view.Show(id, shown);
      view.Enable(id, shown && enabled);
    }
  }
}

void EnableMiddleServerOk(DlgView& view) {
  if (view.IsVisible(IDOK)) view.Enable(IDOK, true);
}

MsDialogEnd MiddleServerDlgCommand(DlgView& view, MIDDLESERVERDLGCTX& ctx, int id, int code) {
  switch (id) {
    case IDOK:
      // A public user skips the checks but not the collecting below, so an empty number under rule
      // 1 still keeps the dialog open.
      if (view.GetCheck(kMsPublicUser) != BST_CHECKED &&
          (!ValidateMiddleServerTexts(view, ctx) || !ValidateMiddleServerLists(view, ctx)))
        return MsDialogEnd::kStay;
      // The first pass is a trial that changes nothing in the OEMDEV; the second collects again
      // and stores.
      if (!StoreMiddleServerEntries(view, ctx, false) || !StoreMiddleServerEntries(view, ctx, true))
        return MsDialogEnd::kStay;
      return MsDialogEnd::kOk;
    case IDCANCEL:
      // Esc and the close box arrive here too. The whole OEMDEV goes back, which also undoes a
      // rebuild done at opening.
      if (ctx.backup != nullptr) *ctx.oem = *ctx.backup;
      return MsDialogEnd::kCancel;
    case kMsPublicUser: {
      if (code != BN_CLICKED) return MsDialogEnd::kStay;
      bool checked = view.GetCheck(kMsPublicUser) == BST_CHECKED;
      // The checks run while the fields can still be edited, since a checked box disables them. On
      // a failure the box is unchecked again and the fields stay enabled; unchecking needs no
      // check.
      if (checked && (!ValidateMiddleServerTexts(view, ctx) || !ValidateMiddleServerLists(view, ctx) ||
                      !StoreMiddleServerEntries(view, ctx, false))) {
        view.SetCheck(kMsPublicUser, BST_UNCHECKED);
        return MsDialogEnd::kStay;
      }
      ApplyMiddleServerFieldStates(view, ctx, checked);
      EnableMiddleServerOk(view);
      return MsDialogEnd::kStay;
    }
    default:
      break;
  }
  // Relies on the first button of each pair having an even id: from 600 the partner is 601, from
  // 601 it is 600.
  if (id >= kMsYesNoBase && id < kMsYesNoBase + 500 && code == BN_CLICKED) {
    const int partner = id % 2 == 0 ? id + 1 : id - 1;
    view.SetCheck(id, BST_CHECKED);
    view.SetCheck(partner, BST_UNCHECKED);
    return MsDialogEnd::kStay;
  }
  if (code == EN_CHANGE || code == CBN_SELENDOK) EnableMiddleServerOk(view);
  return MsDialogEnd::kStay;
}
