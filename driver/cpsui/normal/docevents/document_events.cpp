#include "cpsui/normal/docevents/document_events.h"

#include <winddiui.h>

#include <cstring>
#include <memory>

#include "cpsui/normal/attach/kept_ui_library.h"
#include "cpsui/normal/attach/module.h"
#include "common/auth/auth_store.h"
#include "common/handles/handles.h"
#include "cpsui/normal/docevents/auth_checks.h"
#include "cpsui/normal/docevents/form_registration.h"
#include "cpsui/normal/docevents/job_values.h"
#include "cpsui/normal/docevents/user_authenticate.h"
#include "cpsui/normal/events/encryption_key.h"
#include "common/loader/sibling_path.h"
#include "common/oemdev/oemdev_locate.h"
#include "common/oemdev/oemdev_validate.h"
#include "common/render_pdev/oem_escapes.h"
#include "common/render_pdev/render_pdev.h"

namespace {

constexpr INT kEventSuccess = 1;
constexpr INT kEventFailure = -1;
constexpr DWORD kFilteredEvents[] = {DOCUMENTEVENT_CREATEDCPRE, DOCUMENTEVENT_STARTDOCPOST, DOCUMENTEVENT_STARTPAGE,
                                     DOCUMENTEVENT_RESETDCPRE};

HRESULT Answer(PINT result, INT value, HRESULT hr) {
  if (result != nullptr) *result = value;
  return hr;
}

// What the renderer of this device context holds: the job's settings and its
// own record, each copied whole through a private escape.
struct RendererState {
  std::unique_ptr<OEMDEV> oem = std::make_unique<OEMDEV>();
  std::unique_ptr<RENDER_PDEV> pdev = std::make_unique<RENDER_PDEV>();

  bool Fetch(HDC dc) {
    std::memset(oem.get(), 0, sizeof *oem);
    std::memset(pdev.get(), 0, sizeof *pdev);
    return ExtEscape(dc, OEMESC_GET_OEMDEV, 0, nullptr, sizeof *oem, reinterpret_cast<LPSTR>(oem.get())) > 0 &&
           ExtEscape(dc, OEMESC_GET_PDEV, 0, nullptr, sizeof *pdev, reinterpret_cast<LPSTR>(pdev.get())) > 0;
  }
};

HRESULT QueryFilter(ULONG cbOut, PVOID pvOut, PINT result) {
  auto* filter = static_cast<DOCEVENT_FILTER*>(pvOut);
  constexpr DWORD kCount = ARRAYSIZE(kFilteredEvents);
  const size_t needed = offsetof(DOCEVENT_FILTER, aDocEventCall) + sizeof kFilteredEvents;
  if (filter != nullptr && filter->cElementsAllocated >= kCount && (cbOut == 0 || cbOut >= needed)) {
    filter->cElementsReturned = kCount;
    std::memcpy(filter->aDocEventCall, kFilteredEvents, sizeof kFilteredEvents);
  }
  return Answer(result, kEventSuccess, S_OK);
}

// The job's settings in the application's DEVMODE: found only where the
// whole record lies inside the private bytes, and only when valid.
bool FindJobSettings(HANDLE printer, DEVMODEW* dm, OEMDEV* out) {
  if (dm == nullptr || dm->dmDriverExtra < sizeof(OEMDEV)) return false;
  const OEMDEV* found = FindOEMDevPtr(dm);
  if (found == nullptr) return false;
  std::memcpy(out, found, sizeof *out);
  return IsValidOEMDev(printer, dm, out) != FALSE;
}

HRESULT CreateDcPre(HANDLE printer, PVOID pvIn, PINT result) {
  auto* create = static_cast<DOCEVENT_CREATEDCPRE*>(pvIn);
  if (create == nullptr) return Answer(result, kEventSuccess, S_OK);
  // The options that hold for this job are stored before its settings are
  // looked at: a job whose DEVMODE carries none of ours (an application's
  // public-only DEVMODE) still renders, and must not read an earlier job's.
  DEVOPTION opt = CuiPrinterDevOption(printer);
  CUI_SaveOptionIdList(printer, opt);
  auto oem = std::make_unique<OEMDEV>();
  if (!FindJobSettings(printer, create->pdm, oem.get())) return Answer(result, kEventSuccess, S_OK);
  // A job that records no form, needs no entries and no key needs no later event.
  if (oem->bCreateForm == 0 && !IsAuthenticationNeeded(&opt) && !CUI_IsJobKeyNeeded(oem.get(), &opt)) {
    return Answer(result, 0, E_NOTIMPL);
  }
  return Answer(result, kEventSuccess, S_OK);
}

HRESULT StartDocPost(FormFileJobs* jobs, HANDLE printer, HDC dc, ULONG cbIn, PVOID pvIn, PINT result) {
  DWORD jobId = 0;
  if (pvIn != nullptr && cbIn >= sizeof(DWORD)) std::memcpy(&jobId, pvIn, sizeof jobId);
  if (jobId == 0) return Answer(result, kEventFailure, E_FAIL);
  RendererState state;
  if (!state.Fetch(dc)) return Answer(result, kEventFailure, E_FAIL);
  HMODULE ui = KeptUiLibrary();
  if (ui == nullptr) return Answer(result, kEventSuccess, S_OK);  // no prompts, key or form file

  const PluginModel& model = CuiModel();
  OEMDEV* oem = state.oem.get();
  DEVOPTION opt = CuiPrinterDevOption(printer);
  int outcome = 0;
  if (IsAuthenticationNeeded(&opt)) {
    LoadAuthenticationSettings(printer, oem);
    outcome = CUI_UserAuthenticate(CuiDevDesc(), &opt, model.optionList, ui, printer, oem);
  }
  if (CUI_IsJobKeyNeeded(oem, &opt)) {
    if (opt.AutoAcquisition != 0) FetchDeviceKey(ui, printer, &opt, oem);
    CUI_SaveEncryptionKey(printer, opt);
  }
  CUI_SaveOptionIdList(printer, opt);
  jobs->Drop(dc);
  // A job that asks to record a form and cannot have its file listed is
  // cancelled (the user is told why): printed on paper it would pass for a
  // recorded form.
  bool formRefused = false;
  if (oem->bCreateForm != 0 && outcome != kAuthCancel) {
    const FormRegistration form = RegisterFormFile(ui, printer, *oem);
    if (!form.path.empty()) jobs->Set(dc, form.path);
    formRefused = form.refused;
  }
  if (outcome == kAuthCancel || formRefused) {
    ExtEscape(dc, OEMESC_SUPPRESS_OUTPUT, 0, nullptr, 0, nullptr);
    CancelSpoolerJob(printer, jobId);
  }
  // A job cancelled for its form prints nothing: its entries are not kept
  // as a printed job's.
  StoreAuthOutcome(printer, oem, outcome == kAuthPrint && !formRefused);
  return Answer(result, kEventSuccess, S_OK);
}

HRESULT StartPage(FormFileJobs* jobs, HDC dc, PINT result) {
  RendererState state;
  if (!state.Fetch(dc)) return Answer(result, kEventFailure, E_FAIL);
  if (state.oem->bCreateForm == 0 || state.pdev->hFormFile != INVALID_HANDLE_VALUE) {
    return Answer(result, kEventSuccess, S_OK);
  }
  // Only the file this job created takes its recording.
  std::wstring path = jobs->Take(dc);
  if (path.empty()) return Answer(result, kEventSuccess, S_OK);
  FileHandle owned(OpenFormFileForRecording(path));
  if (!owned) return Answer(result, kEventSuccess, S_OK);
  HANDLE file = owned.get();
  if (ExtEscape(dc, OEMESC_SET_FORMFILE, sizeof file, reinterpret_cast<LPCSTR>(&file), 0, nullptr) <= 0) {
    return Answer(result, 0, E_FAIL);
  }
  // The renderer keeps the file for the job's recording and closes it.
  owned.release();
  return Answer(result, kEventSuccess, S_OK);
}

}  // namespace

void FormFileJobs::Set(HDC dc, const std::wstring& path) {
  std::lock_guard<std::mutex> hold(lock_);
  paths_[dc] = path;
}

std::wstring FormFileJobs::Take(HDC dc) {
  std::lock_guard<std::mutex> hold(lock_);
  auto found = paths_.find(dc);
  if (found == paths_.end()) return L"";
  std::wstring path = found->second;
  paths_.erase(found);
  return path;
}

void FormFileJobs::Drop(HDC dc) {
  std::lock_guard<std::mutex> hold(lock_);
  paths_.erase(dc);
}

HRESULT CUI_DocumentEvent(FormFileJobs* jobs, HANDLE printer, HDC dc, INT event, ULONG cbIn, PVOID pvIn, ULONG cbOut,
                          PVOID pvOut, PINT result) {
  switch (event) {
    case DOCUMENTEVENT_QUERYFILTER:
      return QueryFilter(cbOut, pvOut, result);
    case DOCUMENTEVENT_CREATEDCPRE:
      return CreateDcPre(printer, pvIn, result);
    case DOCUMENTEVENT_STARTDOCPOST:
      return StartDocPost(jobs, printer, dc, cbIn, pvIn, result);
    case DOCUMENTEVENT_STARTPAGE:
      return StartPage(jobs, dc, result);
    default:
      return Answer(result, kEventSuccess, S_OK);
  }
}
