// What the Version page (template 106) and the Version information dialog
// (186) show: the driver's name and version, the component versions lined
// up behind their labels at one tab stop, and the maker's three lines, read
// from the view's display table; and the paint step that draws the version
// logo through the device library.
#pragma once

#include <windows.h>

#include <string>

#include "common/xqf/xqf_reader.h"
#include "dproc/uni/model/features/disp_str_table.h"

inline constexpr int kVersionPageId = 106;

extern DISPSTRTBL g_DispPropVersion[10];
extern DISPSTRTBL g_DispVersionInfo[10];

// The values the views show beside the table's labels.
struct VERSIONVALUES {
  std::wstring driverName;
  std::wstring driverVersion;
  std::wstring dataFiles;  // the five data versions joined by dots
};

struct VERSIONTEXTS {
  std::wstring driverName;
  std::wstring versionLine;
  std::wstring components;  // lines joined by CR LF
  int tabStop;              // dialog units
  std::wstring lines[3];
};

// The core and sub component versions.
inline constexpr const wchar_t kCoreComponentVersion[] = L"2.03.32-0.07e";
inline constexpr const wchar_t kSubComponentVersion[] = L"1.0.0";

// The texts of a view from its table (the version label of "Version_Driver"
// of the dialog's table, "Version" without one).
VERSIONTEXTS BuildVersionTexts(const DISPSTRTBL* table, const VERSIONVALUES& values);
// The values of the session's printer and of the data files beside the library.
VERSIONVALUES CurrentVersionValues(HANDLE printer);

// Fills the view's controls (2227 gets its one tab stop).
void ShowVersionTexts(HWND view, const DISPSTRTBL* table, HANDLE printer);
// WM_PAINT: the picture placeholder hidden, the version logo drawn above the
// driver name, the texts centred.
void PaintVersionView(HWND view);
// Loads both tables from the device data file.
void LoadVersionViewTexts(XQFHANDLE* file);
