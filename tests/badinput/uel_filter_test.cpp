// The filter that keeps outside PostScript (documents, overlay forms) inside
// the language: every case gives the same text whatever pieces the bytes
// come in, and no case leaves a Universal Exit Language sequence.
#include <gtest/gtest.h>

#include <string>

#include "cps/umode/spool/uel_filter.h"

namespace {

const std::string kUel = "\x1b%-12345X";
// A sequence inside a line is expected as nine blanks, one for each of its bytes, so the text
// around it is not joined.
const std::string kBlanks(kUel.size(), ' ');

// `text` fed in pieces of `piece` bytes.
std::string Filtered(const std::string& text, size_t piece) {
  UelFilter filter;
  std::string out;
  for (size_t at = 0; at < text.size(); at += piece) filter.Feed(text.substr(at, piece), &out);
  // Finish must follow the last piece: a tail such as ESC%-123 may still grow into a sequence, so
  // it can go out as text only once no more bytes come.
  filter.Finish(&out);
  return out;
}

// At a line's start the sequence goes together with the PJL lines behind it; inside a line it is
// blanked and the rest stays, since dropping the rest could swallow the end of a string.
TEST(UelFilterTest, TakesOutEverySequenceAndJoinsNothing) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  };
  // The blanks matter in the broken-sequence case: ESC%-1234, a whole sequence, then 5X would
  // close up into a new ESC%-12345X if the middle were simply cut out.
  const Case cases[] = {
      {"no sequence", "/x 1 def\n(a\x1b%-1234) pop\n\x1b%-\n", "/x 1 def\n(a\x1b%-1234) pop\n\x1b%-\n"},
      {"a wrapper's head: the sequence and its PJL lines",
       "/a 1 def\n" + kUel + "@PJL SET COPIES=99\r\n@PJL ENTER LANGUAGE=POSTSCRIPT\r\n/b 2 def\n",
       "/a 1 def\n/b 2 def\n"},
      {"a sequence alone on its line, PJL lines behind it", kUel + "\n@PJL ENTER LANGUAGE=PCL\r\n\x1b" "E\n",
       "\x1b" "E\n"},
      {"a sequence in front of PostScript", kUel + "%!PS-Adobe-3.0\n", "%!PS-Adobe-3.0\n"},
      {"a PJL line split by a sequence is not rebuilt", "@PJL SET COP" + kUel + "IES=99\n",
       "@PJL SET COP" + kBlanks + "IES=99\n"},
      {"a comment keeps its line end", "% comment " + kUel + "@PJL SET COPIES=99\n/pagesave save def\n",
       "% comment " + kBlanks + "@PJL SET COPIES=99\n/pagesave save def\n"},
      {"a string keeps its end", "(" + kUel + "@PJL SET COPIES=99) pop\n",
       "(" + kBlanks + "@PJL SET COPIES=99) pop\n"},
      {"tokens on both sides stay apart", "/ab" + kUel + "cd\n", "/ab" + kBlanks + "cd\n"},
      {"a sequence inside a broken one makes none",
       "\x1b%-1234" + kUel + "5X@PJL SET COPIES=99\n\x1b%-12345" + kUel + "X\n",
       "\x1b%-1234" + kBlanks + "5X@PJL SET COPIES=99\n\x1b%-12345" + kBlanks + "X\n"},
      {"two sequences at a line's start", kUel + kUel + "@PJL RESET\n/c 3 def\n", "/c 3 def\n"},
      {"a PJL line without an end at the text's end", "/d 4 def\n" + kUel + "@PJL RESET", "/d 4 def\n"},
      {"a sequence at the text's end", "/e 5 def\n" + kUel, "/e 5 def\n"},
      {"the start of a sequence at the text's end stays", "/f 6 def\n\x1b%-123", "/f 6 def\n\x1b%-123"},
      {"the start of a command word at the text's end stays", kUel + "@PJ", "@PJ"},
      {"old Mac line ends", "/g 7 def\r" + kUel + "@PJL EOJ\r\r/h 8 def\r", "/g 7 def\r\r/h 8 def\r"},
  };
  for (const Case& c : cases) {
    // A piece one longer than the text feeds it whole; 1 cuts between all bytes, 2 and 5 cut the
    // nine-byte sequence at varying places.
    for (size_t piece : {c.in.size() + 1, size_t{1}, size_t{2}, size_t{5}}) {
      const std::string out = Filtered(c.in, piece);
      EXPECT_EQ(out, c.out) << c.name << ", in pieces of " << piece;
      EXPECT_EQ(out.find(kUel), std::string::npos) << c.name;
    }
    std::string whole = c.in;
    // Apply edits the string in place and must agree with the piecewise result.
    UelFilter::Apply(&whole);
    EXPECT_EQ(whole, c.out) << c.name;
  }
}

}  // namespace
