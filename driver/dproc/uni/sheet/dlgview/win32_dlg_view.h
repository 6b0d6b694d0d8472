// DlgView over a real dialog window: control messages sent to its children.
#pragma once

#include <optional>

#include "common/controls/window_text.h"  // WindowText, which the views and pages read controls with
#include "dproc/uni/sheet/controls/page_controls.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"

class Win32DlgView final : public DlgView {
 public:
  explicit Win32DlgView(HWND dialog) : dialog_(dialog) {}

  HWND Window() const override { return dialog_; }
  bool HasControl(int id) const override;
  int GetCheck(int id) const override;
  void SetCheck(int id, int state) override;
  int ItemCount(int id) const override;
  int AddItem(int id, const std::wstring& text, LPARAM data) override;
  void ClearItems(int id) override;
  std::wstring ItemText(int id, int index) const override;
  LPARAM ItemData(int id, int index) const override;
  int GetSel(int id) const override;
  void SetSel(int id, int index) override;
  std::wstring GetText(int id) const override;
  void SetText(int id, const std::wstring& text) override;
  void SetEditSel(int id, int start, int end) override;
  void GetEditSel(int id, int* start, int* end) const override;
  void LimitText(int id, int characters) override;
  void Enable(int id, bool enable) override;
  bool IsEnabled(int id) const override;
  void Show(int id, bool show) override;
  bool IsVisible(int id) const override;
  void Focus(int id) override;
  int FocusedControl() const override;
  void FocusNextAfter(int id, bool backwards) override;
  int ShowMessage(const std::wstring& text, const std::wstring& caption, UINT style) override;
  void SheetChanged() override;
  void PressSheetButton(int button) override;
  void MoveSheet(int x, int y, int width, int height) override;
  void Invalidate() override;

 private:
  // The dialog's control with the id, from one read of its children made on
  // first use (the view lives for one message; its controls do not change).
  HWND Control(int id) const;

  HWND dialog_;
  mutable std::optional<PageControls> controls_;
};

// Whether a window is a combo box (else a list box is assumed for items).
bool IsComboBoxWindow(HWND window);
