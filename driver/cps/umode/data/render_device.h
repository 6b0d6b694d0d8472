// What the rendering plug-in reads from ZEPLOR_D.XQF at attach and keeps,
// unchanged, until detach: the device description with the factory settings
// built from it, and the sections only the rendering side reads.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "common/devdesc/devdesc.h"
#include "common/plugin_devmode/plugin_model.h"
#include "common/settings/value_limits.h"

// The device description; the empty one (EmptyDevDesc) when the data file
// could not be read. No job is made then (PDEV enabling refuses it), so only
// the plug-in's queries and a job's values before the description is given
// see the empty one.
const DEVDESC& RenderDevDesc();

// The description, device option list, default OEMDEV and default DEVOPTION
// the renderer's DevMode handling works on (built-in values without a file,
// once the load was tried).
const PluginModel& RenderModel();

// The ranges of the binding margins, image shifts and divided output that
// the pages offer, read from the model's description by the pages' own
// reader (built-in until the file is read).
const PAGELIMITS& RenderPageLimits();

// ---- Separator pages ----

inline constexpr size_t kSeparatorRows = 6;  // start, end, user, host, access number, sheet number

struct SEPARATORTEXT {
  WCHAR captionW[32];
  char caption[32];  // in the separator code page
  char fontName[32];
  uint32_t fontSize;
};

// Six rows and an empty end row; built-in captions in "Times New Roman"
// until a file with the section is read.
const SEPARATORTEXT* SeparatorTexts();

// The code page of the separator texts and of the job identity printed on
// them; 0 (the system's ANSI code page) unless the model's country picks one.
UINT SeparatorCodePage();

// ---- Colour-setting commands ----

struct COLORSETTINGROW {
  char key[32];
  char value[32];
};

// An entry's rows end with a row whose key is empty; an entry whose rows
// could not be kept has none (null).
struct COLORSETTINGENTRY {
  char name[32];
  COLORSETTINGROW* rows;
};

// Entries end with an empty name; null when the model has none.
const COLORSETTINGENTRY* ColorSettingCommandTable();

// The entry named `name` exactly; null when the table has none.
const COLORSETTINGENTRY* FindColorSettingEntry(const char* name);

// ---- Refusals ----

// What the model says of a secure-print job without a password (the
// message its password field shows for a password of the wrong length);
// empty when the data file does not say.
const std::wstring& NoJobPasswordText();

// ---- Load and free (process attach and detach) ----

// Reads the file beside `module` (see data_path.h). 1 when it was read, 0
// when it cannot be opened or holds no description: everything then keeps
// its built-in value.
BOOL LoadDeviceDescription(HMODULE module);
// Frees the description, the device option list and the colour-setting
// commands; the separator texts and code page go back to their built-in
// values (the vendor word and the encryption selection stay).
void FreeDeviceDescription();
