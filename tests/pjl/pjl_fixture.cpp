/*
 * Supplies what the PJL writers need inside the tests: a model description and option list read
 * once from an XQF file, tables the tests fill, and a printer handle kept open. The accessors
 * defined here hand the writers those shared tables, so a test steers the output through a table,
 * a setting or a switch. Header, Trailer and Expand each clear the recording driver, run a writer
 * and return what it recorded. Model and printer outlive a single test, so SetUp empties the
 * tables and device options, and TearDown puts changed switches back.
 */
#include "pjl_fixture.h"

#include <winspool.h>

#include <cstring>

#include "common/cipher/encrypt_setting.h"
#include "common/cipher/key_material_load.h"
#include "cps/umode/data/render_device.h"
#include "common/devoption/devoption_build.h"
#include "common/devoption/devoption_list.h"
#include "cps/umode/macro/macro_line.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/cipher/setting_cipher.h"
#include "cps/umode/pjlcrypt/model_family.h"
#include "cps/umode/pjl/pjl_job.h"
#include "render_print.h"
#include "common/xqf/xqf_reader.h"

// Built on the first call and never freed, so pointers into it hold until the process ends. desc
// and model.desc are one object, so a switch changed through desc also shows in RenderModel().
FixtureData& Fixture() {
  static FixtureData* data = [] {
    auto* d = new FixtureData;
    XQFHANDLE* h = XqfOpen(L"ZEPLOR_D.XQF");
    d->desc = d->model.desc = BuildDevDesc(h, DevDescLibrary::Other);
    int count = 0;
    // The intervening server offered, so the header's rules for it can be shown.
    d->model.optionList = BuildDevOptionList(h, true, &d->model.defaultDevOption, &count);
    // Both loads take the open handle, so they must stay ahead of XqfClose.
    LoadEncryptionSetting(h);
    LoadCipherKeyMaterial(h);
    XqfClose(h);
    return d;
  }();
  return *data;
}

// The plug-in's data accessors answer the fixture's tables.
const MACRO_ENTRY* BeginPageTable() { return nullptr; }
const MACRO_SHORT_ENTRY* NamedMacroTable() { return nullptr; }
const MACRO_ENTRY* PjlStartCommandTable() { return Fixture().start.table(); }
const MACRO_ENTRY* PjlEndCommandTable() { return Fixture().end.table(); }
// The key choice of the model's macro file.
int PjlKeyId() { return 1; }
int PjlModelId() { return 35; }
const DEVDESC& RenderDevDesc() { return Fixture().desc != nullptr ? *Fixture().desc : EmptyDevDesc(); }
const PluginModel& RenderModel() { return Fixture().model; }
const COLORSETTINGENTRY* ColorSettingCommandTable() { return Fixture().color.table(); }

// The first handle serves to get the printer added and is closed again; the second asks for full
// access because the tests write printer data through it. The result, null included, is kept for
// later calls.
HANDLE StandinPrinter() {
  static HANDLE printer = [] {
    std::wstring error;
    HANDLE use = OpenStandinPrinter(&error);  // adds the printer on first use
    if (use != nullptr) ClosePrinter(use);
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE h = nullptr;
    OpenPrinterW(const_cast<WCHAR*>(L"ZEPLOR stand-in"), &h, &all);
    return h;
  }();
  return printer;
}

void PjlTest::SetUp() {
  ASSERT_NE(Fixture().desc, nullptr);
  ASSERT_NE(StandinPrinter(), nullptr);
  InitBuiltinOEMDev(oem_.get());
  *pdev_ = RENDER_PDEV{};
  std::memcpy(pdev_->szDocName, L"Quarterly report", sizeof(L"Quarterly report"));
  std::strcpy(pdev_->DriverJobId, "0A1B2C3D4E5F0C0E0F101112");
  devobj_ = DEVOBJ{};
  devobj_.dwSize = sizeof devobj_;
  devobj_.pdevOEM = pdev_.get();
  devobj_.hPrinter = StandinPrinter();
  devobj_.pOEMDM = oem_.get();
  Fixture().start.Set({});
  Fixture().end.Set({});
  Fixture().color.Set({});
  ResetDeviceOptions();
}

void PjlTest::TearDown() {
  // Undone newest first, so a switch set twice ends with its original value: after setting 1 and
  // then 0, the list holds the original and 1, and going backwards writes 1, then the original.
  for (auto it = saved_switches_.rbegin(); it != saved_switches_.rend(); ++it)
    Fixture().desc->Switch[static_cast<size_t>(it->first)] = it->second;
}

render::RenderJob PjlTest::Job() { return render::RenderJob(&devobj_); }

void PjlTest::InitBuiltinOEMDevForTest() { InitBuiltinOEMDev(oem_.get()); }

std::string PjlTest::Header() {
  driver_.writes.clear();
  WritePJLJobStart(Job(), &driver_);
  return driver_.All();
}

std::vector<std::string> PjlTest::HeaderWrites() {
  Header();
  return driver_.writes;
}

std::string PjlTest::Trailer() {
  driver_.writes.clear();
  WritePJLJobEnd(Job(), &driver_);
  return driver_.All();
}

std::string PjlTest::Expand(const std::string& text, int* result) {
  driver_.writes.clear();
  const int r = ExpandMacroLine(Job(), &driver_, text.c_str());
  if (result != nullptr) *result = r;
  EXPECT_LE(driver_.writes.size(), 1u) << "a line is one write";
  return driver_.All();
}

// Each line's text is its name plus a backslash and an n, which the expansion turns into a line
// feed; that is stripped here, so "CollateON" comes back as "CollateON". The call replaces the
// whole start table.
std::vector<std::string> PjlTest::EntryLines(const std::string& entry, const std::vector<std::string>& lines) {
  LineList list;
  for (const std::string& line : lines) list.emplace_back(line, line + "\\n");
  Fixture().start.Set({{entry, list}});
  std::vector<std::string> written;
  for (std::string& w : HeaderWrites()) {
    if (!w.empty() && w.back() == '\n') w.pop_back();
    written.push_back(w);
  }
  return written;
}

void PjlTest::SetSwitch(DevSwitch s, int32_t value) {
  saved_switches_.emplace_back(s, Fixture().desc->sw(s));
  Fixture().desc->Switch[static_cast<size_t>(s)] = value;
}

void PjlTest::SetPrinterText(const wchar_t* name, const wchar_t* value) {
  if (value == nullptr) value = L"";  // the spooler here cannot delete printer data
  SetPrinterDataW(StandinPrinter(), const_cast<WCHAR*>(name), REG_SZ,
                  reinterpret_cast<BYTE*>(const_cast<wchar_t*>(value)),
                  static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t)));
}

// Starts from the stored record when its size fits, so successive choices add up within a test.
// Option[row] holds the choice's index, with rows numbered as in the model's option list.
void PjlTest::SetDeviceOption(const char* option, const char* choice) {
  DEVOPTION opt{};
  DWORD type = 0, size = 0;
  if (GetPrinterDataW(StandinPrinter(), const_cast<WCHAR*>(L"DevOption"), &type, reinterpret_cast<BYTE*>(&opt),
                      sizeof opt, &size) != ERROR_SUCCESS ||
      size != sizeof opt)
    opt = Fixture().model.defaultDevOption;
  const DEVOPTITEM* list = Fixture().model.optionList;
  const int row = FindDevOption(list, option);
  ASSERT_GE(row, 0) << option;
  const int index = FindDevOptChoice(list[row].pChoices, choice);
  ASSERT_GE(index, 0) << choice;
  opt.Option[row] = index;
  ASSERT_EQ(SetPrinterDataW(StandinPrinter(), const_cast<WCHAR*>(L"DevOption"), REG_BINARY,
                            reinterpret_cast<BYTE*>(&opt), sizeof opt),
            static_cast<DWORD>(ERROR_SUCCESS));
}

void PjlTest::ResetDeviceOptions() {
  // A record of another size counts as absent.
  BYTE none = 0;
  SetPrinterDataW(StandinPrinter(), const_cast<WCHAR*>(L"DevOption"), REG_BINARY, &none, 1);
}

// Two digits make one byte, and the buffer is deciphered in place. The key comes from the model's
// default options, not the printer's stored "DevOption". A result of zero or less gives an empty
// string.
std::string DecipherPjlSecret(const std::string& hex) {
  char buffer[512] = {};
  size_t n = 0;
  for (size_t i = 0; i + 1 < hex.size() && n < sizeof buffer; i += 2)
    buffer[n++] = static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  int32_t keyId = 0, modelId = 0;
  GetModelKeyIdA(&Fixture().model.defaultDevOption, Fixture().model.optionList, &keyId, &modelId);
  const int32_t plain = AesDecryptSetting(buffer, static_cast<uint32_t>(n), sizeof buffer, nullptr, keyId, modelId);
  return plain > 0 ? std::string(buffer, static_cast<size_t>(plain)) : std::string();
}
