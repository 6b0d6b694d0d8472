// The preset detail view's rows, built headless from a preset's settings:
// which rows a tab shows for the settings and the model's features, their
// marks, levels and values, the separators, and that the model's data has a
// caption for every row the view can show.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/marks/watermark/wmorder.h"
#include "dproc/uni/presets/detail/detail_rows.h"
#include "dproc/uni/presets/detail/detail_view.h"
#include "dproc/uni/presets/detail/show_setting_texts.h"

namespace {

// Every feature named is on; option texts name their list and value.
class FakeSource final : public DetailSource {
 public:
  explicit FakeSource(std::set<DevSwitch> on = {}) : on_(std::move(on)) {}
  bool Feature(DevSwitch f) const override { return all_ || on_.count(f) != 0; }
  std::wstring Caption(const std::string& key) const override { return std::wstring(key.begin(), key.end()); }
  std::wstring OptionText(const char* list, int32_t value) const override {
    const std::string name(list);
    return std::wstring(name.begin(), name.end()) + L":" + std::to_wstring(value);
  }
  std::wstring PaperName(int32_t id) const override { return id == 256 ? L"User size" : L"Paper " + std::to_wstring(id); }
  std::wstring FormName(const WCHAR*) const override { return L"Letterhead"; }
  bool InchThousandths() const override { return thousandths_; }
  bool HasOption(const char*, int32_t) const override { return true; }
  int ColorSettingType() const override { return colourType_; }
  bool EmptySession() const override { return emptySession_; }
  bool all_ = false;
  bool thousandths_ = false;
  int colourType_ = 0;
  bool emptySession_ = false;

 private:
  std::set<DevSwitch> on_;
};

struct Work {
  OEMDEV oem{};
  SettingsWorkRecord record;
  Work() {
    InitBuiltinOEMDev(&oem);
    record.oem = &oem;
    memset(record.header.restoreFlags, 1, sizeof record.header.restoreFlags);  // a preset that applies everything
  }
};

std::string Narrow(const std::wstring& text) {
  std::string out;
  for (WCHAR c : text) out.push_back(static_cast<char>(c));
  return out;
}

// "key/level/image: value | value" for each row; separators as "---".
std::vector<std::string> Lines(const std::vector<DetailRow>& rows) {
  std::vector<std::string> out;
  for (const DetailRow& r : rows) {
    if (r.separator) {
      out.push_back("---");
      continue;
    }
    std::ostringstream line;
    line << (r.key.empty() ? Narrow(r.caption) : r.key) << '/' << r.level << '/' << r.image;
    for (const std::wstring& v : r.value) {
      if (!v.empty()) line << ' ' << Narrow(v);
    }
    out.push_back(line.str());
  }
  return out;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines) {
    if (l == line) return true;
  }
  return false;
}

bool HasKey(const std::vector<DetailRow>& rows, const std::string& key) {
  for (const DetailRow& r : rows) {
    if (r.key == key) return true;
  }
  return false;
}

TEST(PresetDetail, PagesPerSheetShowStyleAndBorderAndPostersTheirMarks) {
  struct Case {
    const char* what;
    uint8_t nup;
    bool posterFeature;
    std::vector<std::string> shown, hidden;
  };
  const Case cases[] = {
      {"four pages a sheet", 3, false, {"ES_Nup/0/2 Nup:3", "ES_NupStyle/1/0 NupStyle:0", "ES_BorderLine/1/1"},
       {"ES_PosterMarginLine"}},
      {"a poster on a model with posters", 7, true, {"ES_Nup/0/2 Nup:7", "ES_PosterMarginLine/1/1"},
       {"ES_NupStyle", "ES_BorderLine"}},
      {"a poster on a model without posters has no text", 8, false, {"ES_Nup/0/2", "ES_PosterMarginLine/1/1"},
       {"ES_NupStyle"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Work w;
    w.oem.bNup = 1;
    w.oem.nNup = c.nup;
    w.oem.nPageLayout = 0;
    w.oem.bNupBorder_ui = 0;
    w.oem.bPageBorder = 0;
    w.oem.nPosterMarginLine = 0;
    const FakeSource source(c.posterFeature ? std::set<DevSwitch>{DevSwitch::Poster} : std::set<DevSwitch>{});
    const std::vector<DetailRow> rows = BuildDetailRows(DetailTab::Layout, w.record, source);
    const std::vector<std::string> lines = Lines(rows);
    for (const std::string& line : c.shown) EXPECT_TRUE(HasLine(lines, line)) << line;
    for (const std::string& key : c.hidden) EXPECT_FALSE(HasKey(rows, key)) << key;
  }
}

TEST(PresetDetail, BookletAndFinisherRowsFollowTheFeaturesInOrder) {
  Work w;
  w.oem.nDuplex = 3;
  w.oem.nOrientation = 1;
  w.oem.nBookletOrder = 2;
  w.oem.bStaple = 1;
  w.oem.nStapleMode = 4;
  w.oem.bPageLoop = 1;
  w.oem.nPageLoopNum = 12;
  const FakeSource booklet({DevSwitch::BookletPrint, DevSwitch::Staple, DevSwitch::DivideOutput});
  const std::vector<std::string> layout = Lines(BuildDetailRows(DetailTab::Layout, w.record, booklet));
  EXPECT_TRUE(HasLine(layout, "ES_DoubleSides/0/0 DoubleSides:3"));
  EXPECT_TRUE(HasLine(layout, "ES_BookletBinding/1/0 BookletBinding_Port:2"));
  EXPECT_EQ(Lines(BuildDetailRows(DetailTab::Finisher, w.record, booklet)),
            (std::vector<std::string>{"ES_Staple/0/2 Staple:4", "ES_DivideOutput/0/2", "ES_DivideFinish/1/0 12"}));
  // Without the booklet feature a booklet shows no booklet rows.
  EXPECT_FALSE(HasKey(BuildDetailRows(DetailTab::Layout, w.record, FakeSource()), "ES_BookletBinding"));
  EXPECT_TRUE(BuildDetailRows(DetailTab::Finisher, w.record, FakeSource()).empty());
}

TEST(PresetDetail, CoverModesMadeByTheDeviceShowTheirMarkWithoutText) {
  struct Case {
    uint8_t mode;
    const char* line;
  };
  const Case cases[] = {{1, "ES_FrontCover/0/2 FrontCover:1"}, {2, "ES_FrontCover/0/2"}, {3, "ES_FrontCover/0/2"},
                        {4, "ES_FrontCover/0/2 FrontCover:4"}};
  for (const Case& c : cases) {
    Work w;
    w.oem.bFrontCover = 1;
    w.oem.nFrontCoverMode = c.mode;
    const std::vector<std::string> lines = Lines(BuildDetailRows(DetailTab::CoverPage, w.record, FakeSource()));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], c.line);
  }
}

TEST(PresetDetail, PaperTextsCarryTheUserSizeInMillimetres) {
  Work w;
  w.oem.nPaperSize = 256;
  w.oem.sizPaper = {2105, 2970};
  w.oem.nOutPaperSize = 9;
  const std::vector<std::string> lines = Lines(BuildDetailRows(DetailTab::Basic, w.record, FakeSource()));
  EXPECT_TRUE(HasLine(lines, "ES_PaperSize/0/0 User size (210.5x297mm)"));
  EXPECT_TRUE(HasLine(lines, "ES_OutPaperSize/0/0 Paper 9"));
  w.oem.nOutPaperSize = 356;  // the same as the original, named by the output list
  EXPECT_TRUE(HasLine(Lines(BuildDetailRows(DetailTab::Basic, w.record, FakeSource())),
                      "ES_OutPaperSize/0/0 OutPaperSize:356"));
}

// With the inch unit a user size shows its own inch figures, a server form
// or custom paper its 0.1-mm size converted, in the model's inch steps; the
// original and the output paper each follow their own unit.
TEST(PresetDetail, PaperTextsFollowTheSettingsInchUnit) {
  struct Case {
    int32_t paper, outPaper;
    uint8_t inUnit, outUnit;
    bool thousandths;
    const char* paperLine;
    const char* outLine;
  };
  const Case cases[] = {
      {256, 0x1001, 1, 0, false, "ES_PaperSize/0/0 User size (8.5x11\")", "ES_OutPaperSize/0/0 Paper 4097 (100x150mm)"},
      {256, 0x1001, 0, 1, false, "ES_PaperSize/0/0 User size (210.5x297mm)",
       "ES_OutPaperSize/0/0 Paper 4097 (3.94x5.91\")"},
      {512, 256, 1, 1, true, "ES_PaperSize/0/0 Paper 512 (8.287x11.693\")",
       "ES_OutPaperSize/0/0 User size (4.25x5.5\")"},
  };
  for (const Case& c : cases) {
    Work w;
    w.oem.nPaperSize = c.paper;
    w.oem.sizPaper = {2105, 2970};
    w.oem.byUnitInUserDefPaper = c.inUnit;
    w.oem.sizInUserDefPaperIN = {850, 1100};
    w.oem.nOutPaperSize = c.outPaper;
    w.oem.sizOutPaper = {1000, 1500};
    w.oem.byUnitOutUserDefPaper = c.outUnit;
    w.oem.sizOutUserDefPaperIN = {4250, 5500};
    FakeSource source;
    source.thousandths_ = c.thousandths;
    const std::vector<std::string> lines = Lines(BuildDetailRows(DetailTab::Basic, w.record, source));
    EXPECT_TRUE(HasLine(lines, c.paperLine)) << c.paperLine;
    EXPECT_TRUE(HasLine(lines, c.outLine)) << c.outLine;
  }
}

TEST(PresetDetail, WatermarkAndFormListsWithSeparatorsOnlyWhereColumnsHaveText) {
  Work w;
  w.oem.bWmk = 0;
  WMORDER shared{};
  shared.bPublic = 1;
  wcscpy(shared.szName, L"CONFIDENTIAL");
  WMKINFO record{};
  wcscpy(record.szWmkTitle, L"CONFIDENTIAL");
  wcscpy(record.szWmkStr, L"Confidential");
  w.record.watermarkOrder = {shared};
  w.record.sharedWatermarks = {record};
  w.record.softOverlays = true;
  const std::vector<DetailRow> rows = BuildDetailRows(DetailTab::WatermarksForms, w.record, FakeSource());
  const std::vector<std::string> lines = Lines(rows);
  EXPECT_TRUE(HasLine(lines, "CONFIDENTIAL/1/0 Confidential ES_WM_Sharing")) << lines.size();
  int separators = 0;
  for (const DetailRow& r : rows) {
    if (!r.separator) continue;
    ++separators;
    EXPECT_EQ(r.caption, std::wstring(60, L'-'));
    EXPECT_EQ(r.value[0], std::wstring(60, L'-'));
    EXPECT_EQ(r.value[1], std::wstring(60, L'-'));  // the sharing word is in column 2
  }
  EXPECT_EQ(separators, 2);
  // Without any list row or value text, separators show dashes in column 0 only.
  Work bare;
  bare.oem.bWmk = 0;
  bare.oem.wWmkListPos = 0;
  for (const DetailRow& r : BuildDetailRows(DetailTab::WatermarksForms, bare.record, FakeSource())) {
    if (r.separator) {
      EXPECT_TRUE(r.value[0].empty() && r.value[1].empty());
    }
  }
}

// A preset's paper (landscape paper 5), copies (3) and the media of its
// tray: the parts restore flags 0 to 2 gate.
void HoldPaperCopiesAndTrayMedia(Work& w) {
  w.oem.nOrientation = 2;
  w.oem.nPaperSize = 5;
  w.oem.nCopies = 3;
  w.oem.nDefaultSource = w.oem.PTInfoEach[0].nValue;
  strcpy(w.oem.PTInfoEach[0].szKey, "InTray1");
  w.oem.PTInfoEach[0].nPaperWeight = 4;
  w.oem.PTInfoEach[0].nPaperColor = 2;
  w.oem.PTInfoEach[0].nPaperPrePunched = 1;
}

// The view shows what the preset's text holds: a part its restore flags
// leave aside when it is picked is listed all the same, with the same values
// as when the preset restores it.
TEST(PresetDetail, RowsOfEveryPartAreListedWhateverThePresetRestores) {
  struct Case {
    int flag;
    DetailTab tab;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {kRestorePaper, DetailTab::Basic, {"ES_Orientation/0/0 ES_Landscape", "ES_PaperSize/0/0 Paper 5"}},
      {kRestoreCopies, DetailTab::Basic, {"ES_Copies/0/0 3"}},
      {kRestorePaperType, DetailTab::Basic,
       {"ES_MediaWeight/0/0 MediaWeight:4", "ES_MediaColor/0/0 MediaColor:2",
        "ES_MediaPrePunched/0/0 MediaPrePunched:1"}},
      {kRestoreWatermarks, DetailTab::WatermarksForms, {"CONFIDENTIAL/1/0 Confidential"}},
      {kRestoreOverlays, DetailTab::WatermarksForms, {"form.vfo/1/0 Letterhead"}},
  };
  FakeSource source;
  source.all_ = true;
  for (const Case& c : cases) {
    Work w;
    HoldPaperCopiesAndTrayMedia(w);
    WMORDER order{};
    wcscpy(order.szName, L"CONFIDENTIAL");
    WMKINFO mark{};
    wcscpy(mark.szWmkTitle, L"CONFIDENTIAL");
    wcscpy(mark.szWmkStr, L"Confidential");
    w.record.watermarkOrder = {order};
    w.record.personalWatermarks = {mark};
    OVERLAYROW form{};
    wcscpy(form.szPath, L"C:\\forms\\form.vfo");
    w.record.overlays = {form};
    w.record.softOverlays = true;
    const std::vector<std::string> restored = Lines(BuildDetailRows(c.tab, w.record, source));
    for (const std::string& row : c.rows) EXPECT_TRUE(HasLine(restored, row)) << row;
    // The flag alone clear, then every flag clear (a preset as Save Easy Set makes it).
    w.record.header.restoreFlags[c.flag] = 0;
    EXPECT_EQ(Lines(BuildDetailRows(c.tab, w.record, source)), restored) << "flag " << c.flag << " clear";
    memset(w.record.header.restoreFlags, 0, sizeof w.record.header.restoreFlags);
    EXPECT_EQ(Lines(BuildDetailRows(c.tab, w.record, source)), restored) << "every flag clear";
  }
}

// Given the preset's own options, each part a pick leaves as the sheet has
// it says so in its Detail column, and only that part: the view lists what
// the preset holds and what picking it applies at once.
TEST(PresetDetail, PartsAPickKeepsSayNotApplied) {
  struct Case {
    int flag;
    DetailTab tab;
    std::vector<std::string> marked;  // rows with the note while the flag is clear
  };
  const Case cases[] = {
      {kRestorePaper, DetailTab::Basic, {"ES_Orientation/0/0 ES_Landscape ES_NotRestored", "ES_PaperSize/0/0 Paper 5 ES_NotRestored"}},
      {kRestoreCopies, DetailTab::Basic, {"ES_Copies/0/0 3 ES_NotRestored"}},
      {kRestorePaperType, DetailTab::Basic,
       {"ES_MediaWeight/0/0 MediaWeight:4 ES_NotRestored", "ES_MediaColor/0/0 MediaColor:2 ES_NotRestored",
        "ES_MediaPrePunched/0/0 MediaPrePunched:1 ES_NotRestored"}},
      {kRestoreWatermarks, DetailTab::WatermarksForms, {"ES_WMList/0/0 ES_NotRestored"}},
      {kRestoreOverlays, DetailTab::WatermarksForms, {"ES_OvlList/0/0 ES_NotRestored"}},
  };
  FakeSource source;
  source.all_ = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    Work w;
    HoldPaperCopiesAndTrayMedia(w);
    uint8_t flags[8];
    memset(flags, 1, sizeof flags);
    const std::vector<std::string> all = Lines(BuildDetailRows(c.tab, w.record, source, flags));
    for (const std::string& line : all) EXPECT_EQ(line.find("ES_NotRestored"), std::string::npos) << line;
    flags[c.flag] = 0;
    const std::vector<std::string> kept = Lines(BuildDetailRows(c.tab, w.record, source, flags));
    ASSERT_EQ(kept.size(), all.size());
    size_t marked = 0;
    for (const std::string& line : kept) marked += line.find("ES_NotRestored") != std::string::npos;
    EXPECT_EQ(marked, c.marked.size());
    for (const std::string& line : c.marked) EXPECT_TRUE(HasLine(kept, line)) << line;
  }
}

// Values the view shows only where the job gets them: an automatic zoom has
// no stored percentage, an unticked border no line kind; and no row names a
// setting that no page of the driver offers, whatever the model's switches.
TEST(PresetDetail, RowsShowWhatTheJobGetsAndThePagesOffer) {
  struct Case {
    const char* what;
    DetailTab tab;
    void (*set)(OEMDEV&);
    std::string line;
  };
  const Case cases[] = {
      {"automatic zoom", DetailTab::Basic, [](OEMDEV& o) { o.bScaleAuto = 1, o.nScale = 100; }, "ES_Zoom/0/0 ES_ZoomAuto"},
      {"manual zoom", DetailTab::Basic, [](OEMDEV& o) { o.bScaleAuto = 0, o.nScale = 70; }, "ES_Zoom/0/0 ES_ZoomManual 70%"},
      {"border off", DetailTab::Layout, [](OEMDEV& o) { o.bNup = 1, o.nNup = 2, o.bNupBorder_ui = 0, o.bPageBorder = 1; },
       "ES_BorderLine/1/1"},
      {"border on", DetailTab::Layout, [](OEMDEV& o) { o.bNup = 1, o.nNup = 2, o.bNupBorder_ui = 1, o.bPageBorder = 1; },
       "ES_BorderLine/1/2 BorderLine:1"},
  };
  FakeSource source;
  source.all_ = true;
  for (const Case& c : cases) {
    Work w;
    c.set(w.oem);
    EXPECT_TRUE(HasLine(Lines(BuildDetailRows(c.tab, w.record, source)), c.line)) << c.what << ": " << c.line;
  }
}

// Smoothing, its level and draft print reach the job from a preset's text,
// so the view shows them under their features, and names none of them for a
// model without the feature.
TEST(PresetDetail, QualityShowsSmoothingAndDraftUnderTheirFeatures) {
  Work w;
  w.oem.bSmoothing = 1;
  w.oem.nSmoothing = 2;
  w.oem.bDraftPrint = 1;
  FakeSource all;
  all.all_ = true;
  const std::vector<std::string> shown = Lines(BuildDetailRows(DetailTab::Quality, w.record, all));
  for (const char* line : {"ES_Smoothing/0/2", "ES_Smoothing_op/0/0 Smoothing_op:2", "ES_Dnst_DraftPrint/0/2"}) {
    EXPECT_TRUE(HasLine(shown, line)) << line;
  }
  FakeSource none({DevSwitch::Dnst_TonerSave, DevSwitch::Smoothing_op});
  const std::vector<DetailRow> without = BuildDetailRows(DetailTab::Quality, w.record, none);
  for (const char* key : {"ES_Smoothing", "ES_Smoothing_op", "ES_Dnst_DraftPrint"}) EXPECT_FALSE(HasKey(without, key)) << key;
  EXPECT_TRUE(HasKey(without, "ES_Dnst_TonerSave"));
}

// The keys a tab shows between two keys, without "ES_".
std::string KeysBetween(const std::vector<DetailRow>& rows, const std::string& from, const std::string& to) {
  std::string keys;
  bool in = false;
  for (const DetailRow& r : rows) {
    if (r.key == to) break;
    if (in) {
      if (!keys.empty()) keys.push_back(' ');
      keys.append(r.key, 3, std::string::npos);
    }
    in = in || r.key == from;
  }
  return keys;
}

// A custom colour setting shows the rows of the model's colour dialog kind;
// colour matching by the system shows its method and intent instead.
TEST(PresetDetail, TheColourBlockFollowsTheKindOfTheColourDialog) {
  struct Case {
    int type, match;
    const char* keys;
  };
  const Case cases[] = {
      {1, 8,
       "Image Img_RGBProf Img_RGBColorMatch Img_RGBGray Img_Halftone Text Text_RGBProf Text_RGBColorMatch "
       "Text_RGBGray Text_Halftone Graphics PSProfile SimulationProf MatchPaperColor Simu_CMYKGray PSProfile2 "
       "DestinationProf"},
      {2, 8,
       "Image Img_RGBProf Img_RGBColorMatch Img_Halftone Text Text_RGBProf Text_RGBColorMatch Text_RGBGray "
       "Text_Halftone Graphics PSProfile SimulationProf MatchPaperColor Simu_CMYKGray"},
      {3, 8,
       "Image Img_RGBProf Img_RGBColorMatch Img_RGBGray Img_Destination Img_Halftone Text Text_RGBProf "
       "Text_RGBColorMatch Text_RGBGray Text_Destination Text_Halftone Graphics Graph_RGBProf Graph_RGBColorMatch "
       "Graph_RGBGray Graph_Destination Graph_Halftone PSProfile SimulationProf MatchPaperColor Simu_CMYKGray"},
      {4, 8,
       "Image Img_RGBProf Img_RGBColorMatch Img_RGBGray Img_Destination Img_Halftone Img_Edge Text Text_RGBProf "
       "Text_RGBColorMatch Text_RGBGray Text_Destination Text_Halftone Text_Edge Graphics Graph_RGBProf "
       "Graph_RGBColorMatch Graph_RGBGray Graph_Destination Graph_Halftone Graph_Edge PSProfile SimulationProf "
       "MatchPaperColor Simu_CMYKGray"},
      {5, 8,
       "Image Img_RGBProf Img_RGBColorMatch Img_RGBGray Img_Halftone Text Text_RGBProf Text_RGBColorMatch "
       "Text_RGBGray Text_Halftone Graphics PSProfile SimulationProf MatchPaperColor Simu_CMYKGray"},
      {6, 8, "Image Img_Halftone Text Text_Halftone Graphics Graph_Halftone"},
      {0, 8, ""},
      {7, 8, ""},
      {6, 7, "ICM_Method ICM_Intent"},
      {4, 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type * 10 + c.match);
    Work w;
    w.oem.nColorMatch = static_cast<uint8_t>(c.match);
    FakeSource source;
    source.colourType_ = c.type;
    EXPECT_EQ(KeysBetween(BuildDetailRows(DetailTab::Quality, w.record, source), "ES_ColorSetting", "ES_Resolution"),
              c.keys);
  }
}

// Colour values name a printer profile above the option range and an option
// below it; headers and switches sit at their levels.
TEST(PresetDetail, ColourValuesNameTheirProfileOrOption) {
  Work w;
  w.oem.nColorMatch = 8;
  w.oem.nImageRGBColor = 256;
  wcscpy(w.oem.ImageRGBSc.szDownloadName, L"Office RGB");
  wcscpy(w.oem.ImageRGBSc.szProfileName, L"office.icc");
  w.oem.ImageRGBSc.dwSrcType = 2;
  w.oem.nCharRGBColor = 255;
  w.oem.nImageDestColor = 128;
  wcscpy(w.oem.ImageDestSc.szDownloadName, L"Coated");
  w.oem.ImageDestSc.dwSrcType = 1;
  w.oem.nCharDestColor = 127;
  w.oem.nSimProfileMode = 128;
  wcscpy(w.oem.SimProfile.szDownloadName, L"Press");
  w.oem.nDestProfileMode = 127;
  w.oem.nColorGraphics = 1;
  w.oem.nImgEdge = 1;
  w.oem.nTextEdge = 0;
  w.oem.bMatchPaperColor = 1;
  FakeSource source;
  const struct {
    int type;
    const char* line;
  } cases[] = {
      {4, "ES_Image/1/0"},
      {4, "ES_Img_RGBProf/2/0 Office RGB (office.icc) Prof_Location:2"},
      {4, "ES_Text_RGBProf/2/0 Text_RGBProf:255"},
      {4, "ES_Img_Destination/2/0 Coated Prof_Location:1"},
      {4, "ES_Text_Destination/2/0 Text_Destination:127"},
      {4, "ES_Img_Edge/2/2"},
      {4, "ES_Text_Edge/2/1"},
      {4, "ES_Graphics/1/0"},
      {4, "ES_SimulationProf/2/0 Press Prof_Location:0"},
      {4, "ES_MatchPaperColor/2/2"},
      {1, "ES_Graphics/1/0 ES_Graph_MatchImage"},
      {1, "ES_DestinationProf/2/0 DestinationProf:127"},
  };
  for (const auto& c : cases) {
    source.colourType_ = c.type;
    EXPECT_TRUE(HasLine(Lines(BuildDetailRows(DetailTab::Quality, w.record, source)), c.line)) << c.line;
  }
}

// The user's profiles are listed under their kinds when the model manages
// profiles; the contrast row only for a sheet without a printer session.
TEST(PresetDetail, ProfileListsAndContrastFollowTheModelAndTheSheet) {
  Work w;
  PROFILEENTRY rgb{};
  wcscpy(rgb.szDownloadName, L"Office RGB");
  rgb.dwSrcType = 3;
  PROFILEENTRY sim{};
  wcscpy(sim.szDownloadName, L"Press");
  wcscpy(sim.szProfileName, L"press.icc");
  w.record.profiles[0] = {rgb};
  w.record.profiles[1] = {sim};
  FakeSource managed({DevSwitch::ColorSetting_MngProf, DevSwitch::Dlg_ColorAdjust});
  std::vector<std::string> lines = Lines(BuildDetailRows(DetailTab::Quality, w.record, managed));
  const std::vector<std::string> tail(lines.end() - 7, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"---", "ES_ProfList/0/0", "ES_Prof_RGBColor/1/0",
                                            "Office RGB/2/0 Prof_Location:3", "ES_Prof_Simulation/1/0",
                                            "Press/2/0 press.icc Prof_Location:0", "ES_Prof_Destination/1/0"}));
  EXPECT_FALSE(HasKey(BuildDetailRows(DetailTab::Quality, w.record, managed), "ES_ColAdj_Contrast"));
  managed.emptySession_ = true;
  EXPECT_TRUE(HasKey(BuildDetailRows(DetailTab::Quality, w.record, managed), "ES_ColAdj_Contrast"));
  EXPECT_FALSE(HasKey(BuildDetailRows(DetailTab::Quality, w.record, FakeSource()), "ES_ProfList"));
}

// A printer that binds on any edge names the edge by the sheet's
// orientation after N-up; other printers by their own list.
TEST(PresetDetail, TheBindingEdgeIsNamedByTheSheetsOrientation) {
  struct Case {
    bool anyEdge;
    uint8_t bNup, nup, orientation;
    const char* line;  // null: no row
  };
  const Case cases[] = {
      {true, 0, 0, 1, "ES_BindingEdge/0/0 BindingEdge_PRN_Portrait:6"},
      {true, 0, 0, 2, "ES_BindingEdge/0/0 BindingEdge_PRN_Landscape:6"},
      {true, 1, 1, 1, "ES_BindingEdge/0/0 BindingEdge_PRN_Landscape:6"},  // two pages a sheet turn the sheet
      {true, 1, 2, 1, "ES_BindingEdge/0/0 BindingEdge_PRN_Portrait:6"},
      {true, 1, 6, 1, nullptr},  // no sheet orientation
      {false, 1, 6, 1, "ES_BindingEdge/0/0 BindingEdge_MFP:6"},
  };
  for (const Case& c : cases) {
    Work w;
    w.oem.bNup = c.bNup;
    w.oem.nNup = c.nup;
    w.oem.nOrientation = c.orientation;
    w.oem.nBinding = 6;
    w.oem.sizPaper = {2100, 2970};
    const FakeSource source(c.anyEdge ? std::set<DevSwitch>{DevSwitch::BindingEdge} : std::set<DevSwitch>{});
    const std::vector<DetailRow> rows = BuildDetailRows(DetailTab::Layout, w.record, source);
    if (c.line == nullptr) {
      EXPECT_FALSE(HasKey(rows, "ES_BindingEdge"));
    } else {
      EXPECT_TRUE(HasLine(Lines(rows), c.line)) << c.line;
    }
  }
}

TEST(PresetDetail, TabTitlesLoseTheirAcceleratorMarks) {
  const std::pair<const WCHAR*, const WCHAR*> cases[] = {
      {L"&Basics", L"Basics"}, {L"Watermarks/&Forms", L"Watermarks/Forms"}, {L"A && B", L"A & B"}, {L"End&", L"End&"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(WithoutAccelerators(in), out);
}

// Every caption key the view can show, over settings that reach the rows
// behind switches, posters, booklets and colour management.
std::set<std::string> EveryShownKey() {
  FakeSource all;
  all.all_ = true;
  std::set<std::string> keys;
  all.emptySession_ = true;
  for (int variant = 0; variant < 8; ++variant) {
    Work w;
    w.oem.bWmk = 1;
    w.oem.nNup = variant == 1 ? 7 : 3;
    w.oem.nDuplex = variant == 2 ? 3 : 2;
    w.oem.nColorMatch = variant < 2 ? 7 : 8;
    all.colourType_ = variant - 1;  // the custom colour rows of every kind
    for (int tab = 1; tab <= kDetailTabCount; ++tab) {
      for (const DetailRow& r : BuildDetailRows(static_cast<DetailTab>(tab), w.record, all)) {
        if (!r.key.empty()) keys.insert(r.key);
      }
    }
  }
  return keys;
}

TEST(PresetDetail, TheModelsDataHasACaptionForEveryRow) {
  XQFHANDLE* file = XqfOpen(L"ZEPLOR_D.XQF");
  ASSERT_NE(file, nullptr);
  LoadEasyShowSetting({file, nullptr});
  XqfClose(file);
  std::set<std::string> keys = EveryShownKey();
  keys.insert("ES_NotRestored");  // the Detail of a part a pick does not apply
  for (const std::string& key : keys) EXPECT_FALSE(GetEasyShowSettingText(key).empty()) << key;
  EXPECT_EQ(GetEasyShowSettingText("es_portrait"), L"Portrait");  // keys compare ignoring case
  FreeEasyShowSetting();
  EXPECT_TRUE(GetEasyShowSettingText("ES_Portrait").empty());
}

}  // namespace
