// The PostScript the host writes around the document it renders: its prolog
// of short procedure names (which the plug-in's PostScript uses), its own
// N-up procedure dictionary (which the plug-in replaces), and the page
// set-up that puts each page into device units, on its own or within the
// cells (pages in points) of an N-up sheet.
#pragma once

#include <string>

// The sheet the host prints on and how many pages it puts on one sheet.
struct HostLayout {
  int pages_per_sheet = 1;  // 1, 2, 4, 6, 9 or 16
  int resolution = 600;     // device units per inch
  int width = 4960;         // paper size in device units, portrait
  int height = 7016;
};

// The host's prolog, written between the begin and the end of the prolog.
std::string HostProlog(const HostLayout& layout);
// The host's own page set-up of page `index` (0-based), written right after
// the plug-in's text at the page set-up's start; it begins on a new line.
std::string HostPageSetup(const HostLayout& layout, size_t index);
// Around the page's drawing (the document's own page set-up included): the
// page runs in the document's frame between save and restore and sees its
// own default coordinates; its own showpage, which a document file carries
// but an application's drawing never does, does nothing.
std::string HostPageBegin();
std::string HostPageEnd();
// The document's prolog, set-up or trailer in the document's frame, in the
// coordinates the prolog began in (the job's set-up may change the sheet): its
// definitions go to its own dictionary, the dictionaries it leaves open come
// back for its later parts when `keep`, and the stacks are as before after
// it. Empty code stays empty.
std::string HostDocumentPart(const std::string& code, bool keep);
// Before the show-page point: an N-up cell is back in the coordinates of a
// page in points, as its watermark and overlays expect; a page of its own
// stays in device units.
std::string HostPageClose(const HostLayout& layout);
// The host's show-page at the end of every page.
std::string HostShowPage();
// After the plug-in's trailer text: prints the last N-up sheet.
std::string HostTrailer(const HostLayout& layout);
