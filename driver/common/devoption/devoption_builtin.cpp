/*
 * Gives a DEVOPTION and the DEVDMODE around it their starting contents by zeroing the whole block
 * and then setting the fields that differ from 0.
 */
#include "common/devoption/devoption_builtin.h"

#include <cstring>

void InitBuiltinDevOption(DEVOPTION* opt) {
  std::memset(opt, 0, sizeof *opt);
  // szKey and nBin stay empty until InTrayRowOf gives the row a tray.
  for (DEVOPTTRAY& t : opt->Tray) {
    t.nPaperSize = 9;
    t.nPaperDir = 1;
    t.nPaperType = 256;
    t.nPaperWeight = 257;
    t.nPaperColor = 257;
  }
  opt->AutoAcquisition = 1;
  opt->DisplayConstMsg = 1;
}

void InitDevDMode(DEVDMODE* dst, const DEVOPTION& opt) {
  std::memset(dst, 0, sizeof *dst);
  dst->head[0] = 2;
  dst->head[1] = 7;
  dst->head[2] = 0;
  DEVCOLORINFO& c = dst->ColorInfo;
  // With four implied decimals, 6810 reads as 0.6810 and the gamma 10000 as 1.0.
  c.Red = {6810, 3050, 0};
  c.Green = {2260, 6550, 0};
  c.Blue = {1810, 500, 0};
  c.Cyan = {2000, 2450, 65534};
  c.Magenta = {5210, 2100, 0};
  c.Yellow = {4750, 5100, 0};
  c.AlignmentWhite = {3324, 3474, 10000};
  c.RedGamma = c.GreenGamma = c.BlueGamma = 10000;
  c.MagentaInCyanDye = 1422;
  c.YellowInCyanDye = 952;
  c.CyanInMagentaDye = 787;
  c.YellowInMagentaDye = 495;
  c.CyanInYellowDye = 324;
  c.MagentaInYellowDye = 248;
  dst->DevOption = opt;
}
