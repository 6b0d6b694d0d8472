// The device PostScript that carries out the job's printing features. None of
// it is built in: every snippet comes from the BeginPage and Macro sections of
// the macro file, chosen by the option keyword the job's settings select.
#pragma once

#include <windows.h>

#include <cstddef>

#include "cps/umode/data/macro_tables.h"
#include "common/host/oem_interfaces.h"
#include "common/host/oem_records.h"
#include "cps/umode/job/render_job.h"

// Walks the BeginPage entries in file order and writes, for every feature the
// plug-in knows, the snippet of the option the job selects.
void WriteSetupFeatureCommands(const render::RenderJob& job, IPrintOemDriverPS* driver);

// Writes the input-tray snippet of the tray whose value is `tray`; a value
// without a tray row (such as 0x7fff) writes nothing.
void WriteInputTrayCommand(int tray, const render::RenderJob& job, IPrintOemDriverPS* driver);

// Unescapes a snippet line, fills its placeholders and writes it in one call:
// 1 when written, 0 when the expansion failed (nothing written).
int ExpandSnippet(const render::RenderJob& job, IPrintOemDriverPS* driver, const char* text);

// Writes the lines of the Macro entry named `name` (the first line holds the
// count of lines that follow).
void ExpandNamedMacro(const render::RenderJob& job, IPrintOemDriverPS* driver, const char* name);

// The value of one placeholder ("%s{...}") into `value` (zero-terminated,
// at most `capacity` - 1 bytes): 1 when the placeholder is well formed.
int FillSnippetValue(const render::RenderJob& job, IPrintOemDriverPS* driver, const char* placeholder, char* value,
                     size_t capacity);

// Index of the first line whose name equals `name` exactly, -1 when none
// (also for null lines).
int FindLineByName(const MACRO_LINE* lines, const char* name);
