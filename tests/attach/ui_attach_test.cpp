// ZEPLOR_U's attach fills the description, texts, option names, message
// blocks and version texts from the data files beside it and binds ZEPLOR_D
// by name; its detach releases everything again. The attach runs in this
// program from the library's core, as the library laid out in a folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "attach_folder.h"
#include "dproc/uni/model/attach/device_data_steps.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "common/contracts/dproc_funcs.h"
#include "common/cipher/encrypt_setting.h"
#include "process_memory.h"
#include "common/devdesc/devdesc.h"
#include "dproc/uni/model/features/msg_str_block.h"
#include "dproc/uni/presets/detail/show_setting_texts.h"
#include "dproc/uni/sheet/actctx/library_activation.h"
#include "dproc/uni/sheet/stopicons/masked_bitmap.h"
#include "dproc/uni/sheet/views/view_bitmaps.h"
#include "common/handles/handles.h"
#include "dproc/uni/model/attach/ddproc_binding.h"

namespace {

const std::vector<std::pair<std::wstring, std::wstring>> kInstalled = {
    {L"ZEPLOR_U.DLL", L"ZEPLOR_U.DLL"},
    {L"ZEPLOR_R.DLL", L"ZEPLOR_R.DLL"},
    {L"ZEPLOR_S.DLL", L"ZEPLOR_S.DLL"},
    {L"ZEPLOR_D.DLL", L"ZEPLOR_D.DLL"},
    {L"zeplor_o_stub\\full\\ZEPLOR_O.DLL", L"ZEPLOR_O.DLL"},
    {L"ATTACH_D.XQF", L"ZEPLOR_D.XQF"},
    {L"ATTACH__.XQF", L"ZEPLOR__.XQF"},
    {L"ATTACH_M.XQF", L"ZEPLOR_M.XQF"},
};

std::wstring MessageText(const UIATTACHVIEW* view, MsgBlock block, size_t slot) {
  HGLOBAL handle = view->messageBlocks[static_cast<size_t>(block)];
  auto* locked = handle != nullptr ? static_cast<const MSGSTRBLOCK*>(GlobalLock(handle)) : nullptr;
  if (locked == nullptr) {
    return L"<no block>";
  }
  std::wstring text = locked->Text(slot);
  GlobalUnlock(handle);
  return text;
}

const DISPSTRTBL* DispRow(const DISPSTRTBL* table, const char* key) {
  for (; table->ids[0] != 0; ++table) {
    if (std::strcmp(table->key, key) == 0) {
      return table;
    }
  }
  return nullptr;
}

using ErrorTextFn = const char*(WINAPI*)(DWORD);
ErrorTextFn SettingsErrorText() { return &SPRINST_GetErrorMsg; }

class InstalledLibrary : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { folder_ = new AttachFolder(L"attach_installed", kInstalled); }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(folder_->ok());
    core_ = std::make_unique<CoreAttach>(folder_->Path(L"ZEPLOR_U.DLL"));
    ASSERT_NE(core_->image(), nullptr) << GetLastError();
    view_ = core_->view();
    ASSERT_NE(view_, nullptr);
  }
  void TearDown() override { core_.reset(); }
  static inline AttachFolder* folder_ = nullptr;
  std::unique_ptr<CoreAttach> core_;
  const UIATTACHVIEW* view_ = nullptr;
};

TEST_F(InstalledLibrary, FillsTheDescriptionTextsAndMessagesFromTheModelData) {
  ASSERT_NE(view_->devDesc, nullptr);
  EXPECT_EQ(view_->devDesc->CopiesMax, 9999);
  EXPECT_EQ(view_->devDesc->CopiesMin, 1);
  EXPECT_NE(view_->devOptionList, nullptr);

  const DISPSTRTBL* view = DispRow(view_->property0, "ViewPrinter");
  ASSERT_NE(view, nullptr);
  EXPECT_STREQ(view->text, L"Printer View");
  EXPECT_STREQ(view_->jobRetention[0].name, L"Normal Print");

  EXPECT_EQ(MessageText(view_, MsgBlock::Message, 7), L"lumero M5X");
  EXPECT_EQ(MessageText(view_, MsgBlock::Message, 281).rfind(L"This printer requires user authentication", 0), 0u);
  EXPECT_EQ(MessageText(view_, MsgBlock::Constraint, 0), L"lumero M5X");
  EXPECT_EQ(MessageText(view_, MsgBlock::Change, 0), L"lumero M5X");
  // Every message box carries one title: the rows the pages and dialogs
  // take their captions from all hold the same text.
  const struct {
    MsgBlock block;
    int row;
  } captions[] = {{MsgBlock::Message, 1},   {MsgBlock::Message, 5},    {MsgBlock::Message, 7},
                  {MsgBlock::Message, 8},   {MsgBlock::Message, 600},  {MsgBlock::Constraint, 0},
                  {MsgBlock::Change, 0}};
  for (const auto& c : captions) {
    EXPECT_EQ(MessageText(view_, c.block, c.row), L"lumero M5X") << static_cast<int>(c.block) << " row " << c.row;
  }
  EXPECT_EQ(MessageText(view_, MsgBlock::Hint, 0), L"");  // no such section: stays empty
}

TEST_F(InstalledLibrary, ReadsVersionTextsFromAllThreeFiles) {
  const wchar_t* expected[6] = {L"2.0.1", L"7", L"6", L"6", L"8", L"5"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_STREQ(view_->versionTexts[i], expected[i]) << i;
  }
}

TEST_F(InstalledLibrary, RebuildsColourListsAndReadsSettingValues) {
  // "Color_Photo" then "Color_Auto": that order, with their built-in values.
  EXPECT_STREQ(view_->colorSetting[0].head.keyword, "Color_Photo");
  EXPECT_EQ(view_->colorSetting[0].head.value, 2);
  EXPECT_STREQ(view_->colorSetting[0].name, L"Photo");
  EXPECT_STREQ(view_->colorSetting[1].head.keyword, "Color_Auto");
  EXPECT_EQ(view_->colorSetting[1].head.value, 0);
  EXPECT_STREQ(view_->colorSetting[2].head.keyword, "");
  EXPECT_EQ(view_->webShop, 0);
  EXPECT_STREQ(view_->consumablesUrl, "https://shop.example/consumables");
  EXPECT_STREQ(view_->vendorWord, L"ZEPLORTEST");
  EXPECT_STREQ(view_->tabFontFace, L"Arial");
  // The tab paper of the locale's default paper: A4, or Letter with its
  // narrower spaces.
  ASSERT_TRUE(view_->defaultPaper == 9 || view_->defaultPaper == 1) << view_->defaultPaper;
  EXPECT_EQ(view_->tabPaper[0], view_->defaultPaper);
  EXPECT_EQ(view_->tabPaper[4], 5);
  EXPECT_EQ(view_->tabPaper[5], view_->defaultPaper == 1 ? 15 : 34);
}

TEST_F(InstalledLibrary, FillsThePageTablesFromTheModelData) {
  // Layout: the second N-up table is the first one's copy; the page orders
  // take the style names by keyword.
  EXPECT_STREQ(view_->nupSecond[1].head.keyword, "4up");
  EXPECT_STREQ(view_->nupSecond[1].name, L"4 Pages per Sheet");
  EXPECT_EQ(view_->nupSecond[1].hostNameId, 64867);
  EXPECT_STREQ(view_->nupOrderMany[3].name, L"Upper Right, Down");
  EXPECT_STREQ(view_->doubleSidesDisplay[2].name, L"Booklet");
  EXPECT_STREQ(view_->frontCoverByDevice[1].name, L"Printed");

  // Limits from the model's ranges (image shifts kept in tenths of a
  // millimetre); the others compiled.
  EXPECT_EQ(view_->finishingLimits->divideFinish.max, 999);
  EXPECT_EQ(view_->finishingLimits->tabImageShift.max, 200);
  EXPECT_EQ(view_->finishingLimits->pbSpinWidth.min, 10);
  EXPECT_EQ(view_->shiftLimits->bindShiftFront.max, 30);
  EXPECT_EQ(view_->shiftLimits->imageShift[0].min, -500);
  EXPECT_EQ(view_->shiftLimits->imageShift[11].max, 1000);

  // Watermarks: "WM_None" names the empty entry only; a monochrome model
  // greys every default and the template.
  const WMKINFO* wm = view_->defaultWatermarks;
  EXPECT_STREQ(wm[0].szKey, "WM_001");
  EXPECT_STREQ(wm[0].szWmkTitle, L"CONFIDENTIAL");
  EXPECT_EQ(wm[0].crColor, 0x808080);
  EXPECT_EQ(wm[3].nAngle, -45);
  EXPECT_EQ(wm[3].ptWmkPos.y, -50);
  EXPECT_EQ(wm[6].bFstPg, 1);
  EXPECT_STREQ(wm[7].szWmkTitle, L"");
  EXPECT_EQ(view_->newWatermarkTemplate->crColor, 0x808080);
  EXPECT_STREQ(view_->watermarkFonts->names[1], L"Times New Roman");
  EXPECT_STREQ(view_->watermarkFonts->defaultFace, L"DejaVu Sans");
  EXPECT_STREQ(view_->overlayTexts->noWatermark, L"None");
  EXPECT_STREQ(view_->overlayTexts->noOverlay, L"None");
  EXPECT_STREQ(view_->overlayTexts->createTitle, L"Create Overlay Form File");
  EXPECT_STREQ(view_->overlayTexts->infoLabels[5], L"Color Mode:");

  // Copy protection: the strings keep their device-slot marks; the working
  // copy starts as the list.
  const DEVSLOTITEM* strings = view_->copyProtectStrings;
  EXPECT_STREQ(strings[8].option.head.keyword, "CPE_MachineSetting1");
  EXPECT_EQ(strings[8].deviceSlot, 1);
  EXPECT_STREQ(strings[8].option.name, L"Device String 1");
  EXPECT_EQ(std::memcmp(strings, view_->copyProtectStringsWork, sizeof(DEVSLOTITEM) * kCopyProtectStringRows), 0);
  EXPECT_STREQ(view_->copyProtectPatterns[2].option.name, L"Pattern 3");

  // The short source list holds the first two profiles the file lists.
  EXPECT_STREQ(view_->textRGBProfShort[0].head.keyword, "Text_sRGB");
  EXPECT_STREQ(view_->textRGBProfShort[1].head.keyword, "Text_AdobeRGB1998");
  EXPECT_EQ(view_->textRGBProfShort[1].head.value, 128);
  EXPECT_STREQ(view_->textRGBProfShort[2].head.keyword, "");

  // Stamp, per-page and printer-page tables.
  EXPECT_STREQ(view_->dateFormat[1].head.keyword, "DateFormat_DDMYYYY");
  EXPECT_STREQ(view_->dateFormat[1].name, L"[DD MMM YYYY]");
  EXPECT_EQ(view_->pageNumPosition[8].head.value, 9);
  EXPECT_STREQ(view_->pageNumPosition[8].name, L"Bottom Right");
  EXPECT_STREQ(view_->perPageListNames[9].name, L"Per Page List 10");
  EXPECT_STREQ(view_->orbisline[0].name, L"Web Connection");
  EXPECT_STREQ(view_->headerFooterDevSettingsWork[4].name, L"Device Setting 5");
  EXPECT_EQ(view_->headerFooterDevSettingsWork[4].head.value, 5);
}

TEST_F(InstalledLibrary, ReadsTheResultTextsOfTheOpenInterfaceAndTheSettingsExchange) {
  ASSERT_NE(view_->deviceMessageCaption, nullptr);
  EXPECT_STREQ(view_->deviceMessageCaption, L"lumero M5X");
  auto text = SettingsErrorText();
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text(7), "The settings file cannot be read.");
  EXPECT_STREQ(text(14), "A personal value in the file is not valid.");
  for (DWORD code : {15ul, 0xFFFFFFFFul}) EXPECT_STREQ(text(code), "An unexpected error occurred.");
}

TEST_F(InstalledLibrary, SelectsTheDeviceEncryptionAndBuildsTheMediaTypeLists) {
  EXPECT_EQ(view_->encryptionMode, ENCRYPT_AES);
  ASSERT_NE(view_->mediaTypeLists, nullptr);
}

TEST_F(InstalledLibrary, LoadsItsSiblingsAndBindsEveryDeviceLibraryEntry) {
  EXPECT_NE(view_->imageModule, nullptr);
  EXPECT_NE(view_->dialogModule, nullptr);
  ASSERT_NE(view_->ddprocModule, nullptr);
  EXPECT_EQ(CountBoundDDProcFuncs(view_->ddproc), kDDProcEntryCount);
  EXPECT_EQ(GetModuleHandleW(folder_->Path(L"ZEPLOR_D.DLL").c_str()), view_->ddprocModule);
}

TEST_F(InstalledLibrary, BindsTheOpenInterfaceWhenItHasEveryFunction) {
  ASSERT_NE(view_->openInterfaceModule, nullptr);
  EXPECT_EQ(GetModuleHandleW(folder_->Path(L"ZEPLOR_O.DLL").c_str()), view_->openInterfaceModule);
  const void* const* entries = reinterpret_cast<const void* const*>(view_->dxlk);
  EXPECT_TRUE(std::all_of(entries, entries + kDxlkEntryCount, [](const void* p) { return p != nullptr; }));
}

TEST(IncompleteOpenInterface, IsNotKept) {
  AttachFolder folder(L"attach_partial_o",
                      {{L"ZEPLOR_U.DLL", L"ZEPLOR_U.DLL"}, {L"zeplor_o_stub\\partial\\ZEPLOR_O.DLL", L"ZEPLOR_O.DLL"}});
  ASSERT_TRUE(folder.ok());
  CoreAttach core(folder.Path(L"ZEPLOR_U.DLL"));
  ASSERT_NE(core.image(), nullptr);
  const UIATTACHVIEW* view = core.view();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->openInterfaceModule, nullptr);
  EXPECT_EQ(view->dxlk->DXLKLogin, nullptr);
  EXPECT_EQ(GetModuleHandleW(folder.Path(L"ZEPLOR_O.DLL").c_str()), nullptr);
  EXPECT_TRUE(core.Detach());
}

TEST_F(InstalledLibrary, DetachUnloadsTheSiblings) {
  const std::wstring siblings[] = {L"ZEPLOR_D.DLL", L"ZEPLOR_O.DLL", L"ZEPLOR_R.DLL", L"ZEPLOR_S.DLL"};
  for (const std::wstring& file : siblings) {
    EXPECT_NE(GetModuleHandleW(folder_->Path(file).c_str()), nullptr) << std::string(file.begin(), file.end());
  }
  core_->Detach();
  for (const std::wstring& file : siblings) {
    EXPECT_EQ(GetModuleHandleW(folder_->Path(file).c_str()), nullptr) << std::string(file.begin(), file.end());
  }
}

// The attach maps only what its steps need: the resource libraries, the
// device library and the open interface load when something first asks for
// them, once, and the detach unloads them as it unloads the rest.
TEST(FirstUse, LoadsTheResourceAndDeviceLibrariesWhenFirstAskedNotAtAttach) {
  AttachFolder folder(L"attach_first_use", kInstalled);
  ASSERT_TRUE(folder.ok());
  const std::wstring later[] = {L"ZEPLOR_D.DLL", L"ZEPLOR_O.DLL", L"ZEPLOR_R.DLL", L"ZEPLOR_S.DLL"};
  auto loaded = [&](const std::wstring& file) { return GetModuleHandleW(folder.Path(file).c_str()) != nullptr; };
  CoreAttach core(folder.Path(L"ZEPLOR_U.DLL"));
  ASSERT_NE(core.image(), nullptr);
  for (const std::wstring& file : later) EXPECT_FALSE(loaded(file)) << std::string(file.begin(), file.end());
  // The message blocks too: made and filled by the first call for a text.
  for (const HGLOBAL block : UiLibrary().messageBlocks) EXPECT_EQ(block, nullptr);
  const HGLOBAL* blocks = MessageBlocks();
  EXPECT_EQ(MessageBlocks(), blocks);
  for (size_t i = 0; i < kMsgBlockCount; ++i) EXPECT_NE(blocks[i], nullptr) << i;
  auto* messages = static_cast<const MSGSTRBLOCK*>(GlobalLock(blocks[static_cast<size_t>(MsgBlock::Message)]));
  ASSERT_NE(messages, nullptr);
  EXPECT_STREQ(messages->Text(7), L"lumero M5X");
  GlobalUnlock(blocks[static_cast<size_t>(MsgBlock::Message)]);
  // The preset detail view's captions come with them, from the same reading.
  EXPECT_EQ(GetEasyShowSettingText("es_papersize"), L"Original Size");
  const HMODULE images = ImageModule();
  EXPECT_EQ(ImageModule(), images);  // asked again: the same load
  // A picture's size is the one its loaded bitmap has; a missing picture
  // has none.
  for (const int id : {192, 408, 431, 767, 771, 6073}) {
    HBITMAP bitmap = LoadBitmapW(images, MAKEINTRESOURCEW(id));
    ASSERT_NE(bitmap, nullptr) << id;
    BITMAP info{};
    ASSERT_NE(GetObjectW(bitmap, sizeof info, &info), 0) << id;
    DeleteObject(bitmap);
    const SIZE size = ImageBitmapSize(id);
    EXPECT_EQ(size.cx, info.bmWidth) << id;
    EXPECT_EQ(size.cy, info.bmHeight) << id;
  }
  EXPECT_EQ(ImageBitmapSize(0x7ffe).cx, 0);
  ASSERT_NE(core.view(), nullptr);
  for (const std::wstring& file : later) EXPECT_TRUE(loaded(file)) << std::string(file.begin(), file.end());
  EXPECT_EQ(GetModuleHandleW(folder.Path(L"ZEPLOR_R.DLL").c_str()), images);
  EXPECT_TRUE(core.Detach());
  for (const std::wstring& file : later) EXPECT_FALSE(loaded(file)) << std::string(file.begin(), file.end());
  // Outside an attach nothing is loaded on request.
  EXPECT_EQ(ImageModule(), nullptr);
  EXPECT_EQ(MessageBlocks()[0], nullptr);
  EXPECT_EQ(GetEasyShowSettingText("ES_PaperSize"), L"");
  EXPECT_EQ(OpenInterfaceModule(), nullptr);
  EXPECT_EQ(DDProc().DDProc_DlgProc, nullptr);
}

namespace {

// A white 32 by 32 picture to paint into, read back pixel by pixel.
class Canvas {
 public:
  Canvas() {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kSide, -kSide, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    dc_.reset(CreateCompatibleDC(nullptr));
    old_ = SelectObject(dc_.get(), bitmap_.get());
    bits_ = static_cast<const uint32_t*>(bits);
    RECT all{0, 0, kSide, kSide};
    FillRect(dc_.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  ~Canvas() { SelectObject(dc_.get(), old_); }
  HDC dc() const { return dc_.get(); }
  std::vector<uint32_t> Pixels() const {
    GdiFlush();
    return std::vector<uint32_t>(bits_, bits_ + kSide * kSide);
  }
  static constexpr int kSide = 32;

 private:
  GdiObject bitmap_;
  MemoryDc dc_;
  HGDIOBJ old_ = nullptr;
  const uint32_t* bits_ = nullptr;
};

}  // namespace

// A masked picture's bitmaps are converted at its first paint and kept for
// the next ones; the detach deletes them.
TEST_F(InstalledLibrary, KeepsAMaskedPicturesBitmapsFromItsFirstPaintToTheDetach) {
  constexpr int kImage = 410, kMask = 411;  // the hint area's icon
  const RECT area{0, 0, Canvas::kSide, Canvas::kSide};
  Canvas first, second;
  DrawMaskedBitmap(first.dc(), area, kImage, kMask);
  const HBITMAP image = GetViewBitmap(ImageModule(), kImage);
  const HBITMAP mask = GetViewBitmap(ImageModule(), kMask);
  ASSERT_NE(image, nullptr);
  ASSERT_NE(mask, nullptr);
  const std::vector<uint32_t> painted = first.Pixels();
  EXPECT_NE(painted, Canvas().Pixels());  // the icon is there
  DrawMaskedBitmap(second.dc(), area, kImage, kMask);
  EXPECT_EQ(second.Pixels(), painted);
  EXPECT_EQ(GetViewBitmap(ImageModule(), kImage), image);
  {
    // A bitmap goes into one context at a time: held by another, the kept
    // image cannot be drawn, which shows the paint draws that very bitmap.
    MemoryDc holder(CreateCompatibleDC(nullptr));
    const HGDIOBJ old = SelectObject(holder.get(), image);
    Canvas third;
    DrawMaskedBitmap(third.dc(), area, kImage, kMask);
    EXPECT_NE(third.Pixels(), painted);
    SelectObject(holder.get(), old);
  }
  EXPECT_EQ(GetObjectType(image), static_cast<DWORD>(OBJ_BITMAP));
  EXPECT_TRUE(core_->Detach());
  EXPECT_EQ(GetObjectType(image), 0u);
  EXPECT_EQ(GetObjectType(mask), 0u);
}

// Runs `cycle` (a load and unload of the library) in rounds and expects
// neither the process's committed memory nor its heap to grow.
template <typename Cycle>
void ExpectNoGrowth(Cycle cycle) {
  for (int i = 0; i < 3; ++i) {
    cycle();  // warm-up: loader caches and heap arenas settle
  }
  // A kept block grows every round; the runtime's own background activity
  // does not, so the quietest of three rounds decides.
  constexpr int kRounds = 3;
  constexpr int kCycles = 20;
  SIZE_T leastCommitted = SIZE_MAX;
  SIZE_T leastHeap = SIZE_MAX;
  for (int round = 0; round < kRounds; ++round) {
    const SIZE_T before = PrivateBytes();
    const SIZE_T heapBefore = HeapBusyBytes();
    ASSERT_GT(before, 0u);
    for (int i = 0; i < kCycles; ++i) {
      cycle();
    }
    const SIZE_T after = PrivateBytes();
    const SIZE_T heapAfter = HeapBusyBytes();
    leastCommitted = std::min(leastCommitted, after > before ? after - before : 0);
    leastHeap = std::min(leastHeap, heapAfter > heapBefore ? heapAfter - heapBefore : 0);
  }
  // One attach holds several megabytes (six message blocks alone are 3.5 MB);
  // even a small block kept per cycle would add up over a round.
  EXPECT_LE(leastCommitted, 64u * 1024);
  EXPECT_LE(leastHeap, 1024u);
}

TEST_F(InstalledLibrary, LoadAndUnloadInALoopDoesNotGrow) {
  // The library itself, loaded and unloaded as a host does: its own entry
  // point attaches and detaches. With a call in between, whose first entry
  // reads the device data, and without one (the detach then frees nothing of
  // the areas, as nothing was made).
  core_.reset();
  const std::wstring path = folder_->Path(L"ZEPLOR_U.DLL");
  for (const bool call : {true, false}) {
    SCOPED_TRACE(call ? "with a call" : "without a call");
    auto cycle = [&] {
      HMODULE library = LoadLibraryW(path.c_str());
      ASSERT_NE(library, nullptr);
      // The locale's paper keyword is there only when the attach read the description.
      auto defaultPaperKey = ZEPLOR_BIND_DPROC(library, Prc_GetDefaultInPaperKey);
      ASSERT_NE(defaultPaperKey, nullptr);
      if (call) {
        ASSERT_GT(defaultPaperKey(nullptr, 0), 1u);
      }
      FreeLibrary(library);
    };
    ExpectNoGrowth(cycle);
  }
}

// The library's own entry point reads no file: the device data is read by
// the first call into an export. Held shut while the library loads, the data
// file still gives the first call its values once it opens again; a load
// that read it at once would have found it shut and kept the compiled ones.
TEST(FirstEntry, ReadsTheDeviceDataAtTheFirstCallIntoAnExportNotAtTheLoad) {
  AttachFolder folder(L"attach_first_entry", kInstalled);
  ASSERT_TRUE(folder.ok());
  HANDLE shut = CreateFileW(folder.Path(L"ZEPLOR_D.XQF").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(shut, INVALID_HANDLE_VALUE);
  HMODULE library = LoadLibraryW(folder.Path(L"ZEPLOR_U.DLL").c_str());
  CloseHandle(shut);
  ASSERT_NE(library, nullptr);
  auto companyName = ZEPLOR_BIND_DPROC(library, GetCompanyName);
  auto defaultPaperKey = ZEPLOR_BIND_DPROC(library, Prc_GetDefaultInPaperKey);
  ASSERT_NE(companyName, nullptr);
  ASSERT_NE(defaultPaperKey, nullptr);
  WCHAR name[64] = {};
  companyName(name, ARRAYSIZE(name));
  EXPECT_STREQ(name, L"ZEPLORTEST");
  EXPECT_GT(defaultPaperKey(nullptr, 0), 1u);
  // Every call after the first sees the same reading.
  companyName(name, ARRAYSIZE(name));
  EXPECT_STREQ(name, L"ZEPLORTEST");
  FreeLibrary(library);
}

TEST(BareFolder, AttachesWithNothingBesideItAndKeepsTheCompiledValues) {
  AttachFolder folder(L"attach_bare", {{L"ZEPLOR_U.DLL", L"ZEPLOR_U.DLL"}});
  ASSERT_TRUE(folder.ok());
  CoreAttach core(folder.Path(L"ZEPLOR_U.DLL"));
  ASSERT_NE(core.image(), nullptr);
  const UIATTACHVIEW* view = core.view();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->devDesc, nullptr);
  EXPECT_EQ(view->imageModule, nullptr);
  EXPECT_EQ(view->dialogModule, nullptr);
  EXPECT_EQ(view->ddprocModule, nullptr);
  EXPECT_EQ(CountBoundDDProcFuncs(view->ddproc), 0u);
  const wchar_t* compiled[6] = {L"1.2.6", L"6", L"6", L"6", L"6", L"5"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_STREQ(view->versionTexts[i], compiled[i]) << i;
  }
  EXPECT_STREQ(view->presetDefaultName, L"Default");
  EXPECT_STREQ(view->presetUntitledName, L"Untitled");
  EXPECT_EQ(view->webShop, 1);
  EXPECT_EQ(MessageText(view, MsgBlock::Message, 7), L"");
  const int32_t tabPaper[9] = {-9, 9, 2100, 2970, 1860, 5, 34, 34, 10};
  EXPECT_TRUE(std::equal(std::begin(tabPaper), std::end(tabPaper), view->tabPaper));
  EXPECT_EQ(view->finishingLimits->divideFinish.max, 9999);
  EXPECT_EQ(view->shiftLimits->bindShiftFront.max, 50);
  EXPECT_STREQ(view->defaultWatermarks[5].szWmkTitle, L"FINAL");
  EXPECT_EQ(view->defaultWatermarks[5].crColor, 0x0000FF);
  EXPECT_STREQ(view->overlayTexts->noWatermark, L"<None>");
  EXPECT_STREQ(view->copyProtectStrings[15].option.head.keyword, "CPE_MachineSetting8");
  EXPECT_EQ(view->deviceMessageCaption, nullptr);
  auto text = SettingsErrorText();
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text(0), "");  // never null, empty without texts
  EXPECT_TRUE(core.Detach());
}

// The library's manifest asks for version 6 of the common controls for what
// its own code creates. It lies under the id the loader leaves alone, so a
// load makes no activation context; the library's own contexts still find it.
TEST_F(InstalledLibrary, KeepsItsManifestForItsOwnContextsNotForTheLoader) {
  EXPECT_EQ(FindResourceW(core_->image(), MAKEINTRESOURCEW(2), RT_MANIFEST), nullptr);
  EXPECT_NE(FindResourceW(core_->image(), MAKEINTRESOURCEW(3), RT_MANIFEST), nullptr);
  LibraryActivation activation;
  ASSERT_TRUE(activation.active());
  // The active context redirects the common controls library.
  ACTCTX_SECTION_KEYED_DATA found{};
  found.cbSize = sizeof found;
  EXPECT_TRUE(FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, L"comctl32.dll", &found));
}

TEST(RenamedLibrary, FindsTheDeviceLibraryBesideItWhateverItsOwnName) {
  AttachFolder folder(L"attach_renamed", {{L"ZEPLOR_U.DLL", L"ZEPLOR_UI_RENAMED.DLL"},
                                          {L"zeplor_d_stub\\partial\\ZEPLOR_D.DLL", L"ZEPLOR_D.DLL"}});
  ASSERT_TRUE(folder.ok());
  CoreAttach core(folder.Path(L"ZEPLOR_UI_RENAMED.DLL"));
  ASSERT_NE(core.image(), nullptr);
  const UIATTACHVIEW* view = core.view();
  ASSERT_NE(view->ddprocModule, nullptr);
  // The partial stand-in lacks five names: only those entries stay null.
  EXPECT_EQ(CountBoundDDProcFuncs(view->ddproc), kDDProcEntryCount - 5);
  EXPECT_EQ(view->ddproc->DDProc_DlgProc, nullptr);
  EXPECT_NE(view->ddproc->DDProc_IsEnableBdcLib, nullptr);
}

}  // namespace

namespace {

// The device data load is one ordered table: each row names its area and a
// load step, and no area has two rows.
TEST(DeviceDataSteps, EachAreaHasOneRowWithALoadStep) {
  ASSERT_GT(kDeviceDataStepCount, 0u);
  std::set<std::string> areas;
  for (size_t i = 0; i < kDeviceDataStepCount; ++i) {
    const DEVICEDATASTEP& step = kDeviceDataSteps[i];
    ASSERT_NE(step.area, nullptr) << i;
    EXPECT_NE(step.load, nullptr) << step.area;
    EXPECT_TRUE(areas.insert(step.area).second) << "twice: " << step.area;
  }
  // The version section is read before anything else.
  EXPECT_EQ(std::string(kDeviceDataSteps[0].area).rfind("model/attach", 0), 0u);
}

}  // namespace
