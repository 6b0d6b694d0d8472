/*
 * Holds the start banner as a table of PostScript lines and derives the end banner from it through
 * a list of edits keyed by line index. SeparatorProgramLines walks the table once and applies the
 * edits for the end page. The programs expect the job's texts on the operand stack already, pushed
 * as user, host and account, with the sheet count below them for the end page. The first program
 * line adds the job switch, the argument count and the version; the page procedure then takes
 * everything off in reverse order.
 */
#include "cps/umode/separator/separator_program.h"

#include <cstddef>

namespace {

// The edits and the two exported lines address the table by index, so adding or removing a line
// means renumbering them as well as changing this count. Too many lines fail to compile, but too
// few leave null pointers at the end. The page is laid out for 612 by 792 points: setUpPage scales
// by the smaller ratio of the clip area to that size, capped at 1. An area of 306 by 792 points
// gives 0.5, and a larger one is not enlarged.
constexpr size_t kStartLineCount = 142;

// The start page's program.
constexpr const char* kStartProgram[kStartLineCount] = {
    "(JOB) 4 (1)",
    "/D /def load def /inch {72 mul} D /lmarg 0.75 inch D /rmarg 7.75 inch D ",
    "/tab1 2.5 inch D /wfull rmarg lmarg sub D /windent rmarg tab1 sub D /itty 8 D",
    "% Font Definitions:",
    "/medium1 %d D /medium2 %d D /big1 18 D /bigger %d D /huge 34 D /border 1 D",
    "% Kanji check",
    "/is_kanji /HeiseiKakuGo-W5-90ms-RKSJ-H /Font resourcestatus",
    "{ pop pop true} { false } ifelse",
    "def",
    "% re-encode StandardEncoding to ISOLatin1Encoding",
    "/ReencodeFont{",
    "   exch",
    "   findfont",
    "   dup length dict begin",
    "      { 1 index /FID ne {def} {pop pop} ifelse} forall",
    "      /Encoding ISOLatin1Encoding def",
    "      /FontName exch def",
    "      FontName",
    "      currentdict",
    "   end",
    "   definefont",
    "   pop",
    "}def",
    "  is_kanji",
    "  {/bold /HeiseiKakuGo-W5-90ms-RKSJ-H findfont def",
    "   /plain /HeiseiKakuGo-W5-90ms-RKSJ-H findfont def}",
    "  {/Helvetica-Bold /Helvetica-Bold-ISOLatin1 ReencodeFont /bold /Helvetica-Bold-ISOLatin1 findfont def ",
    "   /Helvetica /Helvetica-ISOLatin1 ReencodeFont /plain /Helvetica-ISOLatin1 findfont def} ifelse",
    "/pf8 plain itty scalefont D /pf10 plain medium1 scalefont D",
    "/bf12 bold medium2 scalefont D /bf18 bold big1 scalefont D ",
    "/bf26 bold bigger scalefont D /bf34 bold huge scalefont D",
    "% Motion / Utility definitions:",
    "/min {/v2 exch D /v1 exch D v1 v2 gt {v2} {v1} ifelse} D",
    "/max {/v2 exch D /v1 exch D v1 v2 gt {v1} {v2} ifelse} D",
    "/center {dup stringwidth pop 2 div 4.25 inch exch sub ypos moveto} bind D ",
    "/nextline {/ypos ypos fontheight 1.3 mul sub D} bind D",
    "/downalittle {/ypos ypos 0.3 inch sub D} bind D",
    "/downalittleless {/ypos ypos 0.1 inch sub D} bind D",
    "/chop {/width_to_fit exch D /text exch D /print_proc exch D",
    "  /ndx 0 D /strlen text length D /do_a_line {text prevchar ndx",
    "  prevchar sub getinterval print_proc /prevchar ndx D /accum 0 D} D",
    "  /do_many_lines {/prevchar 0 D /accum 0 D {text ndx 1 getinterval",
    "  stringwidth pop accum add /accum exch D accum width_to_fit gt {do_a_line} if",
    "  /ndx ndx 1 add D ndx strlen eq {exit} if} loop text prevchar strlen",
    "  prevchar sub getinterval print_proc} D text stringwidth pop width_to_fit",
    "  gt {do_many_lines} {text print_proc} ifelse} D",
    "/join2str {/str2 exch D /str1 exch D str1 length str2 length add string",
    "  /newstring exch D str1 newstring copy pop /ndx str1 length D",
    "  newstring ndx str2 putinterval newstring} D",
    "/do_value {{tab1 ypos moveto show nextline} value windent chop} D",
    "/do_item {lmarg ypos moveto label show do_value} D",
    "% Scale page",
    "/get_marg {sfact mul sub} D",
    "/sfonts {/srnd {sfact mul round sfact div} D",
    "  /itty itty srnd D /medium1 medium1 srnd D /medium2 medium2 srnd",
    "  D /big1 big1 srnd D /bigger bigger srnd D /huge huge srnd D} D",
    "/setUpPage {clippath pathbbox /ury exch D /urx exch D /lly exch D",
    "  /llx exch D urx llx sub 612 div dup ury lly sub 792 div dup 3 1 roll ge",
    "  {exch pop} {pop} ifelse dup 1.0 dup 3 1 roll ge {exch pop} {pop} ifelse",
    "  /sfact exch D ury lly sub 792 get_marg /upy exch D urx llx sub 612",
    "  get_marg 2 div /overx exch D overx upy translate sfact dup scale",
    "  sfact 1.0 ne {sfonts} if /ypos 10.0 inch D} D ",
    "% Extract arguments from StdArgDict",
    "/get_jfswitch {StdArgDict begin jfswitch end} D",
    "/get_jCharNum {StdArgDict begin jCharNum end} D",
    "/get_jFor {StdArgDict begin jFor end} D",
    "/get_jHost {StdArgDict begin jHost end} D",
    "/get_jPageType {StdArgDict begin jPageType end} D",
    "% Retrieve HTarray and proper translations for arguments",
    "/buf 100 string def             % a temporary buffer to hold a string.",
    "/i 0 def                        % initialize the index for HTarray.",
    "/ii                             % increment the index of HTarray.",
    "{userdict begin /i i 1 add def end} D ",
    " /HTarray",
    "\t  [ (%s) (%s       :) (%s) (%s) (%s:) () () ] def",
    "  /RetrieveOps",
    "{",
    "userdict begin",
    "  /Title HTarray 0 get 100 string cvs def",
    "  /For HTarray 1 get 100 string cvs def",
    "  /CharNum HTarray 2 get 100 string cvs def",
    "  /Host HTarray 3 get 100 string cvs def",
    "  /Sheetsprinted HTarray 4 get 100 string cvs def",
    "  /STARTOFJOB HTarray 5 get 100 string cvs def",
    "  /ENDOFJOB HTarray 6 get 100 string cvs def",
    " end",
    "} D",
    "% Individual components of page",
    "/Border {gsave 0.2 setgray",
    "  get_jfswitch (JOB) eq {clippath pathbbox /addabit {border 3 mul add}",
    "  D /subabit {border 3 mul sub} D newpath  /ury exch D /urx exch D",
    "  /lly exch D /llx exch D  border setlinewidth 2 setlinecap",
    "  llx addabit lly addabit moveto urx subabit lly addabit lineto urx subabit",
    "  ury subabit lineto llx addabit ury subabit lineto llx addabit lly addabit",
    "  lineto stroke} if grestore} D",
    "/JobDesc {bf12 setfont /fontheight medium2 D",
    "  /resety {get_jFor stringwidth pop windent div ceiling 4 lt {/ypos 4.0 inch D}",
    "  {/ypos 4.5 inch D} ifelse} D get_jFor () eq {/ypos 3.5 inch D} {resety} ifelse",
    "  get_jFor For ",
    "  1 1 1 {pop /label exch D /value exch D do_item} for} D",
    "/Boiler",
    "\t{",
    "\t  gsave ",
    "\t   lmarg 0.7 inch moveto 45 59 translate",
    "\t   0.135 0.135 scale",
    "\t   {(%os%ROM0:monologo.dat) run} stopped {pop} if ",
    "\t  grestore",
    "\t  bf18 setfont lmarg 0.7 inch moveto statusdict begin product end show %",
    "\t  statusdict begin 50 string printername end dup rmarg exch stringwidth",
    "\t  pop sub 0.7 inch moveto show",
    " } D",
    "/Acctg {bf12 setfont /fontheight medium2 D get_jfswitch (FILE) eq ",
    "  {/jPageType () D} if get_jCharNum CharNum ",
    "  get_jHost Host",
    "  1 1 2 {pop /label exch D /value exch D do_item} for} D",
    "/Emul { /ypos 10.0 inch D 0.1 setgray bf26 setfont /fontheight bigger D",
    "  lmarg ypos moveto Title center show nextline",
    "  lmarg ypos moveto STARTOFJOB center show nextline } D",
    "%%%%% End Variable / Procedure Definitions %%%%%",
    "%%%%% Begin Local Dictionary Definitions %%%%%",
    "/di 0 D /diInit {/di 0 D} D /diInc {/di di 1 add D} D /ds 0 D /dsInit {min /ds exch D} D",
    "/StdArgSize 4 D",
    "/StdArgDict StdArgSize dict D",
    "/saIns {ds di gt {StdArgDict exch 3 -1 roll put} {pop} ifelse /di di 1 add D} D",
    "/saExcess {diInc di 1 StdArgSize ds max {pop pop} for} D",
    "%%%%% Begin HeaderPage Definition %%%%%",
    "/do_HeaderPage {",
    "% Check version compatibility level",
    "  (1) ne {stdin flushfile} if",
    "% Retrieve standard arguments from stack",
    "  diInit StdArgSize dsInit",
    "  /jfswitch saIns /jCharNum saIns /jHost saIns /jFor saIns",
    "  saExcess",
    "% Format the page",
    "  setUpPage Border Emul downalittle JobDesc Acctg Boiler",
    "% Print the page",
    "  showpage} D",
    "%%%%% End HeaderPage Definition %%%%%",
    "%%%%% Retrieve operators %%%%%",
    "RetrieveOps",
    "%%%%% Run the document %%%%%",
    "do_HeaderPage",
};

// How the end page's program differs from the start page's: a line of the
// start program replaced (by one or two lines, or none), or followed by one
// more line.
struct ProgramEdit {
  // Zero-based index into kStartProgram, not into the resulting list, so earlier insertions or
  // removals do not shift later edits.
  size_t line;
  bool replace;  // else the first text is inserted after the line
  // Null texts add nothing: a replacement with both null removes the line.
  const char* first;
  const char* second;
};

const ProgramEdit kEndPageEdits[] = {
    {0, true, "(JOB) 5 (1)", nullptr},
    {62, true, "% Retrieve arguments", "/D /def load def "},
    {67, false, "/get_jSheets {StdArgDict begin jSheets end} D", nullptr},
    {71, true, nullptr, nullptr},
    {72, true, nullptr, nullptr},
    {111, true, "/Acctg {pf10 setfont /fontheight medium1 D get_jfswitch (FILE) eq ", nullptr},
    {117, true, "  lmarg ypos moveto ENDOFJOB center show nextline } D", nullptr},
    {118, true, "/Acctg2 {get_jSheets Sheetsprinted", "  1 1 1 {pop /label exch D /value exch D do_item} for} D"},
    {120, true, "/di 0 D /diInit {/di 0 D} D", "/diInc {/di di 1 add D} D /ds 0 D /dsInit {min /ds exch D} D"},
    {121, true, "/StdArgSize 5 D", nullptr},
    {125, true, "%%%%% Begin TrailerPage Definition %%%%%", nullptr},
    {126, true, "/do_TrailerPage {", nullptr},
    {131, false, "  /jSheets saIns", nullptr},
    {132, false, "% Retrieve user-defined arguments from stack", nullptr},
    {134, true, "  setUpPage Emul Border downalittle JobDesc Acctg Acctg2 Boiler", nullptr},
    {137, true, "%%%%% End TrailerPage Definition %%%%%", nullptr},
    {141, true, "do_TrailerPage", nullptr},
};

}  // namespace

// WriteProgram recognises this line and the next by pointer, not by content, so the list must
// carry the table's own pointers; copied strings would go out with their placeholders unfilled. No
// edit touches index 4 or 74, so both programs contain both lines.
const char* const kBannerSizesLine = kStartProgram[4];
// These two lines are printf formats. Other entries contain bare percent signs, as in PostScript
// comments, and must be sent as plain text. RetrieveOps reads the labels by position, so their
// order in the array matters.
const char* const kBannerLabelsLine = kStartProgram[74];

// Each entry must be written with its own line end: a PostScript comment runs to the end of its
// line and would swallow whatever was joined to it.
std::vector<const char*> SeparatorProgramLines(bool endPage) {
  std::vector<const char*> lines;
  // The end page has 146 lines: three edits put two lines for one, three insert a line and two
  // remove one, so 142 + 3 + 3 - 2. The spare 8 avoid a reallocation.
  lines.reserve(kStartLineCount + 8);
  for (size_t i = 0; i < kStartLineCount; ++i) {
    const ProgramEdit* edit = nullptr;
    if (endPage) {
      for (const ProgramEdit& e : kEndPageEdits) {
        // The search does not stop at a match, so if two edits named the same line, the later one
        // would win. Give each line one edit.
        if (e.line == i) edit = &e;
      }
    }
    // The original line goes in before the edit's texts, which is what places an insertion after
    // it.
    if (edit == nullptr || !edit->replace) lines.push_back(kStartProgram[i]);
    if (edit == nullptr) continue;
    if (edit->first != nullptr) lines.push_back(edit->first);
    if (edit->second != nullptr) lines.push_back(edit->second);
  }
  return lines;
}
