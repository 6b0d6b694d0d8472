// The colour-adjust view's exports for an application that hosts it.
#include "common/contracts/dproc_funcs.h"
#include "common/features/option_tables.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "common/trace/trace.h"
#include "dproc/uni/pages/coladjust/coladjust_host_buttons.h"
#include "dproc/uni/pages/coladjust/coladjust_texts.h"
#include "dproc/uni/pages/coladjust/coladjust_view.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"

namespace {

// The table ends at the row with an empty keyword, which is itself never compared.
bool IsObjectRow(int32_t object) {
  for (const OPTIONITEM144* r = g_opt_ColAdj_EachObject_op; r->head.keyword[0] != '\0'; ++r) {
    if (r->head.value == object) return true;
  }
  return false;
}

}  // namespace

extern "C" const COLADJPAGEROW* WINAPI ColAdjView_Pages(int32_t* count) {
  return Barrier("ColAdjView_Pages", static_cast<const COLADJPAGEROW*>(nullptr),
                 [&]() -> const COLADJPAGEROW* { return ColAdjViewPages(count); });
}

// A null host detaches the view and resets its whole state, including the tab and the recorded
// pages. Otherwise host and tab are stored, and this fails only without a view state.
extern "C" BOOL WINAPI ColAdjView_SetHost(PAGECONTEXT* context, HWND host, int32_t tab) {
  return Barrier("ColAdjView_SetHost", FALSE, [&]() -> BOOL {
    ColAdjViewState* state = ColAdjViewOf(context);
    if (state == nullptr) return FALSE;
    if (host == nullptr) {
      *state = ColAdjViewState{};
      return TRUE;
    }
    // Worked out before the host is stored. A call with the same host and another tab only changes
    // the tab; the texts and the object list are set up once for each new host.
    const bool newHost = state->host != host;
    state->host = host;
    state->tab = tab;
    if (newHost) {
      ReplaceDlgDispString(host, g_DispColAdjView);
      Win32DlgView view(host);
      view.ClearItems(kColAdjObjectList);
      FillFromRows(view, kColAdjObjectList, g_opt_ColAdj_EachObject_op);
      ShowColAdjObjectChoice(context);
    }
    return TRUE;
  });
}

// Stores the choice and nothing more: the controls are not refreshed here, which is what
// ColAdjView_Update is for.
extern "C" BOOL WINAPI ColAdjView_SetObject(PAGECONTEXT* context, int32_t settings, int32_t object) {
  return Barrier("ColAdjView_SetObject", FALSE, [&]() -> BOOL {
    OEMDEV* oem = GetCurOEMDev(context);
    if (oem == nullptr) return FALSE;
    // Both values are checked before either is stored, so a refused call leaves the old pair
    // whole. Settings 2 fails with any object.
    if ((settings != 0 && settings != 1) || !IsObjectRow(object)) {
      Trace(L"ColAdjView_SetObject: settings %d with object %d is no choice of the view; nothing stored",
            settings, object);
      return FALSE;
    }
    oem->ColorAdjustMFP.nMatchSettings = static_cast<uint8_t>(settings);
    oem->ColorAdjustMFP.nMatchType = static_cast<uint8_t>(object);
    return TRUE;
  });
}

extern "C" void WINAPI ColAdjView_Update(PAGECONTEXT* context) {
  Barrier("ColAdjView_Update", [&] { UpdateColAdjView(context); });
}

// FALSE tells the host that the message was not answered and is still its own to handle.
extern "C" BOOL WINAPI ColAdjView_HostMessage(PAGECONTEXT* context, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("ColAdjView_HostMessage", FALSE,
                 [&]() -> BOOL { return AnswerColAdjHostMessage(context, message, wParam, lParam) ? TRUE : FALSE; });
}
