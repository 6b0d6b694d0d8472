/*
 * Mirrors the settings record into the host driver's option items and partly into the public
 * DEVMODE. PushSettingsToHostItems checks its arguments and builds a page environment on the
 * stack; PushSettingsToHost then sends the settings in a fixed order. Options with a name are
 * selected by name or string id, the others by number. Paper, media, tray and N-up values found in
 * no table leave the host's item alone, while duplex falls back to selection 0.
 */
#include "dproc/uni/pages/hostpush/host_record_push.h"

#include <compstui.h>

#include <cwchar>
#include <string>

#include "common/facts/system_facts.h"
#include "common/oemdev/record_facts.h"
#include "common/session/session_accessors.h"
#include "common/settings/duplex_rules.h"
#include "common/settings/sheet_rules.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/settings/page_paper_list.h"
#include "dproc/uni/model/settings/ui_settings_model.h"
#include "dproc/uni/pages/layout/nup_table.h"
#include "dproc/uni/pages/paper/basic_page.h"
#include "dproc/uni/pages/protocol/doc_page.h"
#include "dproc/uni/pages/protocol/host_settings_push.h"
#include "dproc/uni/pages/protocol/win32_page_services.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"

namespace {

// String ids, passed through MAKEINTRESOURCEW where a name pointer is otherwise expected.
constexpr WORD kHostPortrait = 64753;
constexpr WORD kHostLandscape = 64754;
constexpr WORD kHostNupNone = 64865;
constexpr WORD kHostDuplexNone = 9015;
constexpr WORD kHostDuplexLongEdge = 9016;
constexpr WORD kHostDuplexShortEdge = 9017;

template <typename Row>
std::wstring NameOf(const Row& row) {
  // A name that fills its whole array has no terminator, so the length is bounded by the array
  // size.
  return std::wstring(row.name, wcsnlen(row.name, sizeof(row.name) / sizeof(row.name[0])));
}

// The name of the first row of `rows` whose value is `value`; empty for none.
template <typename Row>
std::wstring RowName(const Row* rows, int value) {
  // A row with an empty keyword ends the table, and a null table counts as empty.
  for (const Row* row = rows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == value) return NameOf(*row);
  }
  return {};
}

void PushForm(PAGEENV& env, const OEMDEV& oem) {
  // A user-defined size is not looked up in the paper list.
  if (oem.nPaperSize == kUserDefinedPaper) {
    env.services.SetHostFormToLast();
    return;
  }
  const SESSIONWORK* work = GetSessionWork(env.context);
  if (work == nullptr) return;
  const PAPERENTRY* papers = work->inPapers;
  for (int i = 0; papers != nullptr && i < work->inPaperCount; ++i) {
    if (papers[i].paperId != oem.nPaperSize) continue;
    env.services.SetHostItemByName(DMPUB_FORMNAME, NameOf(papers[i].row).c_str());
    return;
  }
}

void PushNup(PAGEENV& env, const OEMDEV& oem) {
  // The flag outranks nNup, which is not looked at while N-up is off.
  if (oem.bNup == 0) {
    env.services.SetHostItemByName(DMPUB_NUP, MAKEINTRESOURCEW(kHostNupNone));
    return;
  }
  for (const OPTIONITEM146* row = GetNupTable(env.context); row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value != oem.nNup) continue;
    // A row with no host name is pushed as none, whereas a value without a row pushes nothing.
    env.services.SetHostItemByName(DMPUB_NUP, MAKEINTRESOURCEW(row->hostNameId != 0 ? row->hostNameId : kHostNupNone));
    return;
  }
}

void PushDuplex(PAGEENV& env, const OEMDEV& oem) {
  const WORD name = HostDuplexNameId(env.desc, oem);
  if (name != 0) {
    env.services.SetHostItemByName(DMPUB_DUPLEX, MAKEINTRESOURCEW(name));
  } else {
    env.services.SetHostItemSel(DMPUB_DUPLEX, 0);
  }
  DEVMODEW* dm = GetCurPublicDM(env.context);
  // The public duplex field is updated only if the DEVMODE already declares it through DM_DUPLEX.
  if (dm == nullptr || (dm->dmFields & DM_DUPLEX) == 0) return;
  const SESSIONWORK* work = GetSessionWork(env.context);
  const bool excel = work != nullptr && work->excelJobCtrl != 0 && IsExcelProcess();
  SETTINGSMODEL model = UiSettingsModel();
  // The description is set on a local copy, so the shared model is left as it is.
  model.desc = &env.desc;
  UpdatePublicDuplex(model, dm, oem, excel);
}

}  // namespace

WORD HostDuplexNameId(const DEVDESC& desc, const OEMDEV& oem) {
  if (IsOneSided(oem)) return kHostDuplexNone;
  // A booklet gets a binding edge even when the record does not count as two-sided.
  if (!IsTwoSided(oem) && !IsBooklet(oem)) return 0;
  return IsLongEdgeBinding(desc, oem.nOrientation, oem) != 0 ? kHostDuplexLongEdge : kHostDuplexShortEdge;
}

void PushSettingsToHost(PAGEENV& env) {
  if (IsEmptySession(env.context) || env.oem == nullptr) return;
  const OEMDEV& oem = *env.oem;
  // May be null; the host items are still pushed then, and just the DEVMODE writes are skipped.
  DEVMODEW* dm = GetCurPublicDM(env.context);
  PushForm(env, oem);
  env.services.SetHostItemByName(DMPUB_ORIENTATION,
                                 MAKEINTRESOURCEW(oem.nOrientation == 1 ? kHostPortrait : kHostLandscape));
  const std::wstring media = RowName(env.desc.MediaTypeRows, oem.nMediaType);
  if (!media.empty()) {
    env.services.SetHostItemByName(DMPUB_MEDIATYPE, media.c_str());
    // Follows the media type only when a row names it, unlike the paper source below, which is
    // written even when no tray row matches.
    if (dm != nullptr) dm->dmMediaType = static_cast<DWORD>(oem.nMediaType);
  }
  const std::wstring tray = RowName(env.desc.InTrayRows, oem.nDefaultSource);
  if (!tray.empty()) env.services.SetHostItemByName(DMPUB_DEFSOURCE, tray.c_str());
  if (dm != nullptr) dm->dmDefaultSource = oem.nDefaultSource;
  // This step runs on both sides of the copies push, so the collate push starts from its result;
  // keep the order.
  ClearOhpInterleaveForCopies(env);
  env.services.SetHostItemSel(DMPUB_COPIES_COLLATE, oem.nCopies);
  ClearOhpInterleaveForCopies(env);
  PushCollate(env);
  PushNup(env, oem);
  PushDuplex(env, oem);
  env.services.SetHostItemSel(DMPUB_ICMMETHOD, 0);
  // Intents count from 1 in the record and from 0 in the host's list, so intent 1 becomes
  // selection 0.
  env.services.SetHostItemSel(DMPUB_ICMINTENT, static_cast<LONG>(oem.ColorICM.nIntent) - 1);
  env.services.SetHostItemSel(DMPUB_TTOPTION, oem.nTTFont != 0 ? 1 : 0);
  env.services.SetHostItemSel(DMPUB_PRINTQUALITY, oem.byResolution);
}

void PushSettingsToHostItems(HWND page, PAGECONTEXT* context) {
  if (page == nullptr || context == nullptr || IsEmptySession(context) || IsEmptyDevDesc(UiDevDesc())) return;
  Win32DlgView view(page);
  Win32PageServices services(page, context, 0, nullptr);
  // The environment refers to the view and services above, so it must not be kept beyond this
  // call. The record may be null here; PushSettingsToHost tests for that.
  PAGEENV env{view, services, context, GetCurOEMDev(context), UiDevDesc()};
  PushSettingsToHost(env);
}
