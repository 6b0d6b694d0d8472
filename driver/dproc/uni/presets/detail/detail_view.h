// The detail view's controls on the Edit Easy Set window: a tab per
// document page and a report list of the rows of the chosen tab.
#pragma once

#include <windows.h>

#include <string>

#include "dproc/uni/presets/detail/detail_rows.h"

inline constexpr int kDetailTabControl = 1915;
inline constexpr int kDetailListView = 1916;

// The tab texts without their accelerator marks: "&x" gives "x", "&&" "&",
// a final "&" stays.
std::wstring WithoutAccelerators(const std::wstring& text);
// Six tabs titled as the pages, each with its tab parameter.
void InitEasySetDetailTabs(HWND tab);
// Three columns, the check images, full-row selection.
void InitEasySetDetailList(HWND list, HMODULE imageModule);
// The rows of the chosen tab for a preset's settings, the parts its restore
// flags leave out marked (BuildDetailRows), every column as wide as its
// title and its longest cell; nothing changes when there are none to show.
void ShowEasySetDetail(HWND tab, HWND list, const SettingsWorkRecord* work, const DetailSource& source,
                       const uint8_t* restoreFlags = nullptr);
