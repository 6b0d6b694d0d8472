// The two colour dialogs of the composite method page: the copy-protect
// pattern's colour, density and contrast (template 2090) and the stamp's
// colour and density (template 2103). Each keeps a copy of the record of
// its own for Cancel. Written against PAGEENV.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/features/option_item.h"
#include "dproc/uni/model/features/disp_str_table.h"
#include "dproc/uni/pages/protocol/page_services.h"

// A signed level with its slider, edit and spin buttons.
struct COLOURLEVEL {
  int slider;
  int edit;
  int spin;
  int min;
  int max;
  int16_t OEMDEV::*field;
  int messageRow;  // the range text of OK's warning
  int withheldFirst, withheldLast;  // its controls (label to last caption)
};

struct COLOURDIALOGFORM {
  int templateId;
  DISPSTRTBL* texts;
  int colourList;
  const OPTIONITEM144* colours;
  int16_t OEMDEV::*colour;
  COLOURLEVEL levels[2];
  int levelCount;
  // The colour is stored (and the rules asked) as soon as it is chosen;
  // otherwise only on OK.
  bool colourAtOnce;
  int withheld[4];  // further controls withheld without permission (0 ends)
  const DWORD* helpIds;
  DWORD helpTopic;
};

extern const COLOURDIALOGFORM kPatternColourForm;
extern const COLOURDIALOGFORM kStampColourForm;

class ColourDialog {
 public:
  ColourDialog(PAGEENV& env, const COLOURDIALOGFORM& form) : env_(env), form_(form) {}
  void Init();
  INT_PTR Command(WORD code, WORD id);
  // A slider moved: its edit and spin take its position, stored when valid.
  void OnSlider(int sliderId, int position);
  bool Ok();

 private:
  void ShowLevels();
  void Withhold();
  void MoveSlider(const COLOURLEVEL& level, int value);

  PAGEENV& env_;
  const COLOURDIALOGFORM& form_;
};

INT_PTR CALLBACK PatternColourDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK StampColourDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
