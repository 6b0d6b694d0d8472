// A job whose PJL is written by the writers compiled into this test: its
// settings, the model's device description, template tables the test sets,
// the stand-in printer, and a host helper that records every write.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/macro_tables.h"
#include "data/render_device.h"
#include "devdesc/devdesc.h"
#include "devoption/devoption.h"
#include "host/oem_interfaces.h"
#include "oemdev/oemdev.h"
#include "render_pdev/render_pdev.h"

// Every DrvWriteSpoolBuf call, in order.
class RecordingDriver final : public IPrintOemDriverPS {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE DrvGetDriverSetting(PVOID, PCSTR, PVOID, DWORD, PDWORD, PDWORD) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE DrvWriteSpoolBuf(PDEVOBJ, PVOID buffer, DWORD size, DWORD* written) override {
    writes.emplace_back(static_cast<const char*>(buffer), size);
    if (written != nullptr) *written = size;
    return S_OK;
  }
  std::string All() const {
    std::string all;
    for (const std::string& w : writes) all += w;
    return all;
  }
  std::vector<std::string> writes;
};

// Template tables in the form the plug-in keeps them.
using LineList = std::vector<std::pair<std::string, std::string>>;  // name, template text
using EntryList = std::vector<std::pair<std::string, LineList>>;

class MacroTables {
 public:
  void Set(const EntryList& entries);
  const MACRO_ENTRY* table() const { return entries_.empty() ? nullptr : entries_.data(); }

 private:
  std::vector<std::unique_ptr<MACRO_LINE[]>> lines_;
  std::vector<MACRO_ENTRY> entries_;
};

class ColorTable {
 public:
  void Set(const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>& entries);
  const COLORSETTINGENTRY* table() const { return entries_.empty() ? nullptr : entries_.data(); }

 private:
  std::vector<std::unique_ptr<COLORSETTINGROW[]>> rows_;
  std::vector<COLORSETTINGENTRY> entries_;
};

// What the data accessors of the plug-in answer inside this test.
struct FixtureData {
  MacroTables start, end;
  ColorTable color;
  PluginModel model;        // the model's description (switches changeable per test) and device options
  DEVDESC* desc = nullptr;  // model.desc
};
FixtureData& Fixture();

// A PJL secret in its hexadecimal form deciphered the way the device does,
// with the key the model's device options choose.
std::string DecipherPjlSecret(const std::string& hex);

// The stand-in printer, opened with the right to change its data; null when
// it cannot be had.
HANDLE StandinPrinter();

class PjlTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The settings back to the built-in defaults.
  void InitBuiltinOEMDevForTest();
  // The job's DEVOBJ with the fixture's settings and record.
  PDEVOBJ Job();
  // The whole output of the start of job, of the end of job, or of one line.
  std::string Header();
  std::string Trailer();
  std::string Expand(const std::string& text, int* result = nullptr);
  // The lines the header wrote, each one DrvWriteSpoolBuf call.
  std::vector<std::string> HeaderWrites();
  // A header made of one entry whose lines name themselves ("<line>\n").
  std::vector<std::string> EntryLines(const std::string& entry, const std::vector<std::string>& lines);

  void SetSwitch(DevSwitch s, int32_t value);
  // Chooses a device option in the printer's "DevOption" (the model's
  // defaults until the first choice); ResetDeviceOptions removes it.

 public:
  static void SetDeviceOption(const char* option, const char* choice);
  static void ResetDeviceOptions();

 protected:
  // Sets the printer data value `name` (REG_SZ), empty for null.
  static void SetPrinterText(const wchar_t* name, const wchar_t* value);

  std::unique_ptr<OEMDEV> oem_ = std::make_unique<OEMDEV>();
  std::unique_ptr<RENDER_PDEV> pdev_ = std::make_unique<RENDER_PDEV>();
  DEVOBJ devobj_{};
  RecordingDriver driver_;

 private:
  std::vector<std::pair<DevSwitch, int32_t>> saved_switches_;
};
