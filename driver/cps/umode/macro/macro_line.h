// One template line of the macro file turned into output: quoting removed,
// placeholders replaced by the job's values, written whole or not at all.
#pragma once

#include <cstddef>

#include "cps/umode/data/macro_tables.h"
#include "cps/umode/data/render_device.h"
#include "common/host/oem_interfaces.h"
#include "common/host/oem_records.h"
#include "cps/umode/job/render_job.h"

struct MacroJob;

// One row of a key/value table (the colour-setting command rows).
using MACRO_KEY_ROW = COLORSETTINGROW;

// Resolves the template quoting of `text` into `out` (zero-filled by the
// caller, `size` bytes): one leading double quote is skipped; the text ends
// at its end, at an unescaped double quote or when `size` bytes are written.
// Escapes: \" \\ \n \r \xHH (a non-hex digit counts as 0; an escape cut off
// by the end of the text ends there), any other \c gives c. Adds no
// terminator; answers the bytes written.
size_t UnquoteMacroText(const char* text, char* out, size_t size);

// The line is omittable: it carries a closing quote and the first slash
// behind it begins "/OMIT".
bool IsOmittableMacroLine(const char* text);

// Index of the first line named exactly `name` (case and length), else the
// index of the end line, whose text is empty.
size_t FindMacroLine(const MACRO_LINE* lines, const char* name);
// Index of the first row keyed exactly `key`, else the index of the end row.
size_t FindMacroKeyRow(const MACRO_KEY_ROW* rows, const char* key);

// Expands `text` for `job` and writes it with one
// DrvWriteSpoolBuf call. `values` carries what the header writer holds for
// the job (its stored entries and current custom field); null reads the job's
// values afresh without them. 0 when nothing was written because the line could not
// be made (no text, a placeholder invalid or refused, the line would not fit
// its 1024 bytes); 1 when written, empty, or omitted for an empty value.
int ExpandMacroLine(const render::RenderJob& job, IPrintOemDriverPS* driver, const char* text,
                    MacroJob* values = nullptr);

// Writes the line named `name` of `lines` (nothing when absent).
void WriteMacroLine(const render::RenderJob& job, IPrintOemDriverPS* driver, const MACRO_LINE* lines, const char* name,
                    MacroJob* values);
