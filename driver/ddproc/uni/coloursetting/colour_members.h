// The members of the Colour Setting dialog family: one row per template,
// telling which controls it holds and in which order they are filled,
// selected and stored, how it answers activation and the refill message,
// its hint id and help topic, the settings its Default button restores and
// which controls a read-only session disables. One handler runs every row.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <span>

enum class ColourActivation { None, Select, Refill };
enum class ColourRefill { None, Refill, RefillThenRadios };
// What the radios copy into the graphics settings besides the graphics
// group: the chosen object's RGB source with its entry, its value alone, or
// nothing.
enum class GraphicsSourceCopy { Full, ValueOnly, None };
enum class ColourReadOnly { Everything, CombosRadiosDefault };

// Settings a Default button copies from the default record.
enum class ColourDefault {
  ImageRgb, ImageGroup, ImageDest, ImageEdge,
  TextRgb, TextGroup, TextDest, TextEdge,
  GraphRgb, GraphGroup, GraphDest, GraphEdge,
  GraphicsFollow, Simulation, MatchPaper, CmykGray, JobDestination, CommonRgb,
};

struct COLOURMEMBER {
  int templateId;
  int hintId;
  DWORD helpContext;
  std::span<const int> controls;  // in order; kImageRadio stands for the pair of radios
  ColourActivation activation;
  ColourRefill refill;
  GraphicsSourceCopy graphicsSource;
  std::span<const ColourDefault> defaults;
  ColourReadOnly readOnly;
  bool rgbValueOnly;        // RGB sources store their value without a profile entry
  bool asksDownloadTool;    // disables "Download Manager" when the tool is not installed
  bool manageNeedsFlag;     // hides "Manage Profiles..." unless the model enables it
  bool edgeChecksChange;    // the edge check boxes run the change handler
};

// The member of a template id the hook is offered; 123 depends on the
// model's colour-setting type (3 or any other). Null for other ids.
const COLOURMEMBER* FindColourMember(int templateId, int dlgColorSetting);

// Every member, for tests and the hook's table.
std::span<const COLOURMEMBER> ColourMembers();

// Byte ranges of OEMDEV that a default setting covers.
struct COLOURRANGE {
  uint16_t offset;
  uint16_t size;
};
std::span<const COLOURRANGE> ColourDefaultRanges(ColourDefault setting);
