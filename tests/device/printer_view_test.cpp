// The printer picture: the pure rules (body, highlights, badges and their
// places), and DrawPrinterView of the real library drawn into a DIB for the
// equipment states, compared pixel for pixel with the pictures in docs/views.
#include <gtest/gtest.h>
#include <windows.h>
#include <gdiplus.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/contracts/ddproc_funcs.h"
#include "common/contracts/ddproc_records.h"
#include "ddproc/uni/picture/printer_view_state.h"
#include "option_list_fixture.h"

namespace {

// Tray 4 decides the body whether or not tray 3 is there. Without the output tray the bodies are
// 122, 123 and 124, and duplex adds 8. With it they are 514, 515 and 516, and duplex adds 3.
TEST(PrinterViewRules, BodyByTraysDuplexAndOutputTray) {
  struct Case {
    bool tray4, tray3, duplex, outTray;
    int body;
  } cases[] = {{0, 0, 0, 0, 122}, {0, 0, 0, 1, 514}, {0, 0, 1, 0, 130}, {0, 0, 1, 1, 517},
               {0, 1, 0, 0, 123}, {0, 1, 0, 1, 515}, {0, 1, 1, 0, 131}, {0, 1, 1, 1, 518},
               {1, 0, 0, 0, 124}, {1, 1, 0, 1, 516}, {1, 0, 1, 0, 132}, {1, 1, 1, 1, 519}};
  for (const Case& c : cases) {
    PrinterViewState s;
    s.tray4 = c.tray4;
    s.tray3 = c.tray3;
    s.duplex = c.duplex;
    s.outTray1 = c.outTray;
    EXPECT_EQ(BodyBitmap(s), c.body);
  }
}

TEST(PrinterViewRules, BadgesAndHighlights) {
  EXPECT_EQ(MemoryBadge(640), 111);
  EXPECT_EQ(MemoryBadge(128), 106);
  EXPECT_EQ(MemoryBadge(1024), 114);
  int picture = 0, mask = 0;
  EXPECT_TRUE(InTrayHighlight("intraymanual", &picture, &mask));
  // Checks both results in one number: picture 121 and mask 139. The keyword above is in lower
  // case, so the match must ignore letter case.
  EXPECT_EQ(picture * 1000 + mask, 121139);
  EXPECT_FALSE(InTrayHighlight("InTray5", &picture, &mask));
  RECT r{0, 0, 200, 220};
  BadgeLayout noCard = PlaceBadges(r, {39, 17}, {39, 17}, {0, 0}, false);
  // Half of the 39-pixel badge is 19 in whole numbers, so x is 175. The next check gives 8 + 8 +
  // 4, which puts memory and disk 20 apart.
  EXPECT_EQ(noCard.x, 200 - 19 - 6);
  EXPECT_EQ(noCard.diskY - noCard.memoryY, 17 / 2 + 17 / 2 + 4);
  BadgeLayout card = PlaceBadges(r, {39, 17}, {39, 17}, {39, 17}, true);
  // Memory is at 172 here, and the steps of 18 put the card at 190 and the disk at 208.
  EXPECT_EQ(card.memoryY, 220 - 17 - 8 - 6 - 17);
  EXPECT_EQ(card.cardY - card.memoryY, 18);
  EXPECT_EQ(card.diskY - card.cardY, 18);
}

// The list has no tray, duplex or output tray options, so decoding must cope with their absence.
// 640MB is choice 1 with an empty display name, so its size can come only from the keyword.
TEST(PrinterViewRules, StateFromTheChosenChoices) {
  OptionListFixture options({{"OpMemory", {"128MB", "640MB"}},
                             {"OpMemoryCard1", {"DisOpMemoryCard1", "EnaOpMemoryCard1CNG", "EnaOpMemoryCard1COK",
                                                "EnaOpMemoryCard1"}},
                             {"OpHDD", {"DisOpHDD", "EnaOpHDD"}}});
  options.Choose("OpMemory", "640MB");
  options.Choose("OpMemoryCard1", "EnaOpMemoryCard1");
  options.Choose("OpHDD", "#7");  // no such choice
  PrinterViewState s = DecodePrinterViewState(options.list(), &options.opt());
  EXPECT_EQ(s.memoryMB, 640);
  EXPECT_TRUE(s.cardOption);
  EXPECT_EQ(s.cardState, 0);
  EXPECT_EQ(CardBadge(s.cardState), 128);
  EXPECT_FALSE(s.hardDisk);
}

// ---- drawn by the library ----

const std::vector<std::pair<std::string, std::vector<std::string>>> kOptions = {
    {"OpMemory", {"128MB", "192MB", "256MB", "384MB", "512MB", "640MB", "768MB", "896MB", "1024MB"}},
    {"OpMemoryCard1", {"DisOpMemoryCard1", "EnaOpMemoryCard1CNG", "EnaOpMemoryCard1COK", "EnaOpMemoryCard1"}},
    {"OpHDD", {"DisOpHDD", "EnaOpHDD"}},
    {"OpInTray3", {"DisOpInTray3", "EnaOpInTray3"}},
    {"OpInTray4", {"DisOpInTray4", "EnaOpInTray4"}},
    {"OpDuplex", {"DisOpDuplex", "EnaOpDuplex"}},
    {"OpOutTray1", {"DisOpOutTray1", "EnaOpOutTray1"}},
};

// Options not named in chosen stay at choice 0, since the fixture's DEVOPTION starts zeroed.
// Without withCard the card option is taken out of the list altogether, which is different from
// choosing its "Dis" choice.
struct ViewCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> chosen;
  bool withCard;
  uint8_t documentPage;
  const char* inTray;
  int outSlot;  // -1 none
};

// GDI+ must be running before the first Bitmap is made and until the last one is gone, so it is
// started and stopped once around the whole suite.
class PrinterViewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token_, &input, nullptr);
  }
  static void TearDownTestSuite() { Gdiplus::GdiplusShutdown(token_); }
  static ULONG_PTR token_;
};
ULONG_PTR PrinterViewTest::token_ = 0;

// A drawing area of 200 by 220 with 2 pixels of margin on each side.
constexpr int kWidth = 204, kHeight = 224;

// The picture drawn into a DIB inside the pane's 2-pixel margin, as 0xRRGGBB pixels.
std::vector<uint32_t> Draw(PFN_DrawPrinterView draw, const PRNVIEWINFO& view) {
  BITMAPINFO info{};
  // The negative height makes the rows run from the top down, so pixel (x, y) is at y * kWidth +
  // x. At 32 bits a pixel the rows need no padding.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, dib);
  RECT all{0, 0, kWidth, kHeight};
  // The grey lets the caller see whether the library drew outside the area it was given.
  HBRUSH frame = CreateSolidBrush(RGB(128, 128, 128));
  FillRect(dc, &all, frame);
  DeleteObject(frame);
  RECT area{2, 2, kWidth - 2, kHeight - 2};
  draw(dc, &area, &view);
  // GDI may still hold drawing calls in a batch, so they are flushed before the bits are read
  // directly.
  GdiFlush();
  // Copied out now, because the bits go away with the DIB.
  std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits), static_cast<const uint32_t*>(bits) + kWidth * kHeight);
  for (uint32_t& p : pixels) p &= 0xFFFFFF;
  // A bitmap should not be deleted while it is selected into a device context.
  SelectObject(dc, old);
  DeleteObject(dib);
  DeleteDC(dc);
  return pixels;
}

// Z: is the drive through which Wine shows the host's root folder. The path is widened byte by
// byte, so the source folder's name must be plain ASCII.
std::wstring GoldenPath(const char* name) {
  std::string path = std::string("Z:") + ZEPLOR_SOURCE_DIR + "/docs/views/printer-view-" + name + ".png";
  for (char& c : path) c = c == '/' ? '\\' : c;
  return std::wstring(path.begin(), path.end());
}

void SavePng(const std::vector<uint32_t>& pixels, const std::wstring& path) {
  std::vector<uint32_t> argb(pixels);
  // Draw cleared the top byte, which would make each pixel fully transparent in the ARGB picture.
  for (uint32_t& p : argb) p |= 0xFF000000;
  // The Bitmap works on this buffer without copying it, so argb has to outlive it.
  Gdiplus::Bitmap bitmap(kWidth, kHeight, kWidth * 4, PixelFormat32bppARGB, reinterpret_cast<BYTE*>(argb.data()));
  const CLSID png = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
  ASSERT_EQ(bitmap.Save(path.c_str(), &png, nullptr), Gdiplus::Ok);
}

TEST_F(PrinterViewTest, EquipmentStatesMatchTheirPictures) {
  HMODULE library = LoadLibraryW(L"ZEPLOR_D.DLL");
  ASSERT_NE(library, nullptr);
  auto draw = reinterpret_cast<PFN_DrawPrinterView>(reinterpret_cast<void*>(GetProcAddress(library, "DrawPrinterView")));
  ASSERT_NE(draw, nullptr);
  // The order matters: the comparisons after the loop pick the first three pictures by index.
  const ViewCase cases[] = {
      {"bare", {}, true, 0, "", -1},
      // Printer page: no tray highlight and no output tray, whatever the job says.
      {"full-printer-page",
       {{"OpMemory", "640MB"}, {"OpMemoryCard1", "EnaOpMemoryCard1COK"}, {"OpHDD", "EnaOpHDD"},
        {"OpInTray3", "EnaOpInTray3"}, {"OpInTray4", "EnaOpInTray4"}, {"OpDuplex", "EnaOpDuplex"},
        {"OpOutTray1", "EnaOpOutTray1"}},
       true, 0, "InTray2", 0},
      {"full-document-tray2-upper-bin",
       {{"OpMemory", "640MB"}, {"OpMemoryCard1", "EnaOpMemoryCard1COK"}, {"OpHDD", "EnaOpHDD"},
        {"OpInTray3", "EnaOpInTray3"}, {"OpInTray4", "EnaOpInTray4"}, {"OpDuplex", "EnaOpDuplex"},
        {"OpOutTray1", "EnaOpOutTray1"}},
       true, 1, "InTray2", 0},
      // Without the card option the disk badge stands 4 pixels below memory.
      {"tray3-duplex-bypass-lower-bin",
       {{"OpMemory", "1024MB"}, {"OpInTray3", "EnaOpInTray3"}, {"OpDuplex", "EnaOpDuplex"},
        {"OpOutTray1", "EnaOpOutTray1"}},
       false, 1, "InTrayManual", 1},
      // An output bin of the job without the output tray installed is not lit.
      {"card-cannot-hold-forms", {{"OpMemory", "256MB"}, {"OpMemoryCard1", "EnaOpMemoryCard1CNG"}}, true, 1, "InTray1",
       0},
  };
  // With no buffer the call answers the length needed including the terminator, or 0 when the
  // variable is not set. Any value turns updating on, even "0".
  bool update = GetEnvironmentVariableW(L"ZEPLOR_UPDATE_VIEWS", nullptr, 0) > 0;
  std::vector<std::vector<uint32_t>> drawn;
  for (const ViewCase& c : cases) {
    std::vector<std::pair<std::string, std::vector<std::string>>> options = kOptions;
    // Relies on OpMemoryCard1 being the second entry of kOptions.
    if (!c.withCard) options.erase(options.begin() + 1);
    OptionListFixture list(options);
    for (const auto& [option, choice] : c.chosen) list.Choose(option, choice);
    PRNVIEWINFO view{};
    view.documentPage = c.documentPage;
    // The view only points into the fixture, which must therefore live until the drawing is done.
    view.optionList = list.list();
    view.devOption = &list.opt();
    std::snprintf(view.inTray, sizeof view.inTray, "%s", c.inTray);
    if (c.outSlot >= 0) view.outTrayFlags[c.outSlot] = 1;
    std::vector<uint32_t> pixels = Draw(draw, view);
    // The pane's margin stays as it was.
    EXPECT_EQ(pixels[0], 0x808080u) << c.name;
    EXPECT_EQ(pixels[kWidth * kHeight - 1], 0x808080u) << c.name;
    // Pixel (2, 2), at index 410, is the first one inside the area, and the library must have
    // painted it white.
    EXPECT_EQ(pixels[2 * kWidth + 2], 0xFFFFFFu) << c.name;
    std::wstring golden = GoldenPath(c.name);
    // Saved before the comparison, so an updating run compares the drawing with the file it has
    // just written.
    if (update) SavePng(pixels, golden);
    Gdiplus::Bitmap expected(golden.c_str());
    ASSERT_EQ(expected.GetLastStatus(), Gdiplus::Ok) << c.name << ": no picture (ZEPLOR_UPDATE_VIEWS=1 draws it)";
    ASSERT_EQ(expected.GetWidth(), static_cast<UINT>(kWidth));
    int differ = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        Gdiplus::Color colour;
        expected.GetPixel(x, y, &colour);
        // Adds 1 for each pixel whose colour differs, with alpha left out, and a single one fails
        // the case.
        differ += (colour.GetValue() & 0xFFFFFF) != pixels[y * kWidth + x];
      }
    }
    EXPECT_EQ(differ, 0) << c.name;
    drawn.push_back(pixels);
  }
  // These two cases have the same equipment, tray and bin, and differ only in documentPage.
  EXPECT_NE(drawn[1], drawn[2]);  // the document page lights tray and bin
  EXPECT_NE(drawn[0], drawn[1]);
  FreeLibrary(library);
}

TEST_F(PrinterViewTest, VersionPictureIsCentred) {
  HMODULE library = LoadLibraryW(L"ZEPLOR_D.DLL");
  ASSERT_NE(library, nullptr);
  auto draw = reinterpret_cast<PFN_DrawLogoVersionTab>(
      reinterpret_cast<void*>(GetProcAddress(library, "DrawLogoVersionTab")));
  auto logo = reinterpret_cast<PFN_DrawLogoImage>(reinterpret_cast<void*>(GetProcAddress(library, "DrawLogoImage")));
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // Made from the screen's context, because a new memory context would give a monochrome bitmap.
  HBITMAP canvas = CreateCompatibleBitmap(screen, 200, 200);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, canvas);
  RECT all{0, 0, 200, 200};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(draw(dc, nullptr, 100, 80), 1);
  EXPECT_EQ(logo(dc, nullptr, nullptr, 6), 0);  // the model has no logo picture
  // Starts inside out, so the first pixel that is not white sets all four sides. A first pixel at
  // (12, 20) gives 12, 20, 13, 21, as right and bottom lie one past the last pixel.
  RECT box{200, 200, 0, 0};
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (GetPixel(dc, x, y) == RGB(255, 255, 255)) continue;
      box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
             std::max<LONG>(box.bottom, y + 1)};
    }
  }
  // The sides 12 and 188 have their middle at 100, and 20 and 140 at 80, which is the point passed
  // to the draw call. The picture is 176 by 120.
  EXPECT_EQ(box.left, 12);
  EXPECT_EQ(box.top, 20);
  EXPECT_EQ(box.right, 188);
  EXPECT_EQ(box.bottom, 140);
  SelectObject(dc, old);
  DeleteObject(canvas);
  DeleteDC(dc);
  FreeLibrary(library);
}

}  // namespace
