// Keeps PostScript that comes from outside (a document, a recorded overlay
// form) inside the PostScript language: no Universal Exit Language sequence
// (ESC "%-12345X"), which would end the PostScript job at the printer and
// hand the bytes behind it to the printer's job language, passes.
//
// A sequence that begins a line is the head of a printer-port wrapper: it
// goes, with the rest of its line when that is empty or a "@PJL" command, and
// with every whole "@PJL" line right behind it. A sequence inside a line is
// replaced by as many blanks: the bytes on either side are not joined (no
// token, comment, string or command line is made longer or new, and no new
// sequence is formed) and counted data keeps its length. Nothing else is
// touched; the bytes may come in pieces of any size, and the filter holds at
// most a few of them between pieces.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class UelFilter {
 public:
  // Appends to `out` what of `in` passes, as far as it is decided.
  void Feed(std::string_view in, std::string* out);
  // The text has ended: appends to `out` the bytes still held.
  void Finish(std::string* out);
  // Whether a sequence has been taken out so far.
  bool removed() const { return removed_; }

  // The whole of `text` filtered in place.
  static void Apply(std::string* text);

 private:
  enum class State {
    kText,         // ordinary bytes
    kSequence,     // held_ is a beginning of the sequence
    kAfterHead,    // a sequence at a line's start went; held_ is what follows it on the line
    kCommandLine,  // dropping a "@PJL" line through its end
    kLineEndLf,    // a dropped line ended in CR: a LF right behind it goes too
    kNextCommand,  // at the start of a line behind dropped ones; held_ may begin "@PJL"
  };
  void Take(char c, std::string* out);
  // Sends the held bytes on as ordinary bytes at a line's start.
  void Release(std::string* out);

  State state_ = State::kText;
  bool line_start_ = true;
  bool sequence_at_line_start_ = false;
  bool removed_ = false;
  std::string held_;
};
