// Everything a constraint pass asks of the window system, the spooler, the
// host and the hint and stop-icon tables, behind one small interface: the
// Win32 backing serves the library, a recording stand-in serves the tests.
#pragma once

#include <windows.h>

#include <cstdint>

#include "dproc/uni/model/features/msg_str_block.h"

// Facts about the printer of the session, asked once per session.
struct PRINTERFACTS {
  bool collected = false;
  bool adminAccess = false;
  bool rawOnly = false;  // the queue takes RAW data only
  bool nt6OrLater = false;
  bool connection = false;  // the printer's key is missing locally
};

class ConstraintPlatform {
 public:
  virtual ~ConstraintPlatform() = default;

  // The page or dialog that runs the pass.
  virtual int32_t PageId() = 0;  // its window identifier; 0 for a top-level dialog
  virtual bool HasControl(int32_t id) = 0;
  virtual void InvalidatePage() = 0;
  virtual void FocusPage() = 0;
  virtual void EnableControl(int32_t id, bool enable) = 0;  // enabling only while visible
  // Combo boxes (list false) and list boxes (list true).
  virtual int ItemCount(int32_t id, bool list) = 0;
  // Item data of an item, 0 when the item does not exist.
  virtual LPARAM ItemData(int32_t id, bool list, int index) = 0;
  virtual void SelectItem(int32_t id, bool list, int index) = 0;
  virtual void SetCheck(int32_t id, int32_t state) = 0;
  virtual void SetNumber(int32_t id, int32_t value) = 0;

  // A message box owned by the active window; answers IDOK, IDYES or IDNO.
  virtual int ShowMessage(const WCHAR* text, const WCHAR* caption, UINT type) = 0;
  // Row of a message-text block, "" when missing.
  virtual const WCHAR* MessageRow(MsgBlock block, int row) = 0;

  // Spooler and host facts of the session.
  virtual PRINTERFACTS Facts() = 0;
  virtual bool HostEmfSpoolOn() = 0;

  // The hint table: cleared, then filled with "HintStr" rows per page.
  virtual void ClearHints() = 0;
  virtual void AddHintRow(int32_t pageId, int row) = 0;
  // The stop-icon table of the page.
  virtual void ClearStopIcons() = 0;
  virtual void SetStopIconShown(int32_t iconId, bool shown) = 0;
  virtual bool IsStopIconShown(int32_t iconId) = 0;
  virtual void AppendStopIconReason(int32_t iconId, int tipRow) = 0;
  virtual void FreeItemReasons() = 0;
  virtual void AddItemReason(int32_t controlId, int32_t optionValue, int tipRow) = 0;
  virtual void SetBuiltinStopIcons(int32_t changedControl, bool printerSideFilter) = 0;
  // Draws every stop icon of the page and gives it its reason as a tooltip.
  virtual void DrawStopIcons() = 0;
};

// Appends `text` to a wide buffer: as is when the buffer is empty, else after
// CR LF; cut to capacity - 1 characters, always terminated.
void AppendHintLine(WCHAR* buffer, size_t capacity, const WCHAR* text);

// Backslash-n becomes a blank and a line feed, in place.
void ConvertNewlineEscapes(WCHAR* text);
