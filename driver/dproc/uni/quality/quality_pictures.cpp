/*
 * Maps the colour matching setting to a sample picture and its mask, and places the two-colour
 * mark over it. One index serves both tables, and the colour mode picks the table.
 */
#include "dproc/uni/quality/quality_pictures.h"

namespace {

// Index 7 is reached only through TwoColorReferencePicture, as QualityPictureIndex never returns
// it.
constexpr QUALITYPAIR kColour[10] = {{369, 370}, {373, 374}, {377, 378}, {381, 382}, {385, 386},
                                     {387, 388}, {391, 392}, {395, 396}, {399, 400}, {1082, 1083}};
// Row 4 repeats row 0, so nColorMatch 7 shows the default sample in grey.
constexpr QUALITYPAIR kMono[10] = {{371, 372}, {375, 376}, {379, 380}, {383, 384}, {371, 372},
                                   {389, 390}, {393, 394}, {397, 398}, {401, 402}, {1084, 1085}};

}  // namespace

int QualityPictureIndex(int colorMatch) {
  switch (colorMatch) {
    case 2: return 5;
    case 3: return 6;
    case 4: return 3;
    case 5: return 8;
    case 6: return 1;
    case 7: return 4;
    case 8: return 2;
    case 9: return 9;
    default: return 0;
  }
}

QUALITYPAIR QualityPicture(const OEMDEV& oem) {
  int i = QualityPictureIndex(oem.nColorMatch);
  return (oem.nColorMode == 0 || oem.nColorMode == 2) ? kColour[i] : kMono[i];
}

QUALITYPAIR TwoColorReferencePicture(int colorMatch) {
  return kColour[colorMatch == 1 ? 7 : QualityPictureIndex(colorMatch)];
}

POINT QualityTwoColorMarkOrigin(const RECT& item, int colorMatch, int refHeight) {
  int height = item.bottom - item.top;
  if (height < 0) height = -height;
  int lift = (colorMatch == 3 || colorMatch == 6) ? 17 : 3;
  // The mark is centred on the reference picture's top edge line, then lowered: top 0, height 200,
  // refHeight 140 and nColorMatch 3 give y = 0 + 100 - 70 + 17 = 47.
  return POINT{15, item.top + height / 2 - refHeight / 2 + lift};
}
