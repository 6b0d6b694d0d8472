// Where the page the host has drawn lands on the sheet: turned by 180
// degrees, fitted from the output paper's printable area to the document's,
// zoomed, shifted by the image-shift and binding values or shrunk to make
// room for the binding, and, with manual zoom, every clip narrowed to the
// scaled printable rectangle. Lengths in device units unless named points.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/host/oem_interfaces.h"
#include "common/host/oem_records.h"
#include "common/oemdev/oemdev.h"
#include "common/render_pdev/render_pdev.h"
#include "cps/umode/job/render_job.h"

inline constexpr int32_t kRatioOne = 1000000;  // reduction ratios are in millionths

// At the page set-up's start: the 180-degree turn, then the fit to paper.
void WritePageRotation(const render::RenderJob& job, IPrintOemDriverPS* driver);
void WriteFitToPaperScale(const render::RenderJob& job, IPrintOemDriverPS* driver);

// Whether the fit to paper defines the name `rate` for this job: the output
// paper differs from the document's or the zoom is manual, and the
// resolutions, the printable area and the paper are known. Every line that
// divides by `rate` is written only when it is defined.
bool IsRateDefined(const render::RenderJob& job);

// Whether any placement line can be written at the pages of a job that
// prints one page a sheet: a turn, the fit to paper, an image or binding
// shift or a manual zoom is asked for. False: the placement writers write
// nothing at any page of it.
bool PlacementWritesOnPages(const render::RenderJob& job);

// The image shift of the current side; `x` and `y` are left as they are on a
// device without image shift.
void GetImageShiftOffset(int* x, int* y, const OEMDEV& oem, const RENDER_PDEV& pdev);
// Printable width and height of the output paper in points.
void GetPrintableSizePoints(const render::RenderJob& job, int* width, int* height);
// The reduction that makes room for the binding margin, in millionths.
int32_t GetBindingReductionRatio(const render::RenderJob& job);
// The binding shift of the current side (reduce mode: the centring offsets).
void GetBindingShift(const render::RenderJob& job, int* x, int* y, const OEMDEV& oem, const RENDER_PDEV& pdev);
// Paper size and its margins (left, top, right, bottom).
void GetPaperAreaInDeviceUnits(const render::RenderJob& job, int* width, int* height, int margins[4]);

// At the page set-up's end, without N-up: the image and binding shift.
void WriteImageAndBindingShift(const render::RenderJob& job, IPrintOemDriverPS* driver);
// With manual zoom: every clip operator redefined to clip to the scaled
// printable rectangle.
void WriteClipProcedures(const render::RenderJob& job, IPrintOemDriverPS* driver);
// The binding reduction as a scale (reduce mode only).
void WriteBindingReductionScale(const render::RenderJob& job, IPrintOemDriverPS* driver);
// With manual zoom: the zoom scale and the rectangle clip.
void WriteZoomScale(const render::RenderJob& job, IPrintOemDriverPS* driver);
