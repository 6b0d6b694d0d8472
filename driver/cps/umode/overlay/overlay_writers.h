// Overlays and cover sheets: a recorded overlay form copied into the pages
// (soft overlay) or a form stored on the device called up by name (printer
// overlay), front and back covers from their own trays, and the blank side
// that completes a half-printed two-sided sheet.
#pragma once

#include <windows.h>

#include "common/host/oem_interfaces.h"
#include "common/host/oem_records.h"
#include "common/oemdev/oemdev.h"
#include "cps/umode/job/render_job.h"

// Whether the overlay belongs on the current page: with several pages on a
// sheet only the first page of a sheet counts, and the page rule of the
// settings (every sheet, first page, even or odd sheets) must pass. The
// watermark's soft-overlay flag uses the same test.
bool OverlayPagePasses(const render::RenderJob& job);

// Whether an overlay (soft or the printer's) can be written at the pages of
// the job: every overlay writer needs the overlay switched on.
bool OverlayWritesOnPages(const OEMDEV& oem);

// Whether a soft overlay in front of the page is due (device with soft
// overlays, overlay on with a form chosen, not recording a form, laid in
// front, and the page passes).
bool IsSoftOverlayInFront(const render::RenderJob& job);

// Copies the chosen overlay form into the job, wrapped so that it cannot
// change the page's state and filtered as a document is. A form file that
// is missing, invalid or not whole lays nothing, on this page and the
// job's later ones, and marks the job's form as gone wrong
// (NoteFormLostDuringJob).
void WriteSoftOverlayForm(const render::RenderJob& job, IPrintOemDriverPS* driver);

// Whether the form the job's settings lay (a form of the user's list, not
// while the job records one) can be laid: ERROR_SUCCESS when it can or none
// is laid, else the error, with the refusal naming the form file written to
// the trace (no list entry, a file that cannot be opened, is no form, is
// larger than a form may be or is not whole).
DWORD CheckSoftOverlayForm(const render::RenderJob& job);

// At the end of a job whose form went wrong at one of its pages (the file
// was cut, replaced or removed after the job began, so that page and the
// later ones went without it): the job's note, naming the form file, what
// became of it and the first page without it. Nothing for every other job.
void NoteFormLostDuringJob(const render::RenderJob& job);

// A job that lays a soft overlay on its pages (the device takes soft
// overlays and the page rule can pass) is not begun when its form cannot be
// laid: it would print without its form and say nothing. The error, as
// CheckSoftOverlayForm gives it.
DWORD RefuseJobWithoutItsForm(const render::RenderJob& job);

// Calls up the printer overlay through the macro file's "BP_Overlay" entry.
void WritePrinterOverlay(const render::RenderJob& job, IPrintOemDriverPS* driver);

// At the end of the page set-up, in the order the dispatcher calls them:
// the soft overlay behind the page content,
void WriteSoftOverlayBehindPage(const render::RenderJob& job, IPrintOemDriverPS* driver);
// the printer overlay (after the zoom lines),
void WritePrinterOverlayOnPage(const render::RenderJob& job, IPrintOemDriverPS* driver);
// and the opening bracket "\n:\n" of an N-up overlay in front of the page.
void WriteSoftOverlayFrontBracket(const render::RenderJob& job, IPrintOemDriverPS* driver);

// At show-page (not while recording a form): the soft overlay in front of
// the page, closed by "\n;\n" when a sheet holds several pages.
void WriteSoftOverlayInFront(const render::RenderJob& job, IPrintOemDriverPS* driver);

// At the end of the document set-up: the front cover sheet (and, in booklet
// mode, the back cover) from its tray.
void WriteFrontCoverPage(const render::RenderJob& job, IPrintOemDriverPS* driver);

// At the end of the file, first: the back cover sheet.
void WriteBackCoverPage(const render::RenderJob& job, IPrintOemDriverPS* driver);

// At the trailer: a blank side that completes a half-printed two-sided sheet
// before a back cover or an end separator page.
void WriteHalfSheetCompletion(const render::RenderJob& job, IPrintOemDriverPS* driver);
