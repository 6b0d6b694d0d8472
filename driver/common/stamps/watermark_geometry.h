// Where a watermark's stamps lie on a page and how large they are: the one
// geometry that the Edit Watermark preview draws and the printed page
// carries. A stamp is the text turned by its angle about its centre, with
// its frame; one that would not fit the page's printable part is made
// smaller until it does, and a single stamp is moved in from an edge so
// that all of it prints.
#pragma once

#include <cstdint>
#include <vector>

#include "common/oemdev/oemdev.h"
#include "common/stamps/angle_table.h"

inline constexpr int kWatermarkEllipse = 2;
inline constexpr int kWatermarkRectangle = 3;

// The printable part of the page the watermark is laid out on, in units of
// `unitsPerInch` (points in the preview, device units in print), y growing
// downwards from its top left corner.
struct WatermarkArea {
  int32_t width, height;
  int32_t unitsPerInch;
};

// The text as its font measures it: advance width and cell height.
struct WatermarkText {
  int32_t width, height;
};

// One stamp before it is placed.
struct WatermarkShape {
  int angle;  // counter-clockwise, brought into [0, 360)
  int frame;  // kWatermarkEllipse, kWatermarkRectangle or none
  WatermarkText text;
  int32_t rx, ry;  // the frame's half width and half height
  int32_t pen;     // the frame's line width
  // Half the width and height of the turned stamp, frame and pen included.
  int32_t halfWidth, halfHeight;
};

WatermarkShape ShapeWatermark(const WMKINFO& watermark, WatermarkText text);

// The font height (in the text's units, positive) that makes the stamp of
// `shape`, measured at `fullHeight`, fit the area: `fullHeight` when it fits.
int32_t FittedFontHeight(const WatermarkShape& shape, const WatermarkArea& area, int32_t fullHeight);

// The centres of the stamps: one at the watermark's position (percent of
// half the area from its centre, y upwards), moved in as far as the stamp
// needs to lie inside the area; or, repeated over the page, a grid through
// that position whose pitch is the turned stamp and a third of an inch.
std::vector<IntPoint> WatermarkCentres(const WMKINFO& watermark, const WatermarkShape& shape,
                                       const WatermarkArea& area);

// The frame as a closed polyline about `centre`, turned: 361 points of the
// ellipse or the rectangle's five corners; empty without a frame.
std::vector<IntPoint> WatermarkFramePoints(const WatermarkShape& shape, IntPoint centre);

// The point `across` units right of and `down` units below the text's top
// left corner (the cell's top at 0, its baseline at the ascent), turned
// about the stamp centre.
IntPoint WatermarkTextPoint(const WatermarkShape& shape, IntPoint centre, int32_t across, int32_t down);
