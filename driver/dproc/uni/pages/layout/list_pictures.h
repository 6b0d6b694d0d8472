// Which picture of the image library each owner-drawn list item of the
// Layout page and its dialogs shows: the strip (image and mask), the 32 x 32
// frame in it, and an overlay for a choice the rules refuse. Pure choices
// from the item's value and the facts of the settings, so they are checked
// without windows.
#pragma once

struct LISTPICTURE {
  int image;
  int mask;
  int frame;
  int overlayImage;  // 0: none
  int overlayMask;
};

// Pages per sheet (strip 6050/6051): value 1-5, posters 7-9; the odd frame
// for landscape pages; refused posters show their greyed frames.
LISTPICTURE NupPicture(int value, bool landscapePages, bool postersRefused);
// Combination of two pages: value 0-5 by the view's orientation.
LISTPICTURE CombinationPicture(int value, bool portraitView);
// Whether the double-sided list shows landscape sheets: the effective
// orientation, turned for a driver booklet unless the effective N-up value
// (0 without N-up or for a poster) is 1, 3, or 6 and above.
bool DuplexPictureLandscape(bool portraitView, bool driverBooklet, int effectiveNup);
// 1-sided (1), 2-sided (2), booklet (3, greyed when refused).
LISTPICTURE DuplexPicture(int value, bool landscapeSheets, bool bookletAvailable);
// Binding edge `code` (0-7, 15-17; automatic binding resolved before), on a
// portrait picture or not, one sheet (simplex) or two, the refused mark
// over it when the rules refuse the row.
LISTPICTURE BindingEdgePicture(int code, bool portraitPicture, bool simplex, bool refused);
// Page order (strip 5191/5190) of row value `row` in the layout class
// (-1 none: no picture, frame -1), `nup` the N-up value (posters as 0).
int PageOrderFrame(int layoutClass, int row, bool portraitPicture, int nup);
// Border kind (strip 1008/1007): frame line (2) or frame (1).
int BorderKindFrame(bool portraitPicture, int borderKind);
// Print position picture of dialog 163 (0 top edge, 1 centre, 2 back edge);
// image 0 for any other value.
LISTPICTURE PrintPositionPicture(int position);
// The picture of the binding margin's mode (0 shift, 1 reduce and shift)
// for the view and the binding code.
LISTPICTURE BindingModePicture(int mode, bool portraitView, int code);
