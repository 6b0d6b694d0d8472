// Sizes of the image library's pictures as the geometry tests assume them:
// the sizes the drawing places for each id.
#pragma once

#include <windows.h>

SIZE TestPictureSize(int id);
