// The middle-server dialog's template, built in memory from the fields: a
// "Public user" check box, every field's controls (hidden until the dialog
// lays them out, only fixed texts visible) and OK and Cancel. Positions are
// in dialog units and hold only until the dialog's initialisation moves the
// controls.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dproc/uni/printer/middleserver/middle_server_fields.h"

// Writers of one dialog item each, appended to `out` on a 4-byte boundary.
// A class or text given as a number below 65,536 is written as an ordinal.
struct DLGITEMSPEC {
  std::wstring text;
  int id;
  std::wstring cls;
  DWORD style;  // WS_CHILD is added
  int x, y, cx, cy;
};
void AddDlgItem(std::vector<uint8_t>& out, const DLGITEMSPEC& item);
void AddEditItem(std::vector<uint8_t>& out, int id, int x, int y, int cx, DWORD extraStyle = 0);
void AddStaticItem(std::vector<uint8_t>& out, const std::wstring& text, int id, int x, int y, int cx, DWORD style);
void AddCenteredStaticItem(std::vector<uint8_t>& out, const wchar_t* text, int id, int x, int y);

// The whole template; empty when there are no fields.
std::vector<uint8_t> BuildMiddleServerTemplate(const std::vector<MIDDLESERVERFIELDNODE>& fields);
