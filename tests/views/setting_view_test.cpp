// The preview pane under Wine: which view a page gets, the record the printer
// view hands on, and the paper view drawn with held values, all through GDI
// into device-independent bitmaps.
#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <memory>
#include <vector>

#include "common/contracts/ddproc_records.h"
#include "common/features/option_tables.h"
#include "dproc/uni/quality/quality_view.h"
#include "dproc/uni/model/settings/page_paper_list.h"
#include "dproc/uni/sheet/views/caption_text.h"
#include "dproc/uni/sheet/views/drawn_pictures.h"
#include "dproc/uni/sheet/views/paper_view.h"
#include "dproc/uni/sheet/views/setting_view.h"
#include "dproc/uni/sheet/views/summary_view.h"
#include "dproc/uni/sheet/views/view_bitmaps.h"
#include "support/model_fixture.h"
#include "views/test_view_services.h"

namespace {

constexpr int kWidth = 210, kHeight = 220;

struct RECORDEDVIEW {
  int calls = 0;
  RECT area{};
  PRNVIEWINFO info{};
};
RECORDEDVIEW g_recorded;

int WINAPI RecordPrinterView(HDC, const RECT* area, const PRNVIEWINFO* view) {
  ++g_recorded.calls;
  g_recorded.area = *area;
  std::memcpy(&g_recorded.info, view, sizeof(PRNVIEWINFO));
  return 1;
}

// Pixels of a 32-bit DIB section that a view draws into.
class Pixels {
 public:
  Pixels() {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
    std::memset(bits_, 0x5A, kWidth * kHeight * 4);
  }
  ~Pixels() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  std::vector<uint32_t> Copy() const {
    GdiFlush();
    return std::vector<uint32_t>(bits_, bits_ + kWidth * kHeight);
  }
  uint32_t At(int x, int y) const {
    GdiFlush();
    return bits_[y * kWidth + x] & 0xFFFFFF;
  }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
  uint32_t* bits_ = nullptr;
};

class SettingView : public ::testing::Test {
 protected:
  void SetUp() override {
    images_ = LoadLibraryW(L"ZEPLOR_R.DLL");
    ASSERT_NE(images_, nullptr);
    session_ = std::make_unique<PRNSESSION>();
    std::memset(session_.get(), 0, sizeof(PRNSESSION));
    session_->head = {1, kSessionKindPrinter};
    session_->currentOEMDev = model_.DefaultRecord();
    std::memcpy(&session_->devOption, model_.model().defaultOption, sizeof(DEVOPTION));
    page_.lParam = reinterpret_cast<LPARAM>(session_.get());
    VIEWSERVICES& services = TestViewServices();
    services = VIEWSERVICES{};
    services.imageModule = images_;
    services.desc = model_.desc();
    services.devOptionList = model_.model().options;
    services.drawPrinterView = RecordPrinterView;
    g_recorded = RECORDEDVIEW{};
  }
  void TearDown() override {
    FreeDrawnPictures();
    FreeViewBitmaps();
    if (images_ != nullptr) FreeLibrary(images_);
  }

  ModelFixture model_;
  HMODULE images_ = nullptr;
  std::unique_ptr<PRNSESSION> session_;
  PAGECONTEXT page_{};
  RECT item_{0, 0, kWidth, kHeight};
};

}  // namespace

TEST_F(SettingView, PrinterPagesShowThePrinterWithoutDocumentState) {
  Pixels pixels;
  session_->currentOEMDev.bCenterStapleFold = 1;
  DrawSettingView(107, nullptr, pixels.dc(), &item_, &page_, 0);
  ASSERT_EQ(g_recorded.calls, 1);
  EXPECT_EQ(g_recorded.area.left, 2);
  EXPECT_EQ(g_recorded.area.bottom, kHeight - 2);
  EXPECT_EQ(g_recorded.info.documentPage, 0);
  EXPECT_EQ(g_recorded.info.centreStaple, 0);  // a printer page passes no document state
  const DEVOPTION* passed = g_recorded.info.devOption;
  EXPECT_EQ(passed, &session_->devOption);
  // The frame is drawn on the caller's context itself.
  EXPECT_NE(pixels.At(0, 100), 0x5A5A5Au);
}

TEST_F(SettingView, ToggleShowsThePrinterWithTheHeldTray) {
  Pixels pixels;
  session_->work.printerView = 1;
  const INTRAYROW* second = &model_.desc()->InTrayRows[1];
  ASSERT_NE(second->head.keyword[0], '\0');
  session_->currentOEMDev.nDefaultSource = static_cast<int16_t>(model_.desc()->InTrayRows[0].head.value);
  session_->work.viewHold.inTray = {1, static_cast<int16_t>(second->head.value)};
  DrawSettingView(100, nullptr, pixels.dc(), &item_, &page_, kViewFromSaved);
  ASSERT_EQ(g_recorded.calls, 1);
  EXPECT_EQ(g_recorded.info.documentPage, 1);
  EXPECT_STREQ(g_recorded.info.inTray, second->head.keyword);
  // Without the device library's entry the pane stays as it was.
  TestViewServices().drawPrinterView = nullptr;
  Pixels untouched;
  DrawSettingView(100, nullptr, untouched.dc(), &item_, &page_, 0);
  EXPECT_EQ(untouched.At(0, 100), 0x5A5A5Au);
}

TEST_F(SettingView, QualityPagesShowTheSample) {
  Pixels pixels;
  DrawSettingView(105, nullptr, pixels.dc(), &item_, &page_, 0);
  EXPECT_EQ(g_recorded.calls, 0);
  EXPECT_EQ(pixels.At(20, 20), 0xFFFFFFu);          // white round the sample
  EXPECT_NE(pixels.At(kWidth / 2, 60), 0xFFFFFFu);  // the sample's photograph
}

// The sample carries the name of the colour matching chosen: Auto and
// Document share one picture, and only the label tells them apart.
TEST_F(SettingView, TheSampleIsLabelledWithTheChosenColourMatching) {
  const OPTIONITEM144 kept[2] = {g_opt_ColorSetting[0], g_opt_ColorSetting[1]};
  wcscpy(g_opt_ColorSetting[0].name, L"Auto");
  wcscpy(g_opt_ColorSetting[1].name, L"Document");
  OEMDEV& oem = session_->currentOEMDev;
  for (uint8_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    oem.nColorMode = mode;
    oem.nColorMatch = 1;
    EXPECT_EQ(QualityViewLabel(oem), L"Document");
    Pixels document;
    DrawSettingView(105, nullptr, document.dc(), &item_, &page_, 0);
    oem.nColorMatch = 0;
    EXPECT_EQ(QualityViewLabel(oem), L"Auto");
    Pixels automatic;
    DrawSettingView(105, nullptr, automatic.dc(), &item_, &page_, 0);
    EXPECT_NE(document.Copy(), automatic.Copy());
  }
  oem.nColorMatch = 99;
  EXPECT_EQ(QualityViewLabel(oem), L"") << "a value no row has";
  g_opt_ColorSetting[0] = kept[0];
  g_opt_ColorSetting[1] = kept[1];
}

TEST_F(SettingView, PaperViewDrawsHeldValuesAndPutsTheRecordBack) {
  OEMDEV& oem = session_->currentOEMDev;
  oem.nOrientation = 1;
  Pixels portrait;
  DrawSettingView(101, nullptr, portrait.dc(), &item_, &page_, 0);
  std::vector<uint32_t> before = portrait.Copy();
  // The user picks landscape; while the question is open the page holds portrait.
  oem.nOrientation = 2;
  session_->work.viewHold.orientation = {1, 1};
  Pixels held;
  DrawSettingView(101, nullptr, held.dc(), &item_, &page_, 0);
  EXPECT_EQ(held.Copy(), before);
  EXPECT_EQ(oem.nOrientation, 2);  // the record is the page's again
  // Answered Yes: the hold is cleared and the landscape sheet shows.
  session_->work.viewHold.orientation = {0, 0};
  Pixels landscape;
  DrawSettingView(101, nullptr, landscape.dc(), &item_, &page_, 0);
  EXPECT_NE(landscape.Copy(), before);
  // The background, the paper's shadow and the white caption are where they belong.
  EXPECT_EQ(landscape.At(10, 200), 0x808080u);
}

TEST_F(SettingView, BitmapsAreLoadedOncePerLibrary) {
  HBITMAP first = GetViewBitmap(images_, 213);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetViewBitmap(images_, 213), first);
  EXPECT_EQ(GetViewBitmap(images_, 9), nullptr);  // an id the library lacks
  EXPECT_EQ(GetViewBitmapSize(images_, 213).cx, 93);
  FreeViewBitmaps();
  EXPECT_NE(GetViewBitmap(images_, 213), nullptr);  // loaded again after a free
}

namespace {

struct RECORDEDTIP {
  HWND page;
  RECT area;
  std::vector<int> rows;
  std::wstring title;
};
std::vector<RECORDEDTIP> g_tips;

void RecordTip(HWND page, HWND, const RECT& area, const std::vector<int>& rows, const WCHAR* title, size_t chars) {
  g_tips.push_back(RECORDEDTIP{page, area, rows, std::wstring(title, wcsnlen(title, chars))});
}

}  // namespace

TEST_F(SettingView, SummaryGivesEachDrawnCellItsTip) {
  // A dialog window whose context is the session, as a page keeps it.
  HWND page = CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(page, nullptr);
  SetWindowLongPtrW(page, DWLP_USER, reinterpret_cast<LONG_PTR>(&page_));
  OEMDEV& oem = session_->currentOEMDev;
  oem.bWmk = 1, oem.WmkInfo.bBkGrnd = 1;
  for (WCHAR& c : oem.WmkInfo.szWmkTitle) c = L'T';  // a title without its terminator
  TestViewServices().setPictureAreaToolTip = RecordTip;
  g_tips.clear();
  Pixels pixels;
  RECT panel{0, 0, 100, 60};  // narrower than five icons: each is scaled into its cell
  DrawSummaryView(pixels.dc(), &panel, page, reinterpret_cast<HWND>(1));
  VIEWFACTS facts = MakeViewFacts(*model_.desc(), oem, true, false);
  size_t cells = PlanSummaryCells(facts, oem, &session_->devOption, model_.model().options).size();
  ASSERT_EQ(g_tips.size(), cells);
  bool watermark = false;
  for (const RECORDEDTIP& tip : g_tips) {
    EXPECT_EQ(tip.page, page);
    EXPECT_LE(tip.area.right - tip.area.left, (100 - 6) / 5);
    EXPECT_LE(tip.area.bottom - tip.area.top, (60 - 6) / 3);
    EXPECT_EQ(tip.title.size(), 32u);  // bounded by the field
    // The model shows the watermark in its overlay cell (223) or its watermark cell (151).
    if (tip.rows == std::vector<int>{151} || tip.rows == std::vector<int>{223}) watermark = true;
  }
  EXPECT_TRUE(watermark);
  EXPECT_NE(pixels.At(50, 30), 0x5A5A5Au);  // the panel is drawn
  DestroyWindow(page);
}

// A repaint of a Summary panel drawn before from the same record copies the
// picture kept and leaves the cells' tips as they were given; a changed
// record, or another page's panel, is drawn and given its tips again.
TEST_F(SettingView, AnUnchangedSummaryIsCopiedAndAChangedOneDrawnAgain) {
  HWND pages[2] = {};
  for (HWND& page : pages) {
    page = CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(page, nullptr);
    SetWindowLongPtrW(page, DWLP_USER, reinterpret_cast<LONG_PTR>(&page_));
  }
  TestViewServices().setPictureAreaToolTip = RecordTip;
  HWND tooltip = reinterpret_cast<HWND>(1);
  RECT panel{0, 0, 150, 90};
  OEMDEV& oem = session_->currentOEMDev;
  auto draw = [&](HWND page, std::vector<uint32_t>* picture) {
    g_tips.clear();
    Pixels pixels;
    DrawSummaryView(pixels.dc(), &panel, page, tooltip);
    *picture = pixels.Copy();
    return g_tips.size();
  };
  auto cellCount = [&] {
    return PlanSummaryCells(MakeViewFacts(*model_.desc(), oem, true, false), oem, &session_->devOption,
                            model_.model().options)
        .size();
  };
  std::vector<uint32_t> first, again, changed, other;
  ASSERT_EQ(draw(pages[0], &first), cellCount());
  EXPECT_EQ(draw(pages[0], &again), 0u) << "the tips stay as given";
  EXPECT_EQ(again, first) << "the kept picture is copied whole";
  oem.bWmk = 1, oem.WmkInfo.bBkGrnd = 1;
  EXPECT_EQ(draw(pages[0], &changed), cellCount()) << "a changed record is drawn and its tips given again";
  EXPECT_NE(changed, first);
  EXPECT_EQ(draw(pages[1], &other), cellCount()) << "another page's panel has a picture of its own";
  EXPECT_EQ(other, changed);
  wcscpy(oem.WmkInfo.szWmkTitle, L"Draft");
  EXPECT_EQ(draw(pages[1], &other), cellCount()) << "the watermark's title is in the tips";
  tooltip = reinterpret_cast<HWND>(2);
  EXPECT_EQ(draw(pages[1], &other), cellCount()) << "a new tooltip window gets every tip";
  for (HWND page : pages) DestroyWindow(page);
}

TEST_F(SettingView, PaperNamesAndExtentsForAPage) {
  WCHAR name[8];
  int unit = -1;
  const PAPERROW& first = model_.desc()->PaperSizeRows[0];
  GetPaperDisplayName(first.head.value, &page_, name, 8, 4, &unit);
  EXPECT_EQ(std::wstring(name), std::wstring(first.name).substr(0, 7));  // cut to the buffer
  EXPECT_EQ(unit, session_->currentOEMDev.byUnitInUserDefPaper);
  int width = 0, length = 0;
  int32_t margins[4] = {-1, -1, -1, -1};
  // Without the session's paper lists no extent is known.
  EXPECT_FALSE(GetPaperExtentForView(&page_, &session_->currentOEMDev, first.head.value, PaperSide::Input, &width,
                                     &length, margins));
  PAPERENTRY entry{};
  session_->work.inPapers = &entry, session_->work.inPaperCount = 1;
  EXPECT_TRUE(GetPaperExtentForView(&page_, &session_->currentOEMDev, first.head.value, PaperSide::Input, &width,
                                    &length, margins));
  EXPECT_EQ(width, first.width);
  EXPECT_EQ(margins[0], first.margins[0]);
  session_->work.inPapers = nullptr, session_->work.inPaperCount = 0;
}

// The two-colour badge of the sample is drawn in the colour chosen besides
// black: the pixels the badge adds to the plain colour sample are of that
// colour, in the badge's left strip.
TEST_F(SettingView, TheTwoColourBadgeShowsTheChosenColour) {
  struct Case {
    uint8_t selection;
    uint32_t colour;  // 0xRRGGBB
    const char* name;
  } const cases[] = {
      {0, 0xFF0000, "red"},  {1, 0x008000, "green"},   {2, 0x0000FF, "blue"},
      {3, 0x00FFFF, "cyan"}, {4, 0xFF00FF, "magenta"}, {5, 0xFFFF00, "yellow"},
  };
  OEMDEV& oem = session_->currentOEMDev;
  oem.nColorMatch = 0;
  oem.nColorMode = 0;
  Pixels plain;
  DrawSettingView(105, nullptr, plain.dc(), &item_, &page_, 0);
  const std::vector<uint32_t> without = plain.Copy();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    oem.nColorMode = 2;
    oem.nSelectTwoColors = c.selection;
    Pixels badge;
    DrawSettingView(105, nullptr, badge.dc(), &item_, &page_, 0);
    const std::vector<uint32_t> with = badge.Copy();
    int chosen = 0, other = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 15; x < 15 + 21; ++x) {
        const uint32_t now = with[y * kWidth + x] & 0xFFFFFF, before = without[y * kWidth + x] & 0xFFFFFF;
        if (now == before || now == 0 || now == 0xFFFFFF) continue;  // the badge's black and white
        (now == c.colour ? chosen : other)++;
      }
    }
    EXPECT_GE(chosen, 9 * 9) << "the badge's square and bar";
    EXPECT_EQ(other, 0);
  }
}
