// The controls of a page or dialog by id, read in one walk of its children.
// A pass over a page's table rows asks for a control per row; asking the
// window system once per row (GetDlgItem) costs a round trip each under the
// window server, which a pass of a hundred rows and more paid every time.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

class PageControls {
 public:
  // Reads the page's children, or copies the reading of a SharedPageControls
  // of the page on this thread (the innermost that has read them) when it
  // has one.
  explicit PageControls(HWND page);
  // The page's own child with the id, as GetDlgItem finds it (the first in
  // the children's order); null when it has none.
  HWND Find(int id) const;

 private:
  std::vector<std::pair<int, HWND>> controls_;  // sorted by id, children's order kept
};

// While a page handles one message its children stay as they are: inside
// this scope every PageControls of the page shares the first one's reading
// of them (a walk of the children costs the window server a round trip for
// each child, and one message reads them in several places).
class SharedPageControls {
 public:
  explicit SharedPageControls(HWND page);
  ~SharedPageControls();
  SharedPageControls(const SharedPageControls&) = delete;
  SharedPageControls& operator=(const SharedPageControls&) = delete;

 private:
  friend class PageControls;
  HWND page_;
  bool read_ = false;
  std::vector<std::pair<int, HWND>> controls_;
  SharedPageControls* outer_;
};
