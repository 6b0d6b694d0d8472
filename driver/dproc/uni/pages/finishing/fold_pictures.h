// The picture of each fold of the Finish page's folding list: an image and
// its mask of the image library, 32 x 32.
#pragma once

struct FOLDPICTURE {
  int image;
  int mask;
};

FOLDPICTURE FoldPicture(int foldValue);
