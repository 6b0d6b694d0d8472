// The six version texts that the Version page shows and the settings
// exchange writes, each with its compiled default and its data-file source.
#pragma once

#include <windows.h>

#include <cstddef>

#include "common/xqf/xqf_reader.h"
#include "dproc/uni/model/attach/device_data_steps.h"

enum class VersionText { Driver, Basic, UISetup, Localize, Command, Constraint, Count };

inline constexpr size_t kVersionTextChars = 32;  // 31 characters and the terminator

// The current text (the compiled default until a data file gives another).
// The first call in an attach reads the versions of ZEPLOR__.XQF, the macro
// file and the constraint rules.
const WCHAR* GetVersionText(VersionText which);
// Puts every text back to its compiled default.
void ResetVersionTexts();

// "Ver_Basic", "Ver_UISetup" and "Ver_Localize" of the open device data file's "Version".
void ReadVersionSection(XQFHANDLE* file);
// The device data load's step that reads the version section.
void LoadVersionTexts(const DEVICEDATAREAD& data);
// "Ver_driver" of ZEPLOR__.XQF beside the module.
void ReadDriverVersion(HMODULE module);
// "Ver_Command" of the macro file ZEPLOR_M.XQF beside the module.
void ReadMacroFileVersion(HMODULE module);
// The constraint version from the constraint database's header when its key
// is "Ver_Cst"; `value` is in the ANSI code page.
void SetConstraintVersion(const char* key, const char* value);
// Where the constraint database's header key and version text come from:
// the constraint area's reader (registry/attach_steps.cpp names it), false
// when there is none.
extern bool (*const kConstraintHeaderSource)(const char** key, const char** value);
