// The one way a page's or dialog's handlers reach its controls: check
// state, combo and list items with their data, edit text, enabling and
// showing, focus, message boxes and the property sheet around the page.
// Win32DlgView backs it with a real dialog window; RecordingDlgView keeps
// the controls in memory and records what was done, so the logic of a page
// runs headless.
#pragma once

#include <windows.h>

#include <string>

inline constexpr int kNoItem = -1;

// The check state (BST_CHECKED or BST_UNCHECKED) that shows a switch.
inline int CheckState(bool on) { return on ? BST_CHECKED : BST_UNCHECKED; }

class DlgView {
 public:
  virtual ~DlgView() = default;

  // The page or dialog window; null for a view without one.
  virtual HWND Window() const = 0;
  virtual bool HasControl(int id) const = 0;

  // Check boxes and radio buttons: BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE.
  virtual int GetCheck(int id) const = 0;
  virtual void SetCheck(int id, int state) = 0;

  // Combo boxes and list boxes alike. Indexes out of range answer kNoItem,
  // 0 data or an empty text.
  virtual int ItemCount(int id) const = 0;
  virtual int AddItem(int id, const std::wstring& text, LPARAM data) = 0;
  virtual void ClearItems(int id) = 0;
  virtual std::wstring ItemText(int id, int index) const = 0;
  virtual LPARAM ItemData(int id, int index) const = 0;
  virtual int GetSel(int id) const = 0;
  virtual void SetSel(int id, int index) = 0;

  // Edit and static texts, and the captions of buttons.
  virtual std::wstring GetText(int id) const = 0;
  virtual void SetText(int id, const std::wstring& text) = 0;
  // The caret or selection of an edit control, in characters.
  virtual void SetEditSel(int id, int start, int end) = 0;
  virtual void GetEditSel(int id, int* start, int* end) const = 0;
  virtual void LimitText(int id, int characters) = 0;

  virtual void Enable(int id, bool enable) = 0;
  virtual bool IsEnabled(int id) const = 0;
  virtual void Show(int id, bool show) = 0;
  virtual bool IsVisible(int id) const = 0;
  // Moves the keyboard focus to the control as the dialog manager does.
  virtual void Focus(int id) = 0;
  // The control that has the keyboard focus; 0 when none of the window's has it.
  virtual int FocusedControl() const = 0;
  // Passes the focus on from the control `id` (one just disabled) to the
  // next enabled control in tab order as the states stand now, the one
  // before it when `backwards`; the focus moves once the message being
  // handled is done.
  virtual void FocusNextAfter(int id, bool backwards) = 0;

  // A message box owned by the window; the button pressed (IDOK, IDYES...).
  virtual int ShowMessage(const std::wstring& text, const std::wstring& caption, UINT style) = 0;

  // The property sheet around a page: tells it the page changed, presses
  // one of its buttons (PSBTN_*) and moves or sizes it.
  virtual void SheetChanged() = 0;
  virtual void PressSheetButton(int button) = 0;
  virtual void MoveSheet(int x, int y, int width, int height) = 0;
  // Repaints the page and its pictures (without erasing).
  virtual void Invalidate() = 0;
};
