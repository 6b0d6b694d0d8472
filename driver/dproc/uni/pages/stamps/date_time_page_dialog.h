// The date/time/page edit dialog (template 2055, or the short 191 by the
// model's dialog type): the date stamp (pages, and on 2055 its format,
// colour and position) and the page-number stamp (first page and number,
// the covers, and on 2055 colour and position). Written against PAGEENV;
// the template in use is the dialog's page id for the rules and help.
#pragma once

#include <windows.h>

#include "dproc/uni/pages/protocol/page_services.h"

inline constexpr int32_t kPageNumberLow = 1;
inline constexpr int32_t kPageNumberHigh = 99999;

class DateTimePageDialog {
 public:
  DateTimePageDialog(PAGEENV& env, int templateId) : env_(env), templateId_(templateId) {}
  void Init();
  INT_PTR Command(WORD code, WORD id);
  bool Ok();

 private:
  bool Full() const { return templateId_ == 2055; }
  void FillLists();
  void ShowControls();
  void Refresh();
  void OnSwitch(int id);
  void OnColour(int id);
  void OnNumber(int id);
  void OnCover();
  void OnFormat();
  void OnDefault();

  PAGEENV& env_;
  int templateId_;
};

const DWORD* DateTimePageHelpIds();

// The digits an edit keeps as they are typed: the text up to its first
// character that is not a digit.
std::wstring LeadingDigits(const std::wstring& text);
// The number of a text within low..high, or false.
bool NumberInRange(const std::wstring& text, int32_t low, int32_t high, int32_t* value);
