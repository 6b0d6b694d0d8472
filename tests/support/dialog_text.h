// The text a dialog shows: its caption (id 0) or the text of one control.
#pragma once

#include <windows.h>

#include <string>

inline std::wstring DialogText(HWND dialog, int id) {
  WCHAR text[128] = {};
  if (id == 0) {
    GetWindowTextW(dialog, text, 128);
  } else {
    GetDlgItemTextW(dialog, id, text, 128);
  }
  return text;
}
