// The controls of the Colour Setting templates: what each one shows and
// which settings of OEMDEV it writes, its label with the key of its text,
// its stop icon and help topic. One row per setting; the templates differ
// only in which rows they hold (colour_members.h).
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

#include "common/features/option_item.h"
#include "common/oemdev/oemdev.h"

enum class ColourKind {
  Option,       // a plain combo of one option table
  RgbSource,    // option rows, then the printer's RGB source profiles (256 + i)
  Simulation,   // option rows, then the simulation profiles (128 + i)
  Destination,  // the automatic row, then the destination profiles (position)
  Check,        // a check box: 1 ticked, 0 not
  Radios,       // graphics follow the image (1477) or the text (1475)
};

enum class ColourObject { Image, Text, Graphics, Job };

struct COLOURCONTROL {
  int id;
  ColourKind kind;
  ColourObject object;
  const char* table;   // the option table of Option, RgbSource and Destination rows
  uint16_t field;      // the value, mode or flag in OEMDEV
  uint8_t width;       // 1: a byte, 2: an int16
  uint16_t entry;      // the PROFILEENTRY of a profile combo, 0 for none
  int label;           // the label (or the control itself for check boxes and radios)
  const char* textKey; // its row in the "Dlg_ColorSetting" texts
  int stopIcon;        // 0 for none
  DWORD help;
  bool firstRowWhenMissing;  // a value not among the rows takes the first row's at once
};

inline constexpr int kImageRadio = 1477;
inline constexpr int kTextRadio = 1475;
inline constexpr int kDownloadManager = 1393;
inline constexpr int kDownloadManagerIcon = 1530;
inline constexpr int kManageProfiles = 1528;
inline constexpr int kManageProfilesIcon = 1529;
inline constexpr int kDefaultButton = 1032;

// Every row of the catalogue.
std::span<const COLOURCONTROL> ColourControls();

// The row of a control id (1475 gives the radios' row); null for others.
const COLOURCONTROL* FindColourControl(int id);

// The option rows a combo shows: the RGB source lists short on the empty
// session and full otherwise. Null for a table the library does not have.
const OPTIONITEM144* ColourOptionRows(const char* table, bool emptySession);

// Reads and writes a value field of the row's width.
int32_t ReadColourField(const OEMDEV& record, uint16_t offset, uint8_t width);
void WriteColourField(OEMDEV& record, uint16_t offset, uint8_t width, int32_t value);
PROFILEENTRY& ColourEntry(OEMDEV& record, uint16_t offset);

// Group boxes and buttons that carry a text of "Dlg_ColorSetting": control
// id and key; ended by {0, nullptr}.
struct COLOURTEXT {
  int id;
  const char* key;
};
extern const COLOURTEXT kColourFrameTexts[];
