// The Edit Watermark dialog (template 111): the session's shared and
// personal watermarks in display order, one of them edited at a time in the
// current record (its title, text, position, angle, font, style, size,
// frame, density, list and switches), with New, Delete, Up and Down and
// Default; OK writes the dialog's list into the session's lists, Cancel puts
// the record back. Written against PAGEENV; the list items keep their
// watermarks in blocks of their own until the dialog goes.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/oemdev/oemdev_records.h"
#include "dproc/uni/marks/watermark/watermark_list_item.h"
#include "dproc/uni/pages/protocol/page_services.h"

// Who may change the shared list from this dialog: those who administer the
// printer, unless one job's settings are edited on a printer connection.
// Tests put their own answer here.
extern bool (*g_WatermarkSharedEditable)(PAGECONTEXT* context);

class WatermarkDialog {
 public:
  explicit WatermarkDialog(PAGEENV& env) : env_(env) {}
  void Init();
  INT_PTR Command(WORD code, WORD id);
  // OK: ranges, the commit of the edited watermark, the session's lists
  // written; false keeps the dialog open.
  bool Ok();
  // WM_DESTROY: the items' blocks freed.
  void Destroy();
  // The enable states by the list's counts and the user's rights.
  void Refresh();
  // Another item was chosen in the list: the edited one committed first.
  void Switch();
  // The density slider moved to `position` (0 white to 255 black).
  void DensityMoved(int position);

 private:
  // The length of the name and text fields: 60 in a changed session, else 30.
  int TextChars() const;
  WMITEM* ItemAt(int index) const;
  int Count(bool shared) const;
  bool Shared() const;
  void SetShared(bool shared);
  void FillList();
  void LoadEdited();
  void ShowEdited();
  bool Validate();
  bool Commit();
  // The rules' pass over the list after a commit; when they undo it, the
  // watermark at `kept` is edited again.
  void PassOverList(uint16_t kept);
  void OnAdd();
  void OnDelete();
  void OnMove(int by);
  void OnSharing();
  void OnSwitch(int id, uint8_t WMKINFO::*field);
  void OnDefault();
  // A font, style or frame chosen: kept unless the rules refuse it.
  void OnChoice(int id);
  // X, Y, angle or size typed or spun: stored while it is a number in range.
  void OnNumberTyped(int id);
  void UpdatePreview();
  void Warn(int textRow, int extraRow, const std::wstring& argument);

  PAGEENV& env_;
};

// The warning the dialog gives a title another watermark has: "A watermark
// named ... already exists", also when another process stored it first.
void ShowWatermarkTitleTaken(DlgView& view, const std::wstring& title);
