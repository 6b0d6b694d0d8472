// The escape codes the rendering plug-in serves itself.
#pragma once

#include <windows.h>

#include "common/render_pdev/oem_escapes.h"

// The applications' settings escapes: export, import, import of personal
// information, default setting, error text.
inline constexpr ULONG kSettingEscapeFirst = 10000;
inline constexpr ULONG kSettingEscapeLast = 10004;

// Answers a settings escape (or the query for one, `query` true) through
// ZEPLOR_U beside this library; 0 when unsupported or refused.
ULONG CallSettingEscape(ULONG escape, bool query, ULONG cjIn, const void* pvIn, ULONG cjOut, void* pvOut);
