// The picture of the page with the chosen watermark that the watermark
// dialog shows: the preview record the Watermarks/Forms page keeps for the
// session, filled from a watermark after every change, and its drawing
// into an owner-drawn control (the page scaled into it, the text turned by
// its angle, its frame, transparency, a monochrome printer's grey, and the
// repetition over the page).
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <vector>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"

#pragma pack(push, 4)
struct WMKPREVIEW {
  RECT paperTenthMm;       // 0, 0, width, length (turned with the orientation)
  RECT paperHundredthInch;
  RECT paperPoints;        // the preview's logical coordinates
  WCHAR text[64];
  LOGFONTW font;
  COLORREF colour;
  POINT position;  // percent of half the paper from its centre, y up
  int32_t frame;
  RECT page;  // where the paper was last drawn, in pixels of the control
  RECT printablePoints;  // the part of the paper printed on, in points
};
#pragma pack(pop)
static_assert(sizeof(WMKPREVIEW) == 316);

// The paper of `widthTenthMm` x `lengthTenthMm`, turned unless portrait, in
// the three units, and its printable part within the margins (left, top,
// right, bottom of the upright paper, 0.1 mm; none without them).
void SetPreviewPaper(WMKPREVIEW* preview, int32_t widthTenthMm, int32_t lengthTenthMm, bool portrait,
                     const int32_t* marginsTenthMm = nullptr);
// The paper of the settings (turned with their orientation, with its
// margins) and their watermark; false when the model has no such paper.
bool SetPreviewFromSettings(WMKPREVIEW* preview, const DEVDESC& desc, const OEMDEV& oem);
// Text, font, colour, position and frame from the watermark; nothing without
// a record.
void SetWatermarkPreview(WMKPREVIEW* preview, const WMKINFO& watermark);
// Weight and italic of the preview font by a style value (1 to 4; others
// change nothing).
void SetPreviewFontStyle(WMKPREVIEW* preview, int style);
// The logical font of the display's family with this face, else the default
// GUI font's.
LOGFONTW GetFaceLogFont(const WCHAR* face);

// Where a paper of w0 x h0 lies in a control of cw x ch pixels: its longer
// side 80 percent of the control's matching side, centred.
RECT LayoutPreviewPage(int cw, int ch, int w0, int h0);
// The colour the text is drawn in: transparent text lightened, a
// monochrome printer's in grey.
COLORREF PreviewTextColour(COLORREF colour, bool transparent, bool monochrome);

// The 256 colours the preview is shown with on a screen of 256 colours: the
// first 253 entries of the system palette, then white, the preview's colour
// and that colour lightened as transparent text is, so that the watermark
// keeps its own colour on such a screen.
std::array<PALETTEENTRY, 256> PreviewPaletteEntries(const PALETTEENTRY (&system)[253], COLORREF colour);

// How the finished preview reaches the control: through the palette above
// when the screen has 8 bits per pixel, else copied as it is; tests choose.
enum class PreviewCopy { ByScreen, Paletted, Direct };

// Draws the preview into the control's DC and rectangle from the record and
// the current settings (overlay marks, colour mode, the watermark's
// switches): the stamps where the printed page carries them, at the size it
// prints them, clipped to the printable part; nothing without a record.
void DrawWatermarkPreview(WMKPREVIEW* preview, HDC target, const RECT& client, const OEMDEV& oem,
                          PreviewCopy copy = PreviewCopy::ByScreen);
