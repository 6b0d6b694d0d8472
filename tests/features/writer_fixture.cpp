#include "writer_fixture.h"

#include <fstream>
#include <sstream>

#include "cps/umode/attach/module.h"
#include "cps/umode/data/macro_file.h"
#include "cps/umode/data/render_device.h"
#include "common/oemdev/oemdev_builtin.h"

// The description the plug-in's load built; the tests change a switch or a
// limit of it for a case and put it back.
DEVDESC* TestDevDesc() { return RenderModel().desc; }

void WriterTest::SetUpTestSuite() {
  if (RenderModel().desc != nullptr) return;
  // The plug-in's code runs in this program and its data files lie beside
  // it, as beside the plug-in: the plug-in's own attach reads them.
  AttachRenderPlugin(GetModuleHandleW(nullptr));
  ASSERT_NE(RenderModel().desc, nullptr);
}

void WriterTest::SetUp() {
  ASSERT_NE(BeginPageTable(), nullptr);
  InitBuiltinOEMDev(oem_.get());
  devmode_.dmSize = sizeof(DEVMODEW);
  devmode_.dmCopies = 1;
  devmode_.dmCollate = DMCOLLATE_TRUE;
  devmode_.dmOrientation = DMORIENT_PORTRAIT;
  devmode_.dmPaperSize = DMPAPER_A4;
  WCHAR folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  path_ =
      std::wstring(folder) + L"features_" + std::wstring(info->name(), info->name() + strlen(info->name())) + L".ps";
  spool_ = SpoolJob::Create(path_);
  ASSERT_TRUE(spool_);
  device_.job = spool_.get();
  device_.devobj.pPublicDM = &devmode_;
  device_.devobj.pOEMDM = oem_.get();
  device_.devobj.pdevOEM = &pdev_;
  pdev_.hFormFile = INVALID_HANDLE_VALUE;
  driver_ = new HostDriverPS();
}

void WriterTest::TearDown() {
  if (driver_ != nullptr) driver_->Release();
  driver_ = nullptr;
  spool_.reset();
  DeleteFileW(path_.c_str());
}

std::string WriterTest::Output() {
  std::ifstream in(path_.c_str(), std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

void WriterTest::Write(const std::string& text) {
  DWORD written = 0;
  driver_->DrvWriteSpoolBuf(devobj(), const_cast<char*>(text.data()), static_cast<DWORD>(text.size()), &written);
}

void WriterTest::Keep(const char* name) {
  CreateDirectoryW(L"features_jobs", nullptr);
  std::ofstream out(std::string("features_jobs/") + name, std::ios::binary);
  out << Output();
}

size_t CountOf(const std::string& text, const std::string& needle) {
  size_t n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++n;
  return n;
}
