// The 76 on/off features and their option tables.
#pragma once

#include "common/features/option_item.h"

// The single list of switch names, expanded with a different X for the declarations, the length
// checks and the definitions. A name added here gets all three: Nup becomes g_sw_Nup with the
// keywords NupOFF and NupON. Renaming an entry therefore changes its keywords as well. Keep //
// comments out of the list, as the line continuation would make them swallow the names that
// follow.
#define ZEPLOR_SWITCH_FEATURES(X)                                                                                      \
  X(JobOffset)                                                                                                         \
  X(PaperOption1)                                                                                                      \
  X(PaperOption2) X(FullBleed) X(HidePassword) X(Nup) X(Combination) X(AdhesiveBind) X(BindingShift) X(ImageShift)     \
      X(Rotate180) X(SaveBlankPaper) X(Chapter) X(BorderLine) X(PosterMarginLine) X(BookletBorder) X(BindShift_Same)   \
          X(ImgShiftMFP_Auto) X(Staple) X(HolePunch) X(CenterStaple) X(CenterErase) X(Folding) X(Trim) X(DivideOutput) \
              X(PileMode) X(Tandem) X(PerfectBinding) X(PBCoverDuplex) X(PBCoverTriming) X(FrontCover) X(BackCover)    \
                  X(SeparatePage) X(OHP_Interleave) X(PIFrontCover) X(PIBackCover) X(Overlay) X(Ovl_Create)            \
                      X(Watermark) X(WM_Transparent) X(WM_FirstPage) X(WM_Repeat) X(HeaderFooter) X(CopyProtect)       \
                          X(HF_Numbering) X(HF_DateTime) X(HF_PageNumber) X(HFE_PrintHeader) X(HFE_PrintFooter)        \
                              X(CP_StampText) X(CP_DateTime) X(CP_SerialNumber) X(DPE_DateTime) X(DPE_PageNumber)      \
                                  X(EdgeType) X(TonerSave) X(Point4Character) X(DiminBarcode) X(ColorSeparation)       \
                                      X(GlossyMode) X(ColAdj_MatchPaperColor) X(FontSubstitute) X(Img_Edge)            \
                                          X(Text_Edge) X(Graph_Edge) X(MatchPaperColor) X(UserAuthentication)          \
                                              X(AccountTrack) X(DepartmentPassword) X(ExcelJobCtrl) X(OverlayForPPT)   \
                                                  X(RectOutMode) X(EMFSpool) X(DateTime) X(PageNumber) X(Numbering)

// Wraps the array in a struct because a function cannot return a plain array, and MakeSwitch
// builds the whole table as its return value.
struct SwitchOptions {
  // The end row has value 0 like the OFF row; its empty keyword tells them apart.
  OPTIONITEM rows[3];  // <feature>OFF = 0, <feature>ON = 1, end row
};

#define ZEPLOR_DECLARE_SWITCH(name) extern SwitchOptions g_sw_##name;
ZEPLOR_SWITCH_FEATURES(ZEPLOR_DECLARE_SWITCH)
#undef ZEPLOR_DECLARE_SWITCH
