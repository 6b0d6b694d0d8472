// A job whose PJL is written by the writers compiled into this test: its
// settings, the model's device description, template tables the test sets,
// the stand-in printer, and a host helper that records every write.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cps/umode/data/macro_tables.h"
#include "cps/umode/data/render_device.h"
#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/host/oem_interfaces.h"
#include "common/oemdev/oemdev.h"
#include "common/render_pdev/render_pdev.h"
#include "cps/umode/job/render_job.h"
#include "../support/recording_driver_ps.h"

// Template tables and colour presets in the form the plug-in keeps them:
// entries of named rows, each ending with an empty one.
using LineList = std::vector<std::pair<std::string, std::string>>;  // name, text
using EntryList = std::vector<std::pair<std::string, LineList>>;

template <class Entry, class Row, auto RowName, auto RowText, auto EntryRows>
class NamedTable {
 public:
  void Set(const EntryList& entries) {
    rows_.clear();
    entries_.clear();
    for (const auto& [name, rows] : entries) {
      auto list = std::make_unique<Row[]>(rows.size() + 1);
      for (size_t i = 0; i < rows.size(); ++i) {
        CopyName(list[i].*RowName, rows[i].first);
        CopyName(list[i].*RowText, rows[i].second);
      }
      Entry entry{};
      CopyName(entry.name, name);
      entry.*EntryRows = list.get();
      entries_.push_back(entry);
      rows_.push_back(std::move(list));
    }
    entries_.push_back(Entry{});
  }
  const Entry* table() const { return entries_.empty() ? nullptr : entries_.data(); }

 private:
  template <size_t N>
  static void CopyName(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
  }
  std::vector<std::unique_ptr<Row[]>> rows_;
  std::vector<Entry> entries_;
};

using MacroTables = NamedTable<MACRO_ENTRY, MACRO_LINE, &MACRO_LINE::name, &MACRO_LINE::text, &MACRO_ENTRY::lines>;
using ColorTable = NamedTable<COLORSETTINGENTRY, COLORSETTINGROW, &COLORSETTINGROW::key, &COLORSETTINGROW::value,
                              &COLORSETTINGENTRY::rows>;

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
  // The job with the fixture's settings and record, made afresh.
  render::RenderJob Job();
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
