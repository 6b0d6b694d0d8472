#include "render_prolog.h"

#include <cstdio>

namespace {

// The short names the host's own PostScript and the plug-in's share.
constexpr char kShortNames[] =
    "userdict /ZHost 64 dict put ZHost begin\n"
    "/d {def} bind def /bd {bind def} bind def /ld {load def} bind def\n"
    "/U {userdict} bind def /` {begin} bind def /E {end} bind def\n"
    "/! {pop} bind def /~ {exch} bind def /@ {dup} bind def /^ {index} bind def\n"
    "/$ {roll} bind def /V {div} bind def /? {ifelse} bind def\n"
    "/+ {translate} bind def /+S {scale} bind def /T true def /F false def\n"
    "/N {newpath} bind def /M {moveto} bind def /I {lineto} bind def /- {rlineto} bind def\n"
    "/C {closepath} bind def /K {stroke} bind def /L {fill} bind def\n"
    "/Lw {setlinewidth} bind def /Lc {setlinecap} bind def /Lj {setlinejoin} bind def\n"
    "/rs {rectstroke} bind def /rc {rectclip} bind def\n"
    "/: {gsave} bind def /; {grestore} bind def\n"
    "/LH {showpage} bind def\n"
    // The N-up set-up hands its cell order as the first six of its values
    // (the direction matrix), three spare values and the sheet's turn.
    "/R {pop pop pop pop $m astore pop} bind def\n";

// The frame the document runs in, as one PostScript program is included in
// another: the document's prolog and set-up define into a dictionary of its
// own (ZDoc), and the dictionaries it leaves open there come back on top for
// each of its later parts; each part runs on a dictionary stack of the
// system's permanent dictionaries and the document's own only, as the
// document alone runs (so a save it takes before its pages, which its trailer
// restores, finds no dictionary that the host or the plug-in began after it,
// such as the N-up dictionary), and leaves the operand and dictionary stacks
// as it found them, so the host's and the plug-in's code after it sees its
// own names; each page runs between save and restore. Inside the
// document showpage, copypage and erasepage do nothing (the host ends the
// page and owns the device), setpagedevice only turns the page when the page
// size it asks for lies across the page (a landscape page then lies across
// the portrait page, as a printer prints one), and the default matrix and
// clip are the page's own, which an N-up cell places on the sheet. A page the
// document shows through the system's own showpage is not transmitted: the
// device's EndPage declines every page ended inside the document. A document
// may put its own initmatrix, defaultmatrix, initclip, initgraphics or
// setpagedevice into
// userdict, as a program that rearranges pages does: its own one serves its
// later parts in place of the frame's (it wraps the frame's). And a matrix it
// took while its prolog ran, in the sheet's default coordinates, is its
// page's default coordinates when a page sets it (an N-up cell's, there).
constexpr char kDocumentFrame[] =
    "/ZInDoc false def /ZDocOps 0 def /ZDocBase [] def /ZDocKeep false def /ZDocSave null def /ZDocCarried [] def\n"
    "/ZInPage false def /ZDocTurn false def /ZPageTurned false def /ZDocUpright matrix def /ZDocClip ZDocPage def\n"
    "/ZDocFloor 0 def /ZDocMatrix matrix def /ZDoc 256 dict def /ZDocStack [ZDoc] def /ZPrologMatrix matrix currentmatrix def\n"
    "/ZSameMatrix {true 0 1 5 {3 index 1 index get 3 index 3 -1 roll get ne {pop false} if} for 3 1 roll pop pop} bind def\n"
    "/ZDocOwnNames [/initmatrix /defaultmatrix /initclip /initgraphics /setpagedevice] def /ZDocOwnBefore 5 array def\n"
    "<< /EndPage {exch pop 2 ne //ZHost /ZInDoc get not and} bind >> setpagedevice\n"
    "ZDoc begin\n"
    "/showpage {} def /copypage {} def /erasepage {} def\n"
    "/initmatrix {//ZHost /ZDocMatrix get setmatrix} bind def\n"
    "/defaultmatrix {//ZHost /ZDocMatrix get exch copy} bind def\n"
    "/initclip {systemdict /initclip get exec matrix currentmatrix //ZHost /ZDocMatrix get setmatrix\n"
    " //ZHost /ZDocClip get aload pop rectclip setmatrix} bind def\n"
    "/initgraphics {systemdict /initgraphics get exec //ZDoc /initmatrix get exec //ZDoc /initclip get exec} bind def\n"
    // A page size that lies across the page turns the page's coordinates:
    // on a page at once, else for every page from the next on.
    "/setpagedevice {dup /PageSize known {/PageSize get aload pop gt //ZHost /ZDocPage get aload pop 4 2 roll pop pop gt ne\n"
    " //ZHost /ZInPage get {dup //ZHost /ZPageTurned get ne {//ZHost /ZTurn get exec //ZDoc /initclip get exec} {pop} ifelse}\n"
    " {//ZHost exch /ZDocTurn exch put} ifelse} {pop} ifelse} bind def\n"
    "/setmatrix {dup //ZHost /ZPrologMatrix get //ZHost /ZSameMatrix get exec {pop //ZHost /ZDocMatrix get} if\n"
    " systemdict /setmatrix get exec} bind def\n"
    "end\n"
    // Before a part of the document: the stacks' depths and the page's
    // matrix recorded, the dictionary stack cut to the permanent dictionaries
    // with the document's own on top, and the operands its earlier parts
    // left for later ones pushed back.
    "/ZDocEnter {count //ZHost exch /ZDocOps exch put\n"
    " countdictstack array dictstack //ZHost exch /ZDocBase exch put\n"
    " matrix currentmatrix //ZHost exch /ZDocMatrix exch put //ZHost /ZInDoc true put\n"
    " //ZHost /ZDocUpright //ZHost /ZDocMatrix get matrix copy put //ZHost /ZDocClip //ZHost /ZDocPage get put\n"
    " 0 //ZHost /ZDocOwnNames get {userdict 1 index known {userdict exch get} {pop null} ifelse\n"
    "  //ZHost /ZDocOwnBefore get 2 index 3 -1 roll put 1 add} forall pop\n"
    " cleardictstack //ZHost /ZDocFloor countdictstack put\n"
    " //ZHost /ZDocStack get {begin} forall //ZHost /ZDocCarried get aload pop} bind def\n"
    // After it (keep: whether what the part left, open dictionaries and
    // operands, such as a save object its trailer restores, serves the
    // document's later parts): its operands go (kept aside with keep), its
    // dictionaries come off and the host's come back. A trailer that
    // restored a save of an earlier part has put the host's records back as
    // they stood then: the dictionaries that were open then come back.
    "/ZDocLeave {//ZHost exch /ZDocKeep exch put\n"
    " 0 //ZHost /ZDocOwnNames get {userdict 1 index known {userdict 1 index get //ZHost /ZDocOwnBefore get 3 index get ne\n"
    "  {//ZDoc exch userdict 1 index get put} {pop} ifelse} {pop} ifelse 1 add} forall pop\n"
    " //ZHost /ZDocKeep get {count //ZHost /ZDocOps get sub dup 0 lt {pop 0} if array astore\n"
    "  //ZHost exch /ZDocCarried exch put} {{count //ZHost /ZDocOps get le {exit} if pop} loop} ifelse\n"
    " //ZHost /ZDocKeep get countdictstack //ZHost /ZDocFloor get gt and {\n"
    "  countdictstack array dictstack dup length //ZHost /ZDocFloor get sub //ZHost /ZDocFloor get exch getinterval\n"
    "  dup length array copy //ZHost exch /ZDocStack exch put} if\n"
    " cleardictstack\n"
    " //ZHost /ZDocBase get dup length countdictstack sub countdictstack exch getinterval {begin} forall\n"
    " //ZHost /ZInDoc false put} bind def\n"
    // The prolog, set-up and trailer all run in the coordinates the prolog
    // began in, though the job's set-up may have changed the sheet since.
    "/ZPartEnter {//ZHost /ZPartMatrix matrix currentmatrix put //ZHost /ZPrologMatrix get setmatrix\n"
    " //ZHost /ZDocEnter get exec} bind def\n"
    "/ZPartLeave {//ZHost /ZDocLeave get exec //ZHost /ZPartMatrix get setmatrix} bind def\n"
    // Turned (true) or not: the page's default coordinates and clip
    // rectangle, and the current matrix set to them. A turned page lies
    // across the page with its foot along the page's right edge.
    "/ZTurn {dup //ZHost exch /ZPageTurned exch put gsave //ZHost /ZDocUpright get setmatrix\n"
    " {//ZHost /ZDocPage get 2 get 0 translate 90 rotate //ZHost /ZDocClip [0 0 //ZHost /ZDocPage get dup 3 get exch 2 get] put}\n"
    " {//ZHost /ZDocClip //ZHost /ZDocPage get put} ifelse\n"
    " //ZHost /ZDocMatrix get currentmatrix pop grestore //ZHost /ZDocMatrix get setmatrix} bind def\n"
    "/ZPageEnter {save //ZHost exch /ZDocSave exch put //ZHost /ZDocEnter get exec //ZHost /ZInPage true put\n"
    " //ZHost /ZDocTurn get {true //ZHost /ZTurn get exec} if} bind def\n"
    "/ZPageLeave {false //ZHost /ZDocLeave get exec //ZHost /ZDocSave get restore} bind def\n";

// Rows and columns of an N-up sheet as the host lays it out: two and six
// pages lie across a turned sheet.
void Grid(int pages, int* columns, int* rows) {
  switch (pages) {
    case 2:
      *columns = 2, *rows = 1;
      return;
    case 4:
      *columns = 2, *rows = 2;
      return;
    case 6:
      *columns = 3, *rows = 2;
      return;
    case 9:
      *columns = 3, *rows = 3;
      return;
    case 16:
      *columns = 4, *rows = 4;
      return;
    default:
      *columns = 1, *rows = 1;
      return;
  }
}

bool TurnedSheet(const HostLayout& layout) { return layout.pages_per_sheet == 2 || layout.pages_per_sheet == 6; }

std::string Format(const char* format, double a, double b, double c) {
  char line[160];
  snprintf(line, sizeof line, format, a, b, c);
  return line;
}

// Points of a length in device units.
double Points(const HostLayout& layout, int units) { return units * 72.0 / layout.resolution; }

// The matrix from device units (y down, from the top left) to the default
// coordinates of a page `height` units high.
std::string DeviceMatrix(const HostLayout& layout, int height) {
  const double unit = 72.0 / layout.resolution;
  return Format("[%g 0 0 %g 0 %g]", unit, -unit, Points(layout, height));
}

}  // namespace

std::string HostProlog(const HostLayout& layout) {
  std::string text = kShortNames;
  text += "/mysetup " + DeviceMatrix(layout, layout.height) + " def\n";
  text += Format("/ZDocPage [0 0 %g %g] def\n", Points(layout, layout.width), Points(layout, layout.height), 0);
  text += kDocumentFrame;
  text += "end\n";
  if (layout.pages_per_sheet > 1)
    // The host's own N-up procedures, which the plug-in's set replaces.
    text +=
        "userdict /ZHostNup 8 dict put ZHostNup begin\n"
        "/definenup {15 {pop} repeat} bind def /startnup {2 {pop} repeat} bind def /finalpage {showpage} bind def\n"
        "end\n";
  return text + "ZHost begin\n";
}

namespace {

// The start of a sheet of N-up cells: the sheet in points, turned a quarter
// (its x axis up the paper) when `turned`, and the grid of `across` by `down`
// cells of pages `page_width` by `page_height` points. The cell order runs
// down the sheet: the direction matrix flips a page's height, as device
// units do.
std::string SheetStart(const HostLayout& layout, bool turned, double page_width, double page_height, int across,
                       int down) {
  std::string text = turned ? Format("%g 0 translate 90 rotate\n", Points(layout, layout.width), 0, 0) : "";
  char values[200];
  snprintf(values, sizeof values,
           "/definenup where {pop 1 0 0 -1 0 %g 0 0 0 %d 0 %g %g %d %d definenup 0 0 startnup} if\n", page_height,
           turned ? -90 : 0, page_width, page_height, across, down);
  return text + values;
}

// Whether the document's pages lie across the paper (it turns them itself).
constexpr char kPagesAcross[] = "userdict /ZHost get /ZDocTurn get ";

}  // namespace

std::string HostPageSetup(const HostLayout& layout, size_t index) {
  std::string text = "\n";
  if (layout.pages_per_sheet <= 1) return text + "mysetup concat\n";
  const double width = Points(layout, layout.width);
  const double height = Points(layout, layout.height);
  if (index % static_cast<size_t>(layout.pages_per_sheet) == 0) {
    // The first page of a sheet sets the sheet up, then the grid of cells
    // of pages in points: each cell is a page before its device units, as
    // the sheet's watermark and overlays expect at the show-page point.
    // Upright pages lie two and six to a turned sheet. Pages that lie across
    // the paper lie in cells as wide as they are: two and six to a sheet
    // upright, one below the other; four, nine and sixteen to a sheet turned
    // a quarter, as one page of them alone lies on the paper.
    int columns = 1;
    int rows = 1;
    Grid(layout.pages_per_sheet, &columns, &rows);
    const bool turned = TurnedSheet(layout);
    text += std::string(kPagesAcross) + "{\n" +
            SheetStart(layout, !turned, height, width, turned ? rows : columns, turned ? columns : rows) + "} {\n" +
            SheetStart(layout, turned, width, height, columns, rows) + "} ifelse\n";
  }
  // Every page of a sheet is drawn in device units within its cell, until
  // the show-page point hands the cell back; a page that lies across the
  // paper is laid in its cell turned back, so its own turn sets it upright.
  text += std::string(kPagesAcross) + Format("{0 %g translate -90 rotate} if\n", width, 0, 0);
  return text + "gsave mysetup concat\n";
}

std::string HostPageClose(const HostLayout& layout) { return layout.pages_per_sheet > 1 ? "grestore\n" : ""; }

std::string HostPageBegin() {
  return "gsave mysetup matrix invertmatrix concat userdict /ZHost get /ZPageEnter get exec\n";
}

std::string HostPageEnd() { return "\nuserdict /ZHost get /ZPageLeave get exec grestore\n"; }

std::string HostDocumentPart(const std::string& code, bool keep) {
  if (code.empty()) return code;
  return "userdict /ZHost get /ZPartEnter get exec\n" + code + (code.back() == '\n' ? "" : "\n") +
         (keep ? "true" : "false") + " userdict /ZHost get /ZPartLeave get exec\n";
}

std::string HostShowPage() { return "LH\n"; }

std::string HostTrailer(const HostLayout& layout) {
  return layout.pages_per_sheet > 1 ? "/finalpage where {pop finalpage} if\n" : "";
}
