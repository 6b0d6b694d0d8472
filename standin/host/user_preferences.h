// A user's printing preferences as the host keeps them: the DEVMODE that
// the printing preferences' OK (or Apply) returned, stored for the user per
// printer (the spooler's per-user DEVMODE, level 9); every later job of an
// application and every print on the printer starts from it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class HostDevMode;
class UiPluginHost;

// The stored DEVMODE of a level (9 the user's, 2 the printer's) when it
// carries the plug-in's settings; empty otherwise.
std::vector<BYTE> StoredDevMode(HANDLE printer, DWORD level);

// Stores `dm` as the user's preferences of `printer`; false with *error.
bool KeepUserPreferences(HANDLE printer, HostDevMode* dm, std::wstring* error);

// The DEVMODE a job of the user starts from: the printer's defaults from the
// plug-in, with the user's kept preferences merged in through the plug-in
// (OEMDM_MERGE), as the host checks a stored DEVMODE before it is used.
HRESULT UserDevMode(UiPluginHost& ui, HANDLE printer, const std::wstring& printerName, HostDevMode* dm);

// The DEVMODE a job of an application that brings its own DEVMODE `app`
// starts from, as the host makes it at the application's CreateDC: the
// user's DEVMODE of the printer (UserDevMode), the application's public
// fields over it and its whole DEVMODE merged in through the plug-in
// (OEMDM_MERGE), which holds them to the model's rules.
HRESULT ApplicationDevMode(UiPluginHost& ui, HANDLE printer, const std::wstring& printerName, HostDevMode& app,
                           HostDevMode* dm);

// What the model's rules changed of what the application's public fields
// ask for (paper, user size, orientation, copies, tray), one line each naming
// the field, the value asked and the value printed; empty when nothing
// changed. Paper 0 names no paper: the paper the job prints (`printed`'s
// private part) is said. A private part that is not this model's (another
// driver's, or changed outside) is said too, with the public fields that
// were taken in its stead.
std::wstring ApplicationDevModeNotes(HostDevMode& asked, HostDevMode& printed);

// Whether a window can be shown to a person: false with *why when Wine draws
// on no display (the null graphics driver, or no X display named).
bool DisplayAvailable(std::wstring* why);
