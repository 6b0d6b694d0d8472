// Facts about the operating system, the calling process and the user's
// locale.
#pragma once

#include <windows.h>

// Windows version classes where the driver's behaviour differs.
inline constexpr int kOsNT4 = 0;
inline constexpr int kOs2000 = 1;
inline constexpr int kOsXP = 2;
inline constexpr int kOsServer2003 = 3;
inline constexpr int kOsVistaOrLater = 4;
inline constexpr int kOsUnknown = -1;

// The class of an NT version: 4.x NT 4.0, 5.0 2000, 5.1 XP, 5.2 Server 2003,
// 5.3 and up or 6 and up Vista or later; kOsUnknown off the NT platform or
// below version 4.
int ClassifyOSVersion(DWORD platformId, DWORD major, DWORD minor);
// The running system's class.
int GetOSVersionClass();
// The running system is NT with major version 6 or later.
BOOL IsNT6OrLater();

// The image path's file name (after the last \\, / or :) is `fileName` with
// `extension` (its last dot on), both ignoring case.
bool IsImagePathOf(const WCHAR* path, const WCHAR* fileName, const WCHAR* extension);
// The image path names the spreadsheet program: file name "EXCEL" with
// extension ".EXE", ignoring case.
bool IsExcelImagePath(const WCHAR* path);
// The image path names the shell, explorer.exe (ignoring case).
bool IsExplorerImagePath(const WCHAR* path);
// The process that loaded the library is EXCEL.EXE.
BOOL IsExcelProcess();
// The process that loaded the library is the shell (the Printers folder).
BOOL IsExplorerProcess();

// The user default locale's country code (LOCALE_ICOUNTRY), 0 on failure.
int GetLocaleCountry();
// 1 when the user default locale measures in U.S. units (LOCALE_IMEASURE 1).
int GetLocaleMeasure();
