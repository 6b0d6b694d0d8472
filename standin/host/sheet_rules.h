// Settings given on the host's command line go through the model's rules as
// a user's choices in the printing preferences do: the document sheet opens
// headless on the job's DEVMODE, every page runs its constraint pass (the
// rules of ZEPLOR_U, reached through its exports as the sheet reaches them),
// message boxes are reported and answered, and OK hands back the DEVMODE
// the rules allow. A setting the rules changed is reported, never printed
// silently.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class HostDevMode;
class UiPluginHost;

// Resolves `dm` (which carries `settings`, "name=value" as render_settings.h
// reads them) through the sheet of `printer`. What a person enters in the
// sheet's own dialogs, `basicActions` (actions on the Basic page as
// "zeplorhost drive" takes them), is done before OK. Each setting the rules
// changed adds a line to *report. False with *report saying why when the
// sheet cannot be opened or an action cannot be done.
bool ResolveSettingsAsTheSheet(UiPluginHost& ui, HANDLE printer, const std::wstring& printerName,
                               const std::vector<std::wstring>& settings,
                               const std::vector<std::wstring>& basicActions, HostDevMode* dm, std::wstring* report);

// The same through the printing preferences of `printerName`, whose
// user-interface plug-in is loaded from `folder`.
bool ResolveThroughPrinterSheet(const std::wstring& folder, const std::wstring& printerName,
                                const std::vector<std::wstring>& settings,
                                const std::vector<std::wstring>& basicActions, HostDevMode* dm, std::wstring* report);
