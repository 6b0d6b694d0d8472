// Where the middle-server dialog puts its controls when it opens, in pixels
// of its client area: the fields in columns as high as the screen allows,
// OK and Cancel under them, the dialog at least 250 pixels wide.
#pragma once

#include <functional>
#include <vector>

#include "dproc/uni/printer/middleserver/middle_server_fields.h"

struct MSPLACE {
  int id;
  int x, y, cx, cy;
};

struct MSLAYOUTINPUT {
  int captionHeight;  // window top to the check box's top, plus 10
  int screenHeight;
  int comboHeight;
  std::function<int(int id)> textLength;  // characters of a control's text
  // Pixels a list needs to show its widest item whole, or a text field its
  // default text (none: the control's own width).
  std::function<int(int id)> itemsWidth = {};
};

struct MSLAYOUT {
  std::vector<MSPLACE> places;  // every field control placed, OK and Cancel last
  int width;                    // of the dialog window
  int height;
};

MSLAYOUT LayoutMiddleServerDialog(const std::vector<MIDDLESERVERFIELDNODE>& fields, const MSLAYOUTINPUT& in);
