// Spooling fixes and sheet normalisers.
#include "dproc/uni/model/settings/sheet_settings.h"

#include "common/facts/host_emf_spool.h"
#include "common/facts/printer_facts.h"
#include "common/facts/system_facts.h"
#include "common/host/oem_records.h"
#include "common/oemdev/record_facts.h"
#include "common/session/session_accessors.h"
#include "common/settings/duplex_rules.h"
#include "dproc/uni/model/settings/life_cycle.h"

namespace {

// What the spooling of the page's sheet allows.
struct SPOOLFACTS {
  bool emfOn;
  bool rawOnly;
  HANDLE printer;  // null when the session has none
};

// Starts from the permissive case, EMF on and no RAW-only queue, and changes a fact only when the
// host's items or the printer can be asked. A sheet without host data therefore loses no setting.
SPOOLFACTS SpoolFactsOf(PAGECONTEXT* context) {
  SPOOLFACTS facts{true, false, GetCurPrinter(context)};
  if (facts.printer == INVALID_HANDLE_VALUE) facts.printer = nullptr;
  const DOCSESSION* doc = GetSheetDocSession(context);
  const OEMCUIPPARAM* ui = doc != nullptr ? doc->cuipParam : nullptr;
  // Systems before Windows 2000 spool EMF whatever the host's item says.
  if (GetOSVersionClass() > kOsNT4 && ui != nullptr) {
    facts.emfOn = IsHostEMFSpoolOn(ui->pDrvOptItems, ui->cDrvOptItems) != FALSE;
  }
  // Without a printer the queue cannot be asked and counts as taking more than RAW data.
  facts.rawOnly = facts.printer != nullptr && IsPrinterRawOnly(facts.printer);
  return facts;
}

// A poster value survives only when the model makes posters, EMF spooling is on and the queue is
// not RAW-only. With EMF off, an nNup of 8 and a factory value of 1, the record gets 1 and the
// answer is 1.
int FixPoster(const SETTINGSMODEL& model, const SPOOLFACTS& facts, OEMDEV* oem) {
  if (oem == nullptr || model.builtinDefault == nullptr || !IsPosterNupValue(oem->nNup)) return 0;
  bool posters = model.Desc().sw(DevSwitch::Poster) != 0;
  if (posters && facts.emfOn && !facts.rawOnly) return 0;
  // When the factory value is the same poster value there is nothing to fall back to, and no
  // change is reported.
  if (oem->nNup == model.builtinDefault->nNup) return 0;
  oem->nNup = model.builtinDefault->nNup;
  return 1;
}

// Follows FixPoster but asks for no model switch; only the spooling decides.
int FixBooklet(const SETTINGSMODEL& model, const SPOOLFACTS& facts, OEMDEV* oem) {
  if (oem == nullptr || model.builtinDefault == nullptr || !IsBooklet(*oem)) return 0;
  if (facts.emfOn && !facts.rawOnly) return 0;
  if (oem->nDuplex == model.builtinDefault->nDuplex) return 0;
  oem->nDuplex = model.builtinDefault->nDuplex;
  return 1;
}

int NormalizeFourEdgeBinding(const SETTINGSMODEL& model, OEMDEV* oem) {
  if (oem == nullptr || model.Desc().sw(DevSwitch::BindingEdge) == 0) return 0;
  return NormalizeBindingEdge(model.Desc(), oem);
}

// The session accessors take a page context, so a session held directly is wrapped in one with
// nothing but lParam set.
PAGECONTEXT ContextOf(DOCSESSION* session) {
  PAGECONTEXT context{};
  context.lParam = reinterpret_cast<LPARAM>(session);
  return context;
}

}  // namespace

int FixLayoutForSpool(const SETTINGSMODEL& model, DOCSESSION* session) {
  if (session == nullptr) return 0;
  PAGECONTEXT context = ContextOf(session);
  if (IsEmptySession(&context)) return 0;
  return FixPoster(model, SpoolFactsOf(&context), GetCurOEMDev(&context));
}

int FixSheetLayoutForSpool(const SETTINGSMODEL& model, PAGECONTEXT* context) {
  if (context == nullptr || IsEmptySession(context)) return 0;
  return FixPoster(model, SpoolFactsOf(context), GetCurOEMDev(context));
}

int FixSheetBookletForSpool(const SETTINGSMODEL& model, PAGECONTEXT* context) {
  if (context == nullptr || IsEmptySession(context)) return 0;
  return FixBooklet(model, SpoolFactsOf(context), GetCurOEMDev(context));
}

int NormalizeSheetBindingEdge(const SETTINGSMODEL& model, PAGECONTEXT* context) {
  return NormalizeFourEdgeBinding(model, GetCurOEMDev(context));
}

// `record` need not belong to the session, which lets a caller adjust a copy before storing it.
// Without a real session the spooling fixes are skipped but the normalisers still run.
int NormalizeSheetSettings(const SETTINGSMODEL& model, PAGECONTEXT* context, OEMDEV* record) {
  OEMDEV* oem = record != nullptr ? record : GetCurOEMDev(context);
  if (oem == nullptr) return 0;
  // The record is worked on where it lies: the session's own record only
  // lends the session's facts, which the steps below read from the context.
  const bool sheet = context != nullptr && !IsEmptySession(context);
  // The null printer also keeps the monochrome step below from running without a sheet.
  const SPOOLFACTS facts = sheet ? SpoolFactsOf(context) : SPOOLFACTS{true, false, nullptr};
  int changed = 0;
  if (sheet) {
    // The spooling fixes come first so that the normalisers work on the N-up and duplex values
    // that remain.
    changed |= FixPoster(model, facts, oem);
    changed |= FixBooklet(model, facts, oem);
  }
  // The results are gathered with |= so that each step runs even after an earlier one has changed
  // something.
  changed |= NormalizeFourEdgeBinding(model, oem);
  changed |= NormalizeNupStyle(oem);
  changed |= NormalizeStaplePosition(model.Desc(), oem);
  changed |= NormalizeBookletBinding(oem);
  changed |= NormalizeCombinationOp(model.Desc(), oem);
  // This is not counted in the answer: a result of 0 can still come with a new nColorMode.
  if (facts.printer != nullptr && IsMonoDriverPrinter(facts.printer, nullptr)) oem->nColorMode = 1;
  return changed;
}
