#include "dproc/uni/pages/finishing/fold_pictures.h"

namespace {

struct FOLDROW {
  int value;
  FOLDPICTURE picture;
};
// By the fold kinds of the job header: 0 half fold inside (drawn as the
// centre fold inside, 3), 1 and 2 Z-folds, 3 centre fold inside, 4 half
// fold outside, 5/6 tri-fold, 7/8 zigzag, 9/10 double parallel, 11/12 gate,
// 13/14 letter fold of several sheets, 15 half fold of several sheets.
constexpr FOLDROW kFolds[] = {
    {0, {988, 979}},   {1, {1002, 1003}}, {2, {1002, 1003}}, {3, {988, 979}},   {4, {990, 991}},
    {5, {992, 993}},   {6, {994, 995}},   {7, {1004, 1005}}, {8, {1006, 999}},  {9, {980, 981}},
    {10, {982, 983}},  {11, {984, 985}},  {12, {986, 987}},  {13, {998, 989}},  {14, {1000, 1001}},
    {15, {996, 997}},
};

}  // namespace

FOLDPICTURE FoldPicture(int foldValue) {
  for (const FOLDROW& row : kFolds) {
    if (row.value == foldValue) return row.picture;
  }
  return {178, 180};
}
