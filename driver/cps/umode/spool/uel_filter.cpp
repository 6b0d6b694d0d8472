#include "cps/umode/spool/uel_filter.h"

#include <cstring>

namespace {

constexpr std::string_view kSequence = "\x1b%-12345X";
constexpr std::string_view kCommand = "@PJL";

bool LineEnd(char c) { return c == '\n' || c == '\r'; }

// Whether `held` is the start of `whole` (the last byte just added).
bool Begins(std::string_view whole, const std::string& held) {
  return held.size() <= whole.size() && whole.compare(0, held.size(), held) == 0;
}

}  // namespace

void UelFilter::Feed(std::string_view in, std::string* out) {
  size_t at = 0;
  while (at < in.size()) {
    if (state_ == State::kText) {
      // Ordinary bytes up to the next escape go on as they stand.
      const void* hit = std::memchr(in.data() + at, '\x1b', in.size() - at);
      const size_t stop = hit != nullptr ? static_cast<size_t>(static_cast<const char*>(hit) - in.data()) : in.size();
      if (stop > at) {
        out->append(in.data() + at, stop - at);
        line_start_ = LineEnd(in[stop - 1]);
        at = stop;
        continue;
      }
    }
    Take(in[at++], out);
  }
}

void UelFilter::Finish(std::string* out) {
  // What is held is a beginning of the sequence or of a command word that
  // the text ended in: ordinary bytes.
  if (state_ == State::kSequence || state_ == State::kAfterHead || state_ == State::kNextCommand) out->append(held_);
  held_.clear();
  state_ = State::kText;
  line_start_ = true;
}

void UelFilter::Apply(std::string* text) {
  UelFilter filter;
  std::string out;
  out.reserve(text->size());
  filter.Feed(*text, &out);
  filter.Finish(&out);
  text->swap(out);
}

void UelFilter::Release(std::string* out) {
  std::string bytes;
  bytes.swap(held_);
  state_ = State::kText;
  line_start_ = true;
  for (char c : bytes) Take(c, out);
}

void UelFilter::Take(char c, std::string* out) {
  switch (state_) {
    case State::kText:
      if (c == kSequence[0]) {
        held_.assign(1, c);
        sequence_at_line_start_ = line_start_;
        state_ = State::kSequence;
        return;
      }
      out->push_back(c);
      line_start_ = LineEnd(c);
      return;
    case State::kSequence:
      held_.push_back(c);
      if (!Begins(kSequence, held_)) {
        // Not the sequence: its only escape is its first byte, so none
        // begins inside what was held but the new byte may begin one.
        held_.pop_back();
        out->append(held_);
        held_.clear();
        line_start_ = false;
        state_ = State::kText;
        Take(c, out);
        return;
      }
      if (held_.size() < kSequence.size()) return;
      held_.clear();
      removed_ = true;
      if (sequence_at_line_start_) {
        state_ = State::kAfterHead;
      } else {
        out->append(kSequence.size(), ' ');
        line_start_ = false;
        state_ = State::kText;
      }
      return;
    case State::kAfterHead:
      if (held_.empty() && LineEnd(c)) {
        // The sequence stood alone on its line: the line goes with it.
        state_ = c == '\r' ? State::kLineEndLf : State::kNextCommand;
        return;
      }
      [[fallthrough]];
    case State::kNextCommand:
      held_.push_back(c);
      if (!Begins(kCommand, held_)) {
        Release(out);
      } else if (held_.size() == kCommand.size()) {
        held_.clear();
        state_ = State::kCommandLine;
      }
      return;
    case State::kCommandLine:
      if (LineEnd(c)) state_ = c == '\r' ? State::kLineEndLf : State::kNextCommand;
      return;
    case State::kLineEndLf:
      state_ = State::kNextCommand;
      if (c != '\n') Take(c, out);
      return;
  }
}
