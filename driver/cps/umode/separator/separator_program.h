// The banner programs of the separator pages: complete PostScript programs
// that take the job's texts from the operand stack and print one sheet.
#pragma once

#include <vector>

// The two lines that carry the job's texts: the font sizes (host-name label,
// user-name label, title) and the label array (title, user-name label,
// access label, host label, sheet-number label).
extern const char* const kBannerSizesLine;
extern const char* const kBannerLabelsLine;

// The program lines in order, without line ends; the start page's
// (do_HeaderPage) or the end page's (do_TrailerPage, which also prints the
// sheet count).
std::vector<const char*> SeparatorProgramLines(bool endPage);
