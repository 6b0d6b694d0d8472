// The section readers of the rendering plug-in's device data load, each
// leaving its part as it is when the file lacks the section.
#pragma once

#include "cps/umode/data/render_device.h"
#include "common/xqf/xqf_reader.h"

void ReadSeparatorPageTexts(XQFHANDLE* file);
void ReadCountryCodePage(XQFHANDLE* file);
void ReadColorSettingCommand(XQFHANDLE* file);
void ReadRefusalTexts(XQFHANDLE* file);

// Back to the built-in rows, the system code page and no colour commands.
void ResetSeparatorPageTexts();
void ResetCountryCodePage();
void FreeColorSettingCommand();
void ResetRefusalTexts();
