/*
 * Describes the dialog family as constant data: for each template a row with its controls, its
 * default settings and its answers to the dialog's events. FindColourMember picks the row,
 * ColourForm walks the row's control and default lists, and ColourDefaultRanges turns each default
 * setting into the bytes to copy. The lists are static, so the spans in a row stay valid for the
 * life of the module. A control list and its default list have to be changed together, or Default
 * would miss a setting the dialog shows.
 */
#include "ddproc/uni/coloursetting/colour_members.h"

#include <cstddef>
#include <iterator>

#include "common/oemdev/oemdev.h"
#include "ddproc/uni/coloursetting/colour_controls.h"

namespace {

// The Help button's topic of each member.
constexpr DWORD k122HelpTopic = 6610;
// Template 123 has two topics because two rows share its id; FindColourMember decides between
// them.
constexpr DWORD k123TypeThreeHelpTopic = 6621;
constexpr DWORD k123HelpTopic = 6600;
// Serves template 2507 as well as 124.
constexpr DWORD k124HelpTopic = 6630;
// Serves template 2508 as well as 125.
constexpr DWORD k125HelpTopic = 6620;
constexpr DWORD k128HelpTopic = 6631;
constexpr DWORD k2505HelpTopic = 6633;
constexpr DWORD k2506HelpTopic = 6632;
constexpr DWORD k2529HelpTopic = 6637;
constexpr DWORD k2530HelpTopic = 6636;

// One entry for both radios; code that walks a list has to treat the text radio separately.
constexpr int R = kImageRadio;
using D = ColourDefault;
using A = ColourActivation;
using F = ColourRefill;
using G = GraphicsSourceCopy;
using RO = ColourReadOnly;

// The order in these lists is the order in which ColourForm fills, selects and stores the
// controls.
constexpr int k122[] = {1504, 1354, 1335, 1332, 1509, 1353, 1334, 1330, R, 1524, 1526, 1627, 1525};
constexpr int k123[] = {1504, 1354, 1335, 1332, 1509, 1353, 1334, 1330, R};
// Has no 1335, the grey combo of the image, so graphics that follow the image get 0 for that
// setting.
constexpr int k124[] = {1504, 1354, 1332, 1509, 1353, 1334, 1330, R, 1524, 1526, 1627};
// A single source combo, 1634, stands in place of 1504 and 1509. The rows using it copy no RGB
// source to the graphics, since StoreGraphicsFrom looks for those two ids.
constexpr int k125[] = {1634, 1354, 1332, 1353, 1334, 1330, R};
// Lists no radios: graphics have controls of their own here, so StoreGraphicsFrom does not run for
// this template.
constexpr int k128[] = {1504, 1354, 1335, 1599, 1332, 1509, 1353, 1334, 1592,
                        1330, 1513, 1516, 1519, 1584, 1522, 1524, 1526, 1627};
// The list of 128 with 2509, 2510 and 2511 added, one at the end of each object's controls; its
// default list grows by the three edge settings.
constexpr int k2505[] = {1504, 1354, 1335, 1599, 1332, 2509, 1509, 1353, 1334, 1592, 1330,
                         2510, 1513, 1516, 1519, 1584, 1522, 2511, 1524, 1526, 1627};
constexpr int k2506[] = {1504, 1354, 1335, 1332, 2509, 1509, 1353, 1334, 1330, 2510, 1513, 1516, 1519, 1522, 2511};
// The list of 122 without 1525, which is why its row can use the defaults of 124: they are those
// of 122 without the job destination.
constexpr int k2507[] = {1504, 1354, 1335, 1332, 1509, 1353, 1334, 1330, R, 1524, 1526, 1627};
// The list of 125 with 1335 added.
constexpr int k2508[] = {1634, 1354, 1335, 1332, 1353, 1334, 1330, R};
// Shared by 2529 and 2530, whose rows differ only in template id and help topic.
constexpr int k2529[] = {1332, 1330, 1522};

// Contains no graphics group or graphics source. Default restores only the choice between image
// and text, and the graphics settings are written again when the radios are stored.
constexpr D d122[] = {D::ImageRgb,       D::ImageGroup, D::TextRgb,    D::TextGroup,     D::GraphicsFollow,
                      D::Simulation,     D::MatchPaper, D::CmykGray,   D::JobDestination};
constexpr D d123[] = {D::ImageRgb, D::ImageGroup, D::TextRgb, D::TextGroup, D::GraphicsFollow};
constexpr D d124[] = {D::ImageRgb,   D::ImageGroup, D::TextRgb,  D::TextGroup,
                      D::GraphicsFollow, D::Simulation, D::MatchPaper, D::CmykGray};
constexpr D d125[] = {D::CommonRgb, D::ImageGroup, D::TextGroup, D::GraphicsFollow};
constexpr D d128[] = {D::ImageRgb,  D::ImageGroup, D::ImageDest,  D::TextRgb,    D::TextGroup,  D::TextDest,
                      D::GraphRgb,  D::GraphGroup, D::GraphDest,  D::Simulation, D::MatchPaper, D::CmykGray};
constexpr D d2505[] = {D::ImageRgb,  D::ImageGroup, D::ImageDest,  D::TextRgb,    D::TextGroup,  D::TextDest,
                       D::GraphRgb,  D::GraphGroup, D::GraphDest,  D::Simulation, D::MatchPaper, D::CmykGray,
                       D::ImageEdge, D::TextEdge,   D::GraphEdge};
constexpr D d2506[] = {D::ImageRgb, D::ImageGroup, D::ImageEdge, D::TextRgb,  D::TextGroup,
                       D::TextEdge, D::GraphRgb,   D::GraphGroup, D::GraphEdge};
// Groups are copied whole, so Default also restores group settings for which this short template
// has no combo.
constexpr D d2529[] = {D::ImageGroup, D::TextGroup, D::GraphGroup};

// template, hint, help, controls, activation, refill message, graphics source,
// defaults, read-only, value-only sources, download tool, manage flag, edge handlers
constexpr COLOURMEMBER kMembers[] = {
    {122, 122, k122HelpTopic, k122, A::Refill, F::RefillThenRadios, G::Full, d122, RO::Everything, false, true, false, false},
    {123, 123, k123TypeThreeHelpTopic, k123, A::Select, F::None, G::ValueOnly, d123, RO::CombosRadiosDefault, true, false, false, false},
    {123, 123, k123HelpTopic, k123, A::Select, F::None, G::ValueOnly, d123, RO::Everything, true, false, false, false},
    {124, 124, k124HelpTopic, k124, A::Refill, F::RefillThenRadios, G::Full, d124, RO::Everything, false, true, false, false},
    {125, 125, k125HelpTopic, k125, A::Select, F::None, G::None, d125, RO::Everything, false, false, false, false},
    {128, 128, k128HelpTopic, k128, A::Refill, F::Refill, G::Full, d128, RO::Everything, false, true, false, false},
    {2505, 128, k2505HelpTopic, k2505, A::None, F::Refill, G::Full, d2505, RO::Everything, false, true, true, false},
    {2506, 123, k2506HelpTopic, k2506, A::None, F::None, G::Full, d2506, RO::Everything, true, false, false, true},
    {2507, 124, k124HelpTopic, k2507, A::Refill, F::RefillThenRadios, G::Full, d124, RO::Everything, false, true, false, false},
    {2508, 125, k125HelpTopic, k2508, A::Select, F::None, G::None, d125, RO::Everything, false, false, false, false},
    {2529, 125, k2529HelpTopic, k2529, A::Select, F::None, G::None, d2529, RO::Everything, false, false, false, false},
    {2530, 125, k2530HelpTopic, k2529, A::Select, F::None, G::None, d2529, RO::Everything, false, false, false, false},
};

// The model's type that selects the row with the CombosRadiosDefault read-only state.
constexpr int kTemplate123TypeThree = 3;

// Offset and size are held in 16 bits, so a field listed here has to start and fit within that
// range; the casts would cut a larger number without a warning.
#define RANGE(field) {static_cast<uint16_t>(offsetof(OEMDEV, field)), static_cast<uint16_t>(sizeof(OEMDEV::field))}

// The value and its profile entry are restored together: selecting a profile compares the entry's
// download name with the list, so a value with a foreign entry would lead to another choice.
constexpr COLOURRANGE kImageRgb[] = {RANGE(nImageRGBColor), RANGE(ImageRGBSc)};
constexpr COLOURRANGE kImageGroup[] = {RANGE(ColorImage)};
constexpr COLOURRANGE kImageDest[] = {RANGE(nImageDestColor), RANGE(ImageDestSc)};
constexpr COLOURRANGE kImageEdge[] = {RANGE(nImgEdge)};
constexpr COLOURRANGE kTextRgb[] = {RANGE(nCharRGBColor), RANGE(CharRGBSc)};
constexpr COLOURRANGE kTextGroup[] = {RANGE(ColorChar)};
constexpr COLOURRANGE kTextDest[] = {RANGE(nCharDestColor), RANGE(CharDestSc)};
constexpr COLOURRANGE kTextEdge[] = {RANGE(nTextEdge)};
constexpr COLOURRANGE kGraphRgb[] = {RANGE(nGraphicsRGBColor), RANGE(GraphRGBSc)};
constexpr COLOURRANGE kGraphGroup[] = {RANGE(ColorGraphics)};
constexpr COLOURRANGE kGraphDest[] = {RANGE(nGraphDestColor), RANGE(GraphDestSc)};
constexpr COLOURRANGE kGraphEdge[] = {RANGE(nGraphEdge)};
constexpr COLOURRANGE kGraphicsFollow[] = {RANGE(nColorGraphics)};
constexpr COLOURRANGE kSimulation[] = {RANGE(nSimProfileMode), RANGE(SimProfile)};
constexpr COLOURRANGE kMatchPaper[] = {RANGE(bMatchPaperColor)};
constexpr COLOURRANGE kCmykGray[] = {RANGE(nSimCMYKGray)};
constexpr COLOURRANGE kJobDestination[] = {RANGE(nDestProfileMode), RANGE(DestProfile)};
// Has no profile entry beside it, unlike the sources of the single objects.
constexpr COLOURRANGE kCommonRgb[] = {RANGE(nCommonRGBColor)};

#undef RANGE

}  // namespace

const COLOURMEMBER* FindColourMember(int templateId, int dlgColorSetting) {
  // Picks by position: the two rows of 123 must stay second and third in kMembers. Type 3 gives
  // index 1, and types such as 0 or 2 give index 2.
  if (templateId == 123) return &kMembers[dlgColorSetting == kTemplate123TypeThree ? 1 : 2];
  for (const COLOURMEMBER& m : kMembers) {
    if (m.templateId == templateId) return &m;
  }
  return nullptr;
}

// Template 123 appears twice in the result, so the template id alone is no unique key.
std::span<const COLOURMEMBER> ColourMembers() { return kMembers; }

std::span<const COLOURRANGE> ColourDefaultRanges(ColourDefault setting) {
  switch (setting) {
    case D::ImageRgb: return kImageRgb;
    case D::ImageGroup: return kImageGroup;
    case D::ImageDest: return kImageDest;
    case D::ImageEdge: return kImageEdge;
    case D::TextRgb: return kTextRgb;
    case D::TextGroup: return kTextGroup;
    case D::TextDest: return kTextDest;
    case D::TextEdge: return kTextEdge;
    case D::GraphRgb: return kGraphRgb;
    case D::GraphGroup: return kGraphGroup;
    case D::GraphDest: return kGraphDest;
    case D::GraphEdge: return kGraphEdge;
    case D::GraphicsFollow: return kGraphicsFollow;
    case D::Simulation: return kSimulation;
    case D::MatchPaper: return kMatchPaper;
    case D::CmykGray: return kCmykGray;
    case D::JobDestination: return kJobDestination;
    case D::CommonRgb: return kCommonRgb;
  }
  // Reached only by a value outside the enumeration; the empty span makes ApplyDefaults copy
  // nothing.
  return {};
}
