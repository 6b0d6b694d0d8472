// The user's overlay-form list as the rows a settings file or a preset
// carries: form file paths, or the device forms' file name, form name and
// location.
#pragma once

#include <vector>

#include "dproc/uni/marks/forms/form_info_list.h"
#include "dproc/uni/marks/forms/form_path_list.h"
#include "dproc/uni/presets/exchange/codec/settings_work.h"

std::vector<OVERLAYROW> OverlayRowsOf(const FormPathList& list);
// The listed entries only.
std::vector<OVERLAYROW> OverlayRowsOf(const FormInfoList& list);

// Replaces the list's entries by the rows: each path that is a readable form
// file (the path list), or each file name and location once with its form
// name, marked listed (the device list). The number of forms the list then
// offers.
int FillFormList(FormPathList& list, const std::vector<OVERLAYROW>& rows);
int FillFormInfoList(FormInfoList& list, const std::vector<OVERLAYROW>& rows);
// How many of the rows a list of the kind would take.
int UsableOverlayRows(const std::vector<OVERLAYROW>& rows, bool softOverlays);
