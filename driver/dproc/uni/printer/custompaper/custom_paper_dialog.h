// The Custom Paper Setting dialog (template 115) of the Settings page: the
// printer's list of up to ten named paper sizes, each with its width and
// length, the unit it is shown in, its printable area and its paper id from
// 512 up. OK stores the list as the printer's "CustomPaperData" and each
// paper as a user form; Cancel touches nothing.
#pragma once

#include <windows.h>

#include <vector>

#include "common/resid/control_ids.h"
#include "dproc/uni/model/settings/custom_paper.h"
#include "dproc/uni/pages/protocol/page_services.h"
#include "dproc/uni/printer/custompaper/custom_paper_store.h"
#include "dproc/uni/printer/custompaper/custom_paper_range.h"
#include "dproc/uni/printer/custompaper/custom_paper_values.h"
#include "dproc/uni/sheet/fields/edit_field_defs.h"

enum : int {
  kCustomPaperLabel = IDC_CUSTOM_PAPER_LIST_LABEL,
  kCustomPaperList = IDC_CUSTOM_PAPER_LIST,
  kCustomPaperFullIcon = 1548,
  kCustomPaperAdd = IDC_CUSTOM_PAPER_ADD,
  kCustomPaperDelete = IDC_CUSTOM_PAPER_DELETE,
  kCustomPaperGroup = 1551,
  kCustomPaperNameLabel = IDC_CUSTOM_PAPER_NAME_LABEL,
  kCustomPaperName = IDC_CUSTOM_PAPER_NAME,
  kCustomPaperWidthLabel = IDC_CUSTOM_PAPER_WIDTH_LABEL,
  kCustomPaperWidth = IDC_CUSTOM_PAPER_WIDTH,
  kCustomPaperWidthSpin = IDC_CUSTOM_PAPER_WIDTH_SPIN,
  kCustomPaperWidthRange = IDC_CUSTOM_PAPER_WIDTH_RANGE,
  kCustomPaperLengthLabel = 1558,
  kCustomPaperLength = IDC_CUSTOM_PAPER_LENGTH,
  kCustomPaperLengthSpin = 1560,
  kCustomPaperLengthRange = 1561,
  kCustomPaperUnitGroup = 1409,
  kCustomPaperMm = IDC_CUSTOM_PAPER_MM,
  kCustomPaperInch = IDC_CUSTOM_PAPER_INCH,
};

inline constexpr int kCustomPaperNameChars = 19;

// What the open dialog keeps between its messages, one for each open dialog.
struct CUSTOMPAPERSTATE {
  // The dialog's papers and the one being edited (-1 none).
  std::vector<CUSTOMPAPERENTRY> entries;
  int current = -1;
  CUSTOMPAPERDATA atOpen{};
  // Set while the dialog writes its own edits: their change notices are not the user's.
  bool showing = false;
};

class CustomPaperDialog {
 public:
  CustomPaperDialog(PAGEENV& env, CustomPaperPort& port, CUSTOMPAPERSTATE& state)
      : env_(env), port_(port), state_(state) {}
  // Opens on the printer's stored papers.
  void Init();
  // Opens on `data` as if it were stored.
  void InitWith(const CUSTOMPAPERDATA& data);
  // Validates the current paper and stores everything; false keeps the
  // dialog open (a paper to correct, or a store that failed and was told).
  bool Ok();
  INT_PTR Command(WORD code, WORD id);
  // An arrow of a spin: the value moves by one unit of the shown kind.
  void Spin(int spinId, int delta);
  // The dialog's papers as they are now.
  int EntryCount() const;
  const CUSTOMPAPERENTRY& EntryAt(int index) const;

 private:
  PaperShown Kind(const CUSTOMPAPERENTRY& e) const;
  // The kind of the current paper, or without one the user's measure's.
  PaperShown CurrentKind() const;
  // The edit's field definition, where the model's data has one.
  const EDITFIELDDEF* SizeDef(bool width) const;
  // The range of the width or the length (CustomPaperSizeRange).
  int32_t MinTenths(bool width, bool finalCheck = false) const;
  int32_t MaxTenths(bool width, bool finalCheck = false) const;
  void ShowRanges(PaperShown kind);
  // The width or length as typed lies in its range (whole millimetres next to
  // an end that is not whole count as the end); else its range warning.
  bool SizeInRange(bool width);
  bool NameAllowed(const std::wstring& name);
  void FillList();
  void ShowCurrent();
  void ShowFields();
  void UpdateStates();
  void RewriteListText(int index);
  bool ValidateCurrent();
  // A rules' pass for a change of `changed` (0: the whole dialog).
  int RunRules(int changed);
  bool RuleCheck();
  void OnSelect();
  // The paper size (tenths of a millimetre) of the printer's settings as a
  // reset leaves them: a paper added without one to copy starts from it.
  OEMSIZE16 ResetPaperSize() const;
  void OnAdd();
  void OnDelete();
  void OnName();
  void OnSize(int id);
  void OnUnit(int id);
  bool NameTaken(const std::wstring& name, int self) const;

  PAGEENV& env_;
  CustomPaperPort& port_;
  CUSTOMPAPERSTATE& state_;
};

// The lowest paper id from 512 to 522 that none of `entries` uses, 523 when all are.
int FreeCustomPaperId(const CUSTOMPAPERENTRY* entries, int count);

const DWORD* CustomPaperHelpIds();
inline constexpr DWORD kCustomPaperHelpTopic = 8090;
