// Paper geometry of the settings model: paper rows by id, the output paper
// of the same-as-original and double-size modes, the extent of one page on a
// two-page sheet, the imageable area and the automatic zoom.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"

inline constexpr int kPaperUserSize = 256;
inline constexpr int kCustomPaperFirst = 512;
inline constexpr int kCustomPaperLast = 522;
inline constexpr int kServerFormBit = 0x1000;
inline constexpr int kOutSameAsOriginal = 356;
inline constexpr int kOutSameAsOriginal2 = 357;
inline constexpr int kOutDoubleSize = 358;

// Paper ids that the model's rows do not describe, besides the user size
// 256: an entry of the printer's custom paper list (512 to 522), a spooler
// form (0x1000 with its position in the form list), and either of them, a
// custom size. Every caller asks one of these three.
inline bool IsCustomPaperEntryId(int id) { return id >= kCustomPaperFirst && id <= kCustomPaperLast; }
inline bool IsServerFormId(int id) { return (id & kServerFormBit) != 0; }
inline bool IsCustomPaperId(int id) { return IsCustomPaperEntryId(id) || IsServerFormId(id); }

struct PAPEREXTENT {
  int32_t width;  // 0.1 mm
  int32_t length;
  int32_t margins[4];  // left, top, right, bottom
  uint8_t groupD[120];
  int32_t area[4];
};

const PAPERROW* FindPaperSizeRow(const DEVDESC& desc, int paperId);
// Id of the paper whose alternative (half-size) paper is the given one; 0 when none.
int FindDoublePaperId(const DEVDESC& desc, int paperId);
int ResolveOutPaperId(const DEVDESC& desc, int originalId, int outputId);
// Width and length of the output paper; FALSE for a paper the description lacks.
BOOL GetOutPaperExtent(const DEVDESC& desc, const OEMDEV& oem, OEMSIZE32* size);
BOOL GetHalfSheetExtent(const DEVDESC& desc, int paperId, bool output, const OEMDEV& oem, PAPEREXTENT* extent);
BOOL GetBookletOutExtent(const DEVDESC& desc, const OEMDEV& oem, PAPEREXTENT* extent);
// Size and margins (left, top, right, bottom) of a paper.
BOOL GetPaperImageableArea(const DEVDESC& desc, const OEMDEV& oem, int paperId, bool output, OEMSIZE32* size,
                           int32_t margins[4]);
// Percent that fits the original's printable part onto the output's, 25..400;
// 100 otherwise, also when a printable extent is empty or negative.
int CalcAutoZoom(const DEVDESC& desc, const OEMDEV& oem);

// The inch copy of a user size: (mm * k + 127) / 254 with k 1000 for a model
// whose paper figure type is "MFP" (thousandths) and 100 otherwise.
int32_t UserSizeInch(int32_t tenthsMm, bool mfpFigure);

// A user size that a DEVMODE asks for (an application's own paper size)
// becomes the record's user size: width and length held to the model's user
// size limits, the inch copy made from them. Nothing changes when the size
// is not positive or is the record's already.
void TakeUserPaperSize(const DEVDESC& desc, OEMDEV* oem, int width, int length);
