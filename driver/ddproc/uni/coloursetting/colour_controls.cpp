/*
 * Describes the colour controls as constant data, so that code working on a dialog can go from a
 * control id to the OEMDEV setting behind it without a case for each control. A lookup by id gives
 * a row; the row's table name leads to the option rows, and its offset and width are what the
 * field reader and writer take. Nothing here keeps state: the lookups return pointers into static
 * tables, and only the OEMDEV passed in is changed.
 */
#include "ddproc/uni/coloursetting/colour_controls.h"

#include <cstddef>
#include <cstring>
#include <iterator>

#include "common/features/colour_lists.h"
#include "common/features/option_tables.h"

namespace {

// F1 and F2 each expand to two initialisers, the offset and the width, and so fill both `field`
// and `width` of a row. The width is typed by hand and must match the size of the member: F1 for
// one byte, F2 for an int16.
#define F1(field) static_cast<uint16_t>(offsetof(OEMDEV, field)), 1
#define F2(field) static_cast<uint16_t>(offsetof(OEMDEV, field)), 2
#define E(field) static_cast<uint16_t>(offsetof(OEMDEV, field))

using K = ColourKind;
using O = ColourObject;

// In the first row, control 1504 keeps its value as an int16 at nImageRGBColor and its profile at
// ImageRGBSc, has label 1502 and stop icon 1503, and takes help topic 6650. Check boxes and the
// radios have no option table and name themselves as their label.
constexpr COLOURCONTROL kControls[] = {
    {1504, K::RgbSource, O::Image, "Img_RGBProf", F2(nImageRGBColor), E(ImageRGBSc), 1502, "Img_RGBProf", 1503, 6650, false},
    {1354, K::Option, O::Image, "Img_RGBColorMatch", F1(ColorImage.nColorChg), 0, 1468, "Img_RGBColorMatch", 1402, 6660, false},
    {1335, K::Option, O::Image, "Img_RGBGray", F1(ColorImage.nMkBlack), 0, 1469, "Img_RGBGray", 1403, 6670, false},
    {1599, K::Destination, O::Image, "Img_Destination", F2(nImageDestColor), E(ImageDestSc), 1597, "Img_Destination", 1601, 6860, false},
    {1332, K::Option, O::Image, "Img_Halftone", F1(ColorImage.nScreen), 0, 1471, "Img_Halftone", 1505, 6675, false},
    {2509, K::Check, O::Image, nullptr, F1(nImgEdge), 0, 2509, "Img_Edge", 2513, 6677, false},
    {1509, K::RgbSource, O::Text, "Text_RGBProf", F2(nCharRGBColor), E(CharRGBSc), 1507, "Text_RGBProf", 1508, 6690, false},
    {1353, K::Option, O::Text, "Text_RGBColorMatch", F1(ColorChar.nColorChg), 0, 1465, "Text_RGBColorMatch", 1400, 6700, false},
    {1334, K::Option, O::Text, "Text_RGBGray", F1(ColorChar.nMkBlack), 0, 1466, "Text_RGBGray", 1401, 6710, false},
    {1592, K::Destination, O::Text, "Text_Destination", F2(nCharDestColor), E(CharDestSc), 1589, "Text_Destination", 1594, 6865, false},
    {1330, K::Option, O::Text, "Text_Halftone", F1(ColorChar.nScreen), 0, 1467, "Text_Halftone", 1510, 6720, false},
    {2510, K::Check, O::Text, nullptr, F1(nTextEdge), 0, 2510, "Text_Edge", 2514, 6721, false},
    {1513, K::RgbSource, O::Graphics, "Graph_RGBProf", F2(nGraphicsRGBColor), E(GraphRGBSc), 1511, "Graph_RGBProf", 1512, 6740, false},
    {1516, K::Option, O::Graphics, "Graph_RGBColorMatch", F1(ColorGraphics.nColorChg), 0, 1514, "Graph_RGBColorMatch", 1515, 6750, false},
    {1519, K::Option, O::Graphics, "Graph_RGBGray", F1(ColorGraphics.nMkBlack), 0, 1517, "Graph_RGBGray", 1518, 6760, false},
    {1584, K::Destination, O::Graphics, "Graph_Destination", F2(nGraphDestColor), E(GraphDestSc), 1582, "Graph_Destination", 1587, 6870, false},
    {1522, K::Option, O::Graphics, "Graph_Halftone", F1(ColorGraphics.nScreen), 0, 1520, "Graph_Halftone", 1521, 6770, false},
    {2511, K::Check, O::Graphics, nullptr, F1(nGraphEdge), 0, 2511, "Graph_Edge", 2515, 6771, false},
    {kImageRadio, K::Radios, O::Graphics, nullptr, F1(nColorGraphics), 0, kImageRadio, "Graph_MatchImage", 0, 6780, false},
    {1634, K::Option, O::Job, "RGBProf", F2(nCommonRGBColor), 0, 1632, "RGBProf", 1636, 6634, true},
    {1524, K::Simulation, O::Job, "SimulationProf", F2(nSimProfileMode), E(SimProfile), 1398, "SimulationProf", 1482, 6810, false},
    {1526, K::Check, O::Job, nullptr, F1(bMatchPaperColor), 0, 1526, "MatchPaperColor", 1527, 6830, false},
    {1627, K::Option, O::Job, "Simu_CMYKGray", F2(nSimCMYKGray), 0, 1625, "Simu_CMYKGray", 1629, 6855, true},
    {1525, K::Destination, O::Job, "DestinationProf", F2(nDestProfileMode), E(DestProfile), 1408, "DestinationProf", 1486, 6820, false},
};

#undef F1
#undef F2
#undef E

struct NAMEDROWS {
  const char* name;
  const OPTIONITEM144* full;
  const OPTIONITEM144* shortList;  // on the empty session, or null
};

// Names are compared exactly, case included, with the table names of kControls, so a new table
// name there needs a row here too. A null short list means the full one serves the empty session
// as well.
const NAMEDROWS kTables[] = {
    {"Img_RGBProf", g_opt_Img_RGBProf, g_opt_Img_RGBProf_Short},
    {"Text_RGBProf", g_opt_Text_RGBProf, g_opt_Text_RGBProf_Short},
    {"Graph_RGBProf", g_opt_Graph_RGBProf, g_opt_Graph_RGBProf_Short},
    {"Img_RGBColorMatch", g_opt_Img_RGBColorMatch, nullptr},
    {"Text_RGBColorMatch", g_opt_Text_RGBColorMatch, nullptr},
    {"Graph_RGBColorMatch", g_opt_Graph_RGBColorMatch, nullptr},
    {"Img_RGBGray", g_opt_Img_RGBGray, nullptr},
    {"Text_RGBGray", g_opt_Text_RGBGray, nullptr},
    {"Graph_RGBGray", g_opt_Graph_RGBGray, nullptr},
    {"Img_Halftone", g_opt_Img_Halftone, nullptr},
    {"Text_Halftone", g_opt_Text_Halftone, nullptr},
    {"Graph_Halftone", g_opt_Graph_Halftone, nullptr},
    {"Img_Destination", g_opt_Img_Destination, nullptr},
    {"Text_Destination", g_opt_Text_Destination, nullptr},
    {"Graph_Destination", g_opt_Graph_Destination, nullptr},
    {"RGBProf", g_opt_RGBProf, nullptr},
    {"SimulationProf", g_opt_SimulationProf, nullptr},
    {"Simu_CMYKGray", g_opt_Simu_CMYKGray, nullptr},
    {"DestinationProf", g_opt_DestinationProf, nullptr},
};

}  // namespace

// The second radio, 1475, takes its text from here because the radios share one catalogue row,
// whose label is 1477.
const COLOURTEXT kColourFrameTexts[] = {
    {1501, "Image"},      {1506, "Text"},          {1473, "Graphics"},        {1523, "PSProfile"},
    {1630, "PSProfile2"}, {1475, "Graph_MatchText"}, {kManageProfiles, "ManageProfile"},
    {kDownloadManager, "Profile_Download"}, {0, nullptr}};

std::span<const COLOURCONTROL> ColourControls() { return kControls; }

// Both radios set one field, so they share a row: asking for 1475 returns a row whose id is 1477.
// A caller that needs the id it asked for must keep it.
const COLOURCONTROL* FindColourControl(int id) {
  if (id == kTextRadio) id = kImageRadio;
  for (const COLOURCONTROL& c : kControls) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

// On the empty session "Img_RGBProf" gives its short list, while "Img_Halftone" has none and gives
// the full one.
const OPTIONITEM144* ColourOptionRows(const char* table, bool emptySession) {
  if (table == nullptr) return nullptr;
  for (const NAMEDROWS& t : kTables) {
    if (std::strcmp(t.name, table) == 0) return emptySession && t.shortList != nullptr ? t.shortList : t.full;
  }
  return nullptr;
}

// A byte is read unsigned and an int16 signed: 0xFF gives 255, but 0xFFFF gives -1. The copy
// through memcpy avoids relying on the alignment of the offset.
int32_t ReadColourField(const OEMDEV& record, uint16_t offset, uint8_t width) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record) + offset;
  if (width == 1) return *bytes;
  int16_t value = 0;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// Only the low bits that fit are kept, without a range check: 258 survives in an int16 but becomes
// 2 in a byte, and -1 written to a byte reads back as 255. Any width other than 1 counts as two
// bytes.
void WriteColourField(OEMDEV& record, uint16_t offset, uint8_t width, int32_t value) {
  auto* bytes = reinterpret_cast<uint8_t*>(&record) + offset;
  if (width == 1) {
    *bytes = static_cast<uint8_t>(value & 0xFF);
    return;
  }
  const auto narrow = static_cast<int16_t>(value & 0xFFFF);
  std::memcpy(bytes, &narrow, sizeof narrow);
}

// The reference points into `record` and lives no longer than it. The offset must be that of a
// PROFILEENTRY; an `entry` of 0 means the row has none and must be ruled out before the call.
PROFILEENTRY& ColourEntry(OEMDEV& record, uint16_t offset) {
  return *reinterpret_cast<PROFILEENTRY*>(reinterpret_cast<uint8_t*>(&record) + offset);
}
