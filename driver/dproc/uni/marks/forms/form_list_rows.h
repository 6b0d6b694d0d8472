// What the form lists of the Watermarks/Forms page and the Overlay
// Information dialog show for each form of the session's list, and the
// location texts of forms held in the device.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/devdesc/devdesc_rows.h"
#include "dproc/uni/marks/forms/form_session.h"

// The display text of the "OvlForm_Location" row with this value; empty
// when no row has it.
std::wstring FormLocationText(int32_t location, const WIDECMDROW* locations);
// The location value of the "OvlForm_Location" row whose keyword is
// `keyword` (case counts); `fallback` when none has it.
int32_t FormLocationOfKeyword(const char* keyword, const WIDECMDROW* locations, int32_t fallback);

// "<file name with extension> (<form name>)", or the file name alone when
// the form has no name.
std::wstring FormPathRowText(const FormPathEntry& entry);
// "<file> (<form name>) <location>", or "<file> <location>" without a name.
std::wstring FormInfoRowText(const FormInfoEntry& entry, const WIDECMDROW* locations);

// One item of a form list: its text and the entry it stands for.
struct FormListRow {
  std::wstring text;
  LPARAM entry;  // a FormPathEntry* or a FormInfoEntry*
};
// The items of the session's list in list order (device forms: the listed
// ones only).
std::vector<FormListRow> SessionFormRows(const SessionForms& forms, const WIDECMDROW* locations);

// The file name and extension of a path ("a.vfo" of "C:\Forms\a.vfo").
std::wstring FileNameOfPath(const std::wstring& path);
