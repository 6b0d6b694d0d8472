// DoConstraints: binds the feature table to the calling page's session and
// runs a pass with the Win32 backing.
#include "common/trace/barrier.h"
#include "dproc/uni/constraints/constraint_marks.h"
#include "common/contracts/dproc_funcs.h"

#include "common/resid/control_ids.h"
#include "dproc/uni/constraints/constraint_pass.h"
#include "dproc/uni/constraints/feature_binding.h"
#include "dproc/uni/constraints/paper_dialog_mark.h"
#include "dproc/uni/constraints/win32/return_pass.h"
#include "dproc/uni/constraints/win32/win32_platform.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/sheet/controls/list_selections.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/settings/custom_paper.h"
#include "dproc/uni/constraints/constraints_attach.h"

namespace {

constexpr int kCustomPaperList = IDC_CUSTOM_PAPER_LIST;

// Handed to the binding as a callback for settings supplied by the device library. It answers null
// when that library does not offer the function, so the caller must cope with a missing pointer.
void* DeviceSettingOf(const char* keyword, OEMDEV* oem, DEVOPTION* opt, int32_t* width) {
  const DDPROCFUNCS& dd = DDProc();
  if (dd.DDProc_FeatureNameValuePtr == nullptr) return nullptr;
  return dd.DDProc_FeatureNameValuePtr(keyword, FALSE, oem, opt, width);
}

}  // namespace

// Binds first and evaluates second, because the rules read the settings through the pointers that
// the binding puts into the engine's shared feature table. The table thus reflects the page of the
// latest call. A page without a session is answered with 0 before anything is bound.
extern "C" int WINAPI DoConstraints(int bindOnly, HWND page, HWND, WORD changedControl, int devOptionIndex) {
  // Whatever escapes the binding or the pass leaves the change unchecked.
  return Barrier("DoConstraints", UnfinishedPassAnswer(changedControl), [&]() -> int {
    // Every negative value is folded to -1, the one value that means "not about a device option".
    if (devOptionIndex < -1) devOptionIndex = -1;
    auto* context = reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(page, DWLP_USER));
    if (context == nullptr || context->lParam == 0) return 0;
    CSTENGINE& engine = LibraryConstraintEngine();
    DEVOPTION* opt = GetCurDevOption(context);
    SESSIONWORK* work = GetSessionWork(context);
    // The pass reads and writes this sheet's own constraint marks.
    ActiveConstraintMarks marks(work);
    OEMDEV* oem = GetCurOEMDev(context);
    const auto* head = reinterpret_cast<const SESSIONHEAD*>(context->lParam);

    PASSINPUT in;
    // A pass about a device option runs without the OEMDEV, and the binding below receives the
    // same null.
    in.oem = devOptionIndex >= 0 ? nullptr : oem;
    in.devOption = opt;
    in.work = work;
    in.changedControl = changedControl;
    in.devOptionIndex = devOptionIndex;
    in.paperListsBuilt = work != nullptr && work->paperListsBuilt != 0;
    in.standalone = head->valid == 0;
    in.printerSideFilter = head->valid != 0 ? head->kind == kSessionKindPrinter : head->kind != 0;
    // Without a DEVOPTION there is no setting to consult, so messages stay off.
    in.showMessages = opt != nullptr && opt->DisplayConstMsg != 0;

    BINDINPUT bind{};
    bind.defs = engine.defs;
    bind.desc = engine.desc;
    bind.deviceOptions = engine.deviceOptions;
    bind.oem = in.oem;
    bind.devOption = opt;
    bind.supplied = &DeviceSettingOf;
    // Looks for the list control to recognise the custom paper dialog, and only when a control has
    // changed. The addresses of the entry's fields are bound, not copies, so the selected entry
    // must outlive the pass.
    if (work != nullptr && changedControl != 0 && GetDlgItem(page, kCustomPaperList) != nullptr) {
      // The paper the custom paper dialog works on.
      if (CUSTOMPAPERENTRY* entry = GetSelPerPageItem(page)) {
        bind.customWidth = &entry->nWidth;
        bind.customLength = &entry->nLength;
      }
    }
    // The paper dialogs of the Basic page are modal and mark themselves open.
    const PAPERDIALOGMARK& paperDialog = PaperDialogMark();
    bind.autoTrayDialogOpen = paperDialog.open == kPaperDialogAutoTray;
    in.paperSettingDialog = paperDialog.open == kPaperDialogTrays;
    in.keptInTray = paperDialog.keptInTray;
    in.keptMediaType = paperDialog.keptMediaType;
    BindFeatureValues(&engine.table, bind);
    // Bind-only callers want just the refreshed table; no rule is run and 0 is returned.
    if (bindOnly != 0) return 0;

    // The last argument is true only for a pass with no changed control and no device option. Done
    // is reached only if the pass returns normally; an exception skips it on the way to the
    // barrier.
    PagePassRecord record(page, context, changedControl == 0 && devOptionIndex < 0);
    Win32ConstraintPlatform platform(page, context);
    const int result = RunConstraintPass(engine, platform, in);
    record.Done();
    return result;
  });
}
