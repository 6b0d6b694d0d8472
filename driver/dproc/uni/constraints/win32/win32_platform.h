// The constraint pass on a real page: controls through user32, facts from
// the spooler (asked once per session), texts from the library's blocks.
#pragma once

#include <windows.h>

#include "dproc/uni/constraints/pass_platform.h"
#include "common/session/ui_session.h"
#include "dproc/uni/sheet/controls/page_controls.h"

class Win32ConstraintPlatform : public ConstraintPlatform {
 public:
  Win32ConstraintPlatform(HWND page, PAGECONTEXT* context);
  ~Win32ConstraintPlatform() override;
  Win32ConstraintPlatform(const Win32ConstraintPlatform&) = delete;
  Win32ConstraintPlatform& operator=(const Win32ConstraintPlatform&) = delete;

  int32_t PageId() override;
  bool HasControl(int32_t id) override;
  void InvalidatePage() override;
  void FocusPage() override;
  void EnableControl(int32_t id, bool enable) override;
  int ItemCount(int32_t id, bool list) override;
  LPARAM ItemData(int32_t id, bool list, int index) override;
  void SelectItem(int32_t id, bool list, int index) override;
  void SetCheck(int32_t id, int32_t state) override;
  void SetNumber(int32_t id, int32_t value) override;
  int ShowMessage(const WCHAR* text, const WCHAR* caption, UINT type) override;
  const WCHAR* MessageRow(MsgBlock block, int row) override;
  PRINTERFACTS Facts() override;
  bool HostEmfSpoolOn() override;
  void ClearHints() override;
  void AddHintRow(int32_t pageId, int row) override;
  void ClearStopIcons() override;
  void SetStopIconShown(int32_t iconId, bool shown) override;
  bool IsStopIconShown(int32_t iconId) override;
  void AppendStopIconReason(int32_t iconId, int tipRow) override;
  void FreeItemReasons() override;
  void AddItemReason(int32_t controlId, int32_t optionValue, int tipRow) override;
  void SetBuiltinStopIcons(int32_t changedControl, bool printerSideFilter) override;
  void DrawStopIcons() override;

 private:
  HWND page_;
  PAGECONTEXT* context_;
  PageControls controls_;  // the page's controls, read once for the pass
  HGLOBAL locked_[static_cast<size_t>(MsgBlock::Count)] = {};
  const MSGSTRBLOCK* blocks_[static_cast<size_t>(MsgBlock::Count)] = {};
};

// The spooler's facts of the session's printer (administer access, a
// printer connection, RAW only), asked once for the session that asks last:
// a sheet keeps its printer for its whole life.
PRINTERFACTS SessionPrinterFacts(PAGECONTEXT* context);
// Forgets the facts kept for the sessions (at detach).
void ForgetPassFacts();

// Whether the host spools EMF for the sheet of `context` (always on systems
// before Windows 2000).
bool HostSpoolsEmf(PAGECONTEXT* context);
