#include "dproc/uni/pages/coladjust/coladjust_texts.h"

#include "dproc/uni/model/attach/load_helpers.h"

DISPSTRTBL g_DispColAdjView[6] = {
    {{146}, L"", "Dlg_ColorAdjust"},    {{1740}, L"", "ColAdj_AllObject"}, {{1741}, L"", "ColAdj_EachObject"},
    {{1528}, L"", "ManageProfile"},     {{1393}, L"", "Profile_Download"}, {{0}, L"", ""},
};

// The pages' templates carry no caption: each caption row holds the page's
// title, which the host shows on the page's tab, also on a model whose data
// leaves the view's texts unread (the monochrome model); the data's texts
// replace them where they are read.
DISPSTRTBL g_DispColAdjMatch[6] = {
    {{147}, L"Color Matching", "ColAdj_TabMatch"}, {{1742}, L"", "ColAdj_MatchType"},
    {{1452}, L"", "ColAdj_Brightness"},            {{1458}, L"", "ColAdj_Contrast"},
    {{1470}, L"", "ColAdj_Chroma"},                {{0}, L"", ""},
};

DISPSTRTBL g_DispColAdjBalance[6] = {
    {{148}, L"Color Balance", "ColAdj_TabBalance"}, {{1766}, L"", "ColAdj_Yellow"},
    {{1759}, L"", "ColAdj_Magenta"},                {{1754}, L"", "ColAdj_Cyan"},
    {{1481}, L"", "ColAdj_Black"},                  {{0}, L"", ""},
};

DISPSTRTBL g_DispColAdjOthers[5] = {
    {{149}, L"Gray and Screen", "ColAdj_TabOthers"}, {{1776}, L"", "ColAdj_PureBlack"},
    {{1746}, L"", "ColAdj_Screen"},                  {{1750}, L"", "ColAdj_Smoothing"},
    {{0}, L"", ""},
};

DISPSTRTBL g_DispColAdjEach[4] = {
    {{162}, L"Graphics", "ColAdj_TabEach"},
    {{1883}, L"", "ColAdj_MatchBalance"},
    {{1885}, L"", "ColAdj_ScreenSmooth"},
    {{0}, L"", ""},
};

DISPSTRTBL g_DispColAdjProfile[7] = {
    {{189}, L"Profiles", "ColAdj_IccProf"},          {{2267}, L"", "ColAdj_RGBProf"},
    {{2269}, L"", "ColAdj_DestinationProf"}, {{2272}, L"", "ColAdj_SimulationProf"},
    {{2274}, L"", "ColAdj_MatchPaperColor"}, {{2275}, L"", "ColAdj_Simu_CMYKGray"},
    {{0}, L"", ""},
};

void LoadColAdjViewTexts(XQFHANDLE* file) {
  const DISPTABLESECTION sections[] = {
      {"Dlg_ColorAdjust", g_DispColAdjView},   {"Dlg_ColorAdjust", g_DispColAdjMatch},
      {"Dlg_ColorAdjust", g_DispColAdjBalance}, {"Dlg_ColorAdjust", g_DispColAdjOthers},
      {"Dlg_ColorAdjust", g_DispColAdjEach},    {"Dlg_ColorAdjust", g_DispColAdjProfile}};
  ReadTextSections(file, sections);
}
