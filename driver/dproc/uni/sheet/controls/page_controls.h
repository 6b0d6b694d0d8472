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
  explicit PageControls(HWND page);
  // The page's own child with the id, as GetDlgItem finds it (the first in
  // the children's order); null when it has none.
  HWND Find(int id) const;

 private:
  std::vector<std::pair<int, HWND>> controls_;  // sorted by id, children's order kept
};
