/*
 * Stands in for the functions the watermark writers call, so each such call shows up in the
 * recorded log as a bracketed marker line. The two yes-or-no queries answer from one shared
 * record, which a test changes through Answers() before it runs a writer. SetUp fills the
 * settings, the device record and the DEVMODE and ties them together in one DEVOBJ, from which
 * Job() makes the job for the writers.
 */
#include "watermark_fixture.h"

#include <cstring>
#include <cwchar>

#include "cps/umode/data/render_device.h"
#include "common/devdesc/devdesc.h"
#include "cps/umode/features/feature_setup.h"
#include "cps/umode/spool/spool_text.h"
#include "common/oemdev/oemdev_builtin.h"
#include "cps/umode/overlay/overlay_writers.h"
#include "cps/umode/pdev/hooks.h"
#include "cps/umode/placement/page_placement.h"
#include "cps/umode/queries/feature_flags.h"
#include "cps/umode/separator/separator_pages.h"
#include "cps/umode/watermark/outline_cache.h"
#include "common/xqf/xqf_reader.h"

Neighbours& Answers() {
  static Neighbours answers;
  return answers;
}

// ---- The plug-in's neighbours, as this test answers them ----

namespace {

// The model's description, built once from its data file; null when the
// file cannot be read.
const DEVDESC* WatermarkModelDesc() {
  // The lambda runs on the first call only, and a null result is kept as well, so a failed read is
  // not tried again.
  static const DEVDESC* desc = [] {
    XQFHANDLE* h = XqfOpen(L"ZEPLOR_D.XQF");
    const DEVDESC* d = BuildDevDesc(h, DevDescLibrary::Other);
    XqfClose(h);
    return d;
  }();
  return desc;
}

}  // namespace

// A reference cannot carry the null of a failed read, so SetUp asserts the description before a
// test body can get here.
const DEVDESC& RenderDevDesc() { return *WatermarkModelDesc(); }

BOOL IsSeparatorPageEnabled(const render::RenderJob&) { return Answers().separator_enabled ? TRUE : FALSE; }
bool IsSoftOverlayInFront(const render::RenderJob&) { return Answers().soft_overlay_in_front; }

void WriteSetupFeatureCommands(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  SpoolText(job, driver, "[setup commands]\n");
}
void WriteInputTrayCommand(int tray, const render::RenderJob& job, IPrintOemDriverPS* driver) {
  // The tray never chosen has no tray row.
  if (tray != 0x7fff) SpoolFormat(job, driver, "[tray %d]\n", tray);
}
void WriteSeparatorStartPage(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  SpoolText(job, driver, "[start separator]\n");
}
void WriteBindingReductionScale(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  SpoolText(job, driver, "[reduction scale]\n");
}

// ---- Fixture ----

void WatermarkTest::SetUp() {
  ASSERT_NE(WatermarkModelDesc(), nullptr);
  // The answers are static and outlive a test; without this reset a flag set by one test would
  // reach the next.
  Answers() = Neighbours{};
  InitBuiltinOEMDev(oem_.get());
  oem_->nResoH = oem_->nResoV = 1200;
  oem_->nOrientation = 1;
  oem_->nPaperSize = DMPAPER_A4;
  oem_->bScaleAuto = 1;
  oem_->nScale = 100;
  oem_->nColorMode = 0;
  oem_->bWmk = 1;
  // Clears the whole watermark record, so it has to come before the text, style and size are set.
  oem_->WmkInfo = WMKINFO{};
  SetText(L"Draft");
  oem_->WmkInfo.nStyle = 1;
  oem_->WmkInfo.wSize = 72;
  *pdev_ = RENDER_PDEV{};
  pdev_->cxPhys = 4960;
  pdev_->cyPhys = 7016;
  pdev_->xPhysOffset = 80;
  pdev_->yPhysOffset = 208;
  devmode_.dmSize = sizeof devmode_;
  devmode_.dmPaperSize = DMPAPER_A4;
  // In tenths of a millimetre, as DEVMODE counts: 297 mm for A4.
  devmode_.dmPaperLength = 2970;
  devobj_ = DEVOBJ{};
  devobj_.dwSize = sizeof devobj_;
  // Plain pointers into the fixture's own members, so a setting changed in a test is seen through
  // the same DEVOBJ.
  devobj_.pdevOEM = pdev_.get();
  devobj_.pOEMDM = oem_.get();
  devobj_.pPublicDM = &devmode_;
  screen_ = GetDC(nullptr);
  ASSERT_NE(screen_, nullptr);
}

void WatermarkTest::TearDown() {
  ForgetJobWatermarkProcedure(pdev_.get());  // as the record's end does
  // TearDown also runs after a failed assertion in SetUp, when there may be no screen DC yet.
  if (screen_ != nullptr) ReleaseDC(nullptr, screen_);
}

std::string WatermarkTest::Text() const { return log_.All(); }

void WatermarkTest::SetText(const wchar_t* text, const wchar_t* face) {
  // The copies below stop one character short of each field and never touch the last one, so this
  // clearing is what ends a text that fills its field.
  std::memset(oem_->WmkInfo.szWmkStr, 0, sizeof oem_->WmkInfo.szWmkStr);
  std::memset(oem_->WmkInfo.szFontName, 0, sizeof oem_->WmkInfo.szFontName);
  wcsncpy(oem_->WmkInfo.szWmkStr, text, std::size(oem_->WmkInfo.szWmkStr) - 1);
  wcsncpy(oem_->WmkInfo.szFontName, face, std::size(oem_->WmkInfo.szFontName) - 1);
}

size_t CountWrites(const std::vector<std::string>& writes, std::string_view line) {
  size_t n = 0;
  for (const std::string& w : writes) n += w == line ? 1 : 0;
  return n;
}

std::vector<std::string> WritesStarting(const std::vector<std::string>& writes, std::string_view head) {
  std::vector<std::string> found;
  for (const std::string& w : writes)
    if (w.compare(0, head.size(), head) == 0) found.push_back(w);
  return found;
}
