// DlgView kept in memory: controls are added by id, every change and every
// sheet or message-box request is recorded as one line ("SetText 1011 5"),
// and message boxes answer from a script (IDOK when it runs out).
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "dproc/uni/sheet/dlgview/dlg_view.h"

class RecordingDlgView final : public DlgView {
 public:
  struct Item {
    std::wstring text;
    LPARAM data = 0;
  };
  struct Control {
    int check = BST_UNCHECKED;
    std::wstring text;
    std::vector<Item> items;
    int sel = kNoItem;
    int selStart = 0;
    int selEnd = 0;
    int limit = 0;
    bool enabled = true;
    bool visible = true;
  };
  struct Box {
    std::wstring text;
    std::wstring caption;
    UINT style = 0;
  };

  explicit RecordingDlgView(HWND window = nullptr) : window_(window) {}

  // Adds (or replaces) a control; answers it for further set-up.
  Control& Add(int id);
  Control* Find(int id);
  const Control* Find(int id) const;
  void ScriptAnswer(int answer) { answers_.push_back(answer); }

  const std::vector<std::string>& Calls() const { return calls_; }
  const std::vector<Box>& Boxes() const { return boxes_; }
  void ClearCalls() { calls_.clear(); }

  HWND Window() const override { return window_; }
  bool HasControl(int id) const override { return Find(id) != nullptr; }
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
  int FocusedControl() const override { return focused_; }
  // Tab order here is the order of the controls' ids.
  void FocusNextAfter(int id, bool backwards) override;
  int ShowMessage(const std::wstring& text, const std::wstring& caption, UINT style) override;
  void SheetChanged() override;
  void PressSheetButton(int button) override;
  void MoveSheet(int x, int y, int width, int height) override;
  void Invalidate() override;

  // Records a line of the caller's own (a step that is not a control call).
  void Record(const std::string& line) { calls_.push_back(line); }

 private:
  HWND window_;
  std::map<int, Control> controls_;
  std::vector<std::string> calls_;
  std::vector<Box> boxes_;
  std::deque<int> answers_;
  int focused_ = 0;
};
