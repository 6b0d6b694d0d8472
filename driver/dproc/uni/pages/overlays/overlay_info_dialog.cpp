/*
 * Runs the dialog that lists the session's overlay forms and sets the pages and placement options.
 * Init fills the controls, Command passes notifications to the handlers, and the dialog ends in Ok
 * or FollowChoiceAfterCancel. The handlers share three fields of the session's forms: dialogEntry
 * points to the current form, dialogChanged records that the list was touched, and
 * dialogChosenPath names the recorded form chosen at the start. Entry pointers die with their
 * entries, so after a list change the rows are filled again before a form is selected.
 */
#include "dproc/uni/pages/overlays/overlay_info_dialog.h"

#include <cstring>
#include <string>

#include "common/contracts/dproc_funcs.h"
#include "common/devdesc/devdesc.h"
#include "common/features/option_tables.h"
#include "common/facts/printer_facts.h"
#include "common/facts/vendor_word.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/marks/forms/form_file_dialog.h"
#include "dproc/uni/marks/forms/form_info_text.h"
#include "dproc/uni/marks/forms/form_list_rows.h"
#include "dproc/uni/marks/forms/form_session.h"
#include "dproc/uni/marks/watermark/watermark_tables.h"
#include "dproc/uni/pages/overlays/form_manage_dialog.h"
#include "dproc/uni/pages/overlays/form_removal_question.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/sheet/downloadtool/download_tool.h"
#include "dproc/uni/sheet/fields/edit_text_filter.h"
#include "dproc/uni/sheet/hints/hint_text.h"

namespace {

// "MessageStr" rows: a file that is no form, and the download tool that does
// not start.
constexpr int kImportCaption = 5;
constexpr int kToolCaption = 8;
constexpr int kToolMissing = 410;

// Why an imported file adds nothing, in the model's words; the English texts
// where its data have none.
constexpr int kImportUnreadable = 901;
constexpr int kImportCut = 902;
constexpr int kImportNotAForm = 903;
constexpr int kImportListFull = 904;
constexpr BUILTINTEXT kImportRefusals[] = {
    {MsgBlock::Message, kImportUnreadable, L"The file cannot be read."},
    {MsgBlock::Message, kImportCut, L"The file is cut short."},
    {MsgBlock::Message, kImportNotAForm, L"The file is not an overlay form file."},
    {MsgBlock::Message, kImportListFull, L"The file cannot be added: the list of forms is full."},
};

// Upper bound when reading the device file name from its fixed field, which need not hold a zero
// within it.
constexpr size_t kOverlayInfoDialogDeviceFileChars = 40;

}  // namespace

// Also decides what the row pointers and dialogEntry are: FormInfoEntry for device forms,
// FormPathEntry for recorded ones. A cast without this check would read the wrong type.
bool OverlayInfoDialog::Device() const { return env_.desc.sw(DevSwitch::Overlay_DlgType) == 0; }

int OverlayInfoDialog::TemplateId() const { return Device() ? 195 : 119; }

// Marks the sheet as changed and drops the preset selection, so handlers call it once a setting or
// the list differs.
void OverlayInfoDialog::ReportChanged() {
  env_.view.SheetChanged();
  env_.services.ResetPresetSelection(PresetReset::Always);
}

bool OverlayInfoDialog::SaveList() {
  SessionForms* forms = GetSessionForms(env_.context);
  if (forms == nullptr) return false;
  // Set before saving, so a failed save still lets FollowChoiceAfterCancel look for the form
  // again.
  forms->dialogChanged = true;
  return SaveSessionForms(env_.context);
}

// Clearing the rows also loses the selection, so a caller selects a row afterwards. Without
// session forms the list stays empty.
void OverlayInfoDialog::FillForms() {
  DlgView& v = env_.view;
  v.ClearItems(IDC_WO_FORMS);
  const SessionForms* forms = GetSessionForms(env_.context);
  if (forms == nullptr) return;
  const WIDECMDROW* locations = env_.desc.OvlFormLocationRows;
  for (const FormListRow& row : SessionFormRows(*forms, locations)) v.AddItem(IDC_WO_FORMS, row.text, row.entry);
}

void OverlayInfoDialog::SelectDialogEntry() {
  DlgView& v = env_.view;
  const SessionForms* forms = GetSessionForms(env_.context);
  int index = kNoItem;
  // Rows are matched by entry pointer, not by text. A dialogEntry of 0 skips the search, and
  // without a match no row is selected.
  for (int i = 0; forms != nullptr && forms->dialogEntry != 0 && i < v.ItemCount(IDC_WO_FORMS); ++i) {
    if (v.ItemData(IDC_WO_FORMS, i) == forms->dialogEntry) index = i;
  }
  v.SetSel(IDC_WO_FORMS, index);
}

void OverlayInfoDialog::ShowInformation() {
  DlgView& v = env_.view;
  const SessionForms* forms = GetSessionForms(env_.context);
  // Treats dialogEntry as a FormPathEntry, so this may be called only for recorded forms.
  const auto* entry = forms != nullptr ? reinterpret_cast<const FormPathEntry*>(forms->dialogEntry) : nullptr;
  if (entry == nullptr) {
    v.SetText(IDC_OVI_INFO, L"");
    return;
  }
  // The file is read again: it may have changed since it was listed.
  FORMFILEHEADER head{};
  const bool read = ReadFormFileHeader(entry->path.c_str(), &head) == FormFileCheck::Form;
  // If the file no longer reads as a form, a null header is passed, so stale header data is not
  // shown.
  v.SetText(IDC_OVI_INFO, FormInformationText(entry->path, read ? &head : nullptr, env_.desc,
                                              g_OverlayTexts.infoLabels));
}

// With an empty list there is nothing to delete and no form for the options to apply to, so all of
// these are disabled; hidden controls are disabled in either case.
void OverlayInfoDialog::EnableByCount() {
  DlgView& v = env_.view;
  const bool any = v.ItemCount(IDC_WO_FORMS) > 0;
  for (int id : {IDC_WO_FORMS, IDC_OVI_DELETE, IDC_OVI_PAGES_LABEL, IDC_OVI_PAGES, IDC_OVI_PLACEMENT_LABEL,
                 IDC_OVI_PLACEMENT}) {
    v.Enable(id, any && v.IsVisible(id));
  }
}

void OverlayInfoDialog::Init() {
  DlgView& v = env_.view;
  SessionForms* forms = GetSessionForms(env_.context);
  // Cleared at each start, so a later cancel reacts only to changes made in this run of the
  // dialog.
  if (forms != nullptr) forms->dialogChanged = false;
  // Runs before the list is read, because it may alter the settings, including those the lines
  // below rely on.
  if (!Device() && forms != nullptr && CheckChosenForm(*forms, *env_.oem)) ReportChanged();
  FillForms();
  if (forms != nullptr && !Device()) {
    const auto* chosen = reinterpret_cast<const FormPathEntry*>(v.ItemData(IDC_WO_FORMS, env_.oem->nFormListPos));
    // Kept as a path, not as a pointer, because the entry may be deleted while the dialog is open.
    forms->dialogChosenPath = chosen != nullptr ? chosen->path : L"";
  }
  FillFromRows(v, IDC_OVI_PAGES, g_opt_Ovl_Pages);
  SelectDialogEntry();
  SelectByValue(v, IDC_OVI_PAGES, env_.oem->nOverlay);
  if (Device()) {
    // The download button works only where the tool is installed.
    v.Enable(IDC_OVI_DOWNLOAD, IsInstalledDLManager() != 0 && v.IsVisible(IDC_OVI_DOWNLOAD));
    env_.services.RunConstraints(0);
  } else {
    FillFromRows(v, IDC_OVI_PLACEMENT, g_opt_Ovl_Placement);
    SelectByValue(v, IDC_OVI_PLACEMENT, env_.oem->nFormLaying);
    ShowInformation();
  }
  EnableByCount();
  // This comes after EnableByCount, which would otherwise enable some of these controls again.
  if (!IsDocPermitted(env_.context)) {
    for (int id : {IDC_OVI_SELECT_GROUP, IDC_WO_FORMS, IDC_OVI_INFO_LABEL, IDC_OVI_INFO, IDC_OVI_DELETE,
                   IDC_OVI_IMPORT, IDC_OVI_PRINT_GROUP, IDC_OVI_PAGES_LABEL, IDC_OVI_PAGES, IDC_OVI_PLACEMENT_LABEL,
                   IDC_OVI_PLACEMENT, IDC_WO_DEFAULT}) {
      v.Enable(id, false);
    }
  }
}

// Both options are read before anything is written, so a missing selection returns false and
// leaves the settings untouched. Device forms have no placement to choose: that test is skipped
// and nFormLaying stays as it is.
bool OverlayInfoDialog::Ok() {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  LPARAM pages = 0, placement = 0;
  const bool pagesChosen = SelectedValue(v, IDC_OVI_PAGES, &pages);
  const bool placementChosen = Device() || SelectedValue(v, IDC_OVI_PLACEMENT, &placement);
  if (!pagesChosen || !placementChosen) return false;
  const int selected = v.GetSel(IDC_WO_FORMS);
  // No selected row is stored as -1, the same value the page's group uses for no choice.
  oem.nFormListPos = static_cast<int16_t>(selected >= 0 ? selected : -1);
  oem.nOverlay = static_cast<uint8_t>(pages);
  if (!Device()) oem.nFormLaying = static_cast<uint8_t>(placement);
  return true;
}

// Positions shift when the list changes, so the form is looked up by name and its new position
// stored. If the chosen form stood at 2 and the one at 0 was deleted, it is now at 1. If it is
// gone itself, the first form is taken, or -1 when none are left.
void OverlayInfoDialog::FollowChoiceAfterCancel() {
  const SessionForms* forms = GetSessionForms(env_.context);
  if (forms == nullptr || !forms->dialogChanged) return;
  OEMDEV& oem = *env_.oem;
  FormIdentity named;
  if (forms->paths != nullptr) {
    named.path = forms->dialogChosenPath;
  } else {
    // Device forms are named by file and location from the settings as they stand at this call.
    named.fileName.assign(oem.szOvlFname_PS, strnlen(oem.szOvlFname_PS, kOverlayInfoDialogDeviceFileChars));
    named.location = oem.dwOvlSrcType;
  }
  const int found = FindFormByIdentity(*forms, named);
  oem.nFormListPos = static_cast<int16_t>(found >= 0 ? found : forms->Count() > 0 ? 0 : -1);
}

// Selects a row and points dialogEntry at it. An index outside the list, such as -1 from a failed
// search, falls back to the first row, or to none when the list is empty. The position in the
// settings is not written here: OnDelete does that itself, and Ok takes it from the list.
void OverlayInfoDialog::ChooseAfterListChange(int index) {
  DlgView& v = env_.view;
  SessionForms* forms = GetSessionForms(env_.context);
  const int count = v.ItemCount(IDC_WO_FORMS);
  if (index < 0 || index >= count) index = count > 0 ? 0 : kNoItem;
  v.SetSel(IDC_WO_FORMS, index);
  // Must be renewed at each list change, since the old value may point to a freed entry.
  if (forms != nullptr) forms->dialogEntry = index >= 0 ? v.ItemData(IDC_WO_FORMS, index) : 0;
  if (index >= 0) {
    if (!Device()) ShowInformation();
    return;
  }
  if (!Device()) {
    v.SetText(IDC_OVI_INFO, L"");
    return;
  }
  // No device form is left to name in the job.
  OEMDEV& oem = *env_.oem;
  std::memset(oem.szOvlFname_PS, 0, sizeof oem.szOvlFname_PS);
  if (const OEMDEV* defaults = GetDefaultOEMDev(env_.context)) oem.dwOvlSrcType = defaults->dwOvlSrcType;
}

// Moves only dialogEntry and the information text; the position reaches the settings in Ok.
INT_PTR OverlayInfoDialog::OnFormChosen() {
  DlgView& v = env_.view;
  const int selected = v.GetSel(IDC_WO_FORMS);
  if (selected < 0) return 0;
  SessionForms* forms = GetSessionForms(env_.context);
  if (forms != nullptr && v.ItemData(IDC_WO_FORMS, selected) != 0) forms->dialogEntry = v.ItemData(IDC_WO_FORMS, selected);
  if (!Device()) ShowInformation();
  return 1;
}

INT_PTR OverlayInfoDialog::OnOption(WORD id) {
  DlgView& v = env_.view;
  // Command passes only the pages or placement id, so anything but pages means placement.
  uint8_t& field = id == IDC_OVI_PAGES ? env_.oem->nOverlay : env_.oem->nFormLaying;
  const uint8_t old = field;
  LPARAM value = 0;
  if (SelectedValue(v, id, &value)) field = static_cast<uint8_t>(value);
  // The callback restores the field and the combo box. With an old value of 1 and a choice of 2
  // that is undone, the field is 1 again and no change is reported.
  RunChangeRules(env_, id, [&] {
    field = old;
    SelectByValue(v, id, old);
  });
  if (field != old) ReportChanged();
  EnableByCount();
  v.Invalidate();
  return 1;
}

INT_PTR OverlayInfoDialog::OnImport() {
  DlgView& v = env_.view;
  SessionForms* forms = GetSessionForms(env_.context);
  HANDLE printer = GetCurPrinter(env_.context);
  WCHAR printerName[260] = {};
  WCHAR driverName[kDriverNameChars] = {};
  // Needs the list of recorded forms and both printer names; without any of them the click has no
  // effect.
  if (forms == nullptr || forms->paths == nullptr || printer == nullptr ||
      !QueryPrinterName(printer, printerName, 260) || !QueryDriverName(printer, driverName)) {
    return 1;
  }
  FORMFILEREQUEST request{};
  request.mode = 1;
  request.vendor = GetVendorWord();
  request.printerName = printerName;
  request.driverName = driverName;
  request.owner = v.Window();
  const int selected = v.GetSel(IDC_WO_FORMS);
  if (const auto* entry = selected >= 0 ? reinterpret_cast<const FormPathEntry*>(v.ItemData(IDC_WO_FORMS, selected))
                                        : nullptr) {
    // The request was zeroed at its creation, so copying one character less than the buffer holds
    // keeps the ending zero, even for a path that has to be cut.
    wcsncpy(request.path, entry->path.c_str(), std::size(request.path) - 1);
    const std::wstring name = FormFileDisplayName(entry->header);
    wcsncpy(request.formName, name.c_str(), std::size(request.formName) - 1);
  }
  if (GetFormFileName(&request) != 0) {
    forms->dialogChanged = true;
    int index = 0;
    const FormPathEntry* found = nullptr;
    for (const FormPathEntry& entry : forms->paths->entries) {
      // A file already in the list is only selected, not added twice. Paths are compared without
      // regard to case, and index counts along, which relies on rows and entries having the same
      // order.
      if (lstrcmpiW(entry.path.c_str(), request.path) == 0) {
        found = &entry;
        break;
      }
      ++index;
    }
    FormFileCheck why = FormFileCheck::Form;
    if (found == nullptr) {
      found = AddFormListEntry(request.path, *forms->paths, &why);
      if (found != nullptr) {
        // The rows must include the new entry before it can be selected; it is taken to be the
        // last one.
        FillForms();
        index = v.ItemCount(IDC_WO_FORMS) - 1;
      }
    }
    if (found != nullptr) {
      v.SetSel(IDC_WO_FORMS, index);
      env_.oem->nFormListPos = static_cast<int16_t>(index);
      // Points at the found or added entry before ShowInformation, which reads dialogEntry.
      forms->dialogEntry = reinterpret_cast<LPARAM>(found);
      ShowInformation();
    } else {
      // Said where and what: the file the user chose is not a form file.
      const int row = why == FormFileCheck::Unreadable ? kImportUnreadable
                      : why == FormFileCheck::Cut        ? kImportCut
                      : why == FormFileCheck::NotAForm   ? kImportNotAForm
                                                         : kImportListFull;
      // Within this block why is the message text and hides the check result, which row has
      // already used.
      const std::wstring why = TooltipText(MessageRowOr(MsgBlock::Message, row, kImportRefusals).c_str());
      v.ShowMessage(std::wstring(request.path) + L"\r\n" + why, MessageRow(MsgBlock::Message, kImportCaption),
                    MB_ICONWARNING);
    }
    SaveList();
  }
  ReportChanged();
  EnableByCount();
  v.Invalidate();
  return 1;
}

INT_PTR OverlayInfoDialog::OnDelete() {
  DlgView& v = env_.view;
  SessionForms* forms = GetSessionForms(env_.context);
  const int selected = v.GetSel(IDC_WO_FORMS);
  if (forms == nullptr || selected < 0) return 1;
  const LPARAM data = v.ItemData(IDC_WO_FORMS, selected);
  std::wstring file, form;
  if (Device()) {
    const auto* entry = reinterpret_cast<const FormInfoEntry*>(data);
    if (entry == nullptr) return 1;
    // The names are copied out of the entry here, for the question; the fixed fields are read with
    // their size as the limit.
    file = AnsiFieldText(entry->fileName, sizeof entry->fileName);
    form = AnsiFieldText(entry->formName, sizeof entry->formName);
  } else {
    const auto* entry = reinterpret_cast<const FormPathEntry*>(data);
    if (entry == nullptr) return 1;
    file = FileNameOfPath(entry->path);
    form = FormFileDisplayName(entry->header);
  }
  if (!AskFormRemoval(v, file, form)) return 1;
  forms->dialogChanged = true;
  // A list that is not there counts as nothing removed.
  const bool removed = Device() ? forms->infos != nullptr &&
                                      RemoveFormInfoEntry(*forms->infos, reinterpret_cast<const FormInfoEntry*>(data))
                                : forms->paths != nullptr &&
                                      RemoveFormListEntry(*forms->paths, reinterpret_cast<const FormPathEntry*>(data));
  if (removed) {
    // The rows still hold the removed entry's pointer, so they are rebuilt before
    // ChooseAfterListChange reads one into dialogEntry.
    FillForms();
    SaveList();
  }
  ChooseAfterListChange(0);
  // Focus moves before EnableByCount, which disables the delete button once the list is empty. It
  // then goes to the button that can bring in forms: manage for device forms, import for recorded
  // ones.
  v.Focus(v.ItemCount(IDC_WO_FORMS) > 0 ? IDC_WO_FORMS : Device() ? IDC_OVI_MANAGE : IDC_OVI_IMPORT);
  env_.oem->nFormListPos = static_cast<int16_t>(v.GetSel(IDC_WO_FORMS) >= 0 ? v.GetSel(IDC_WO_FORMS) : -1);
  ReportChanged();
  EnableByCount();
  v.Invalidate();
  return 1;
}

INT_PTR OverlayInfoDialog::OnManage() {
  DlgView& v = env_.view;
  const int type = env_.desc.sw(DevSwitch::PrinterOverlay_MgrType);
  // OK there rebuilds the session's list whole, freeing every entry: the
  // dialog's form is found again by what names it, not by its old entry.
  SessionForms* forms = GetSessionForms(env_.context);
  // Taken before the sub-dialog runs, while dialogEntry still points to a live entry.
  const FormIdentity chosen = forms != nullptr ? IdentityOfForm(*forms, forms->dialogEntry) : FormIdentity{};
  if (env_.services.RunSubDialog(type == 2 ? kFormManageDriverDialog : kFormManageDialog) != IDOK) return 1;
  // Fetched again, because the pointer from before the sub-dialog may no longer hold.
  forms = GetSessionForms(env_.context);
  if (forms != nullptr) forms->dialogChanged = true;
  FillForms();
  // A form that is no longer listed gives -1, which selects the first row.
  ChooseAfterListChange(forms != nullptr ? FindFormByIdentity(*forms, chosen) : -1);
  SelectByValue(v, IDC_OVI_PAGES, env_.oem->nOverlay);
  SaveSessionForms(env_.context);
  ReportChanged();
  EnableByCount();
  v.Invalidate();
  return 1;
}

INT_PTR OverlayInfoDialog::OnDownload() {
  // A result of 0 means that the tool did not start, and only then is the user told.
  if (RunDLManager() == 0) {
    std::wstring text = MessageRow(MsgBlock::Message, kToolMissing);
    // A backslash in the text breaks the line.
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == L'\\') {
        text[i] = L'\n';
        // The character after the backslash is replaced by a space, so a backslash and an n become
        // a line break and a space. A backslash at the very end has no such character, hence the
        // test.
        if (i + 1 < text.size()) text[i + 1] = L' ';
      }
    }
    env_.view.ShowMessage(text, MessageRow(MsgBlock::Message, kToolCaption), MB_ICONWARNING);
  }
  env_.view.Invalidate();
  return 1;
}

// Puts back only the two options; the list and the chosen form stay as they are.
INT_PTR OverlayInfoDialog::OnDefault() {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  const OEMDEV* d = GetDefaultOEMDev(env_.context);
  v.Focus(IDC_WO_DEFAULT);
  if (d == nullptr) return 1;
  // Compared before the assignments, which would make both sides equal.
  const bool changed = oem.nOverlay != d->nOverlay || oem.nFormLaying != d->nFormLaying;
  oem.nOverlay = d->nOverlay;
  oem.nFormLaying = d->nFormLaying;
  SelectByValue(v, IDC_OVI_PAGES, oem.nOverlay);
  SelectByValue(v, IDC_OVI_PLACEMENT, oem.nFormLaying);
  EnableByCount();
  if (changed) ReportChanged();
  v.Invalidate();
  return 1;
}

INT_PTR OverlayInfoDialog::Command(WORD code, WORD id) {
  switch (id) {
    case IDC_WO_FORMS:
      return code == LBN_SELCHANGE ? OnFormChosen() : 0;
    case IDC_OVI_PAGES:
    case IDC_OVI_PLACEMENT:
      // CBN_SELENDOK arrives when the user accepts a choice, so a list that is closed by
      // cancelling changes nothing.
      return code == CBN_SELENDOK ? OnOption(id) : 0;
    case IDC_OVI_IMPORT:
      // Import is limited to recorded forms, and manage and download to device forms, because
      // OnImport casts the row pointers to FormPathEntry without asking Device again.
      return code == BN_CLICKED && !Device() ? OnImport() : 0;
    case IDC_OVI_DELETE:
      return code == BN_CLICKED ? OnDelete() : 0;
    case IDC_OVI_MANAGE:
      return code == BN_CLICKED && Device() ? OnManage() : 0;
    case IDC_OVI_DOWNLOAD:
      return code == BN_CLICKED && Device() ? OnDownload() : 0;
    case IDC_WO_DEFAULT:
      return code == BN_CLICKED ? OnDefault() : 0;
    default:
      return 0;
  }
}
