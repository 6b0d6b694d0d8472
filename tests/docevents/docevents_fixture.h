// A printer of the model, the user-interface plug-in loaded from a folder of
// its own beside a stand-in ZEPLOR_U (with or without the later exports), the
// rendering plug-in, and a job printed from the application's side.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "app_print.h"
#include "common/devoption/devoption.h"
#include "host_devmode.h"
#include "plugin_host.h"
#include "plugin_module.h"

inline constexpr wchar_t kEventsPrinter[] = L"Zeplor Document Events Test";

class DocEventsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Puts the stand-in ZEPLOR_U with the prompts and form dialog (`with`) or
  // without them beside the plug-in.
  void UseStandIn(bool with);
  // The printer's device options: the model's defaults, then `edit`.
  template <class F>
  void SetDevOption(F edit) {
    DEVOPTION opt = DefaultDevOption();
    edit(&opt);
    WriteDevOption(opt);
  }
  void WriteDevOption(const DEVOPTION& opt);
  static DEVOPTION DefaultDevOption();
  // Changes to the job's settings, sealed with a fresh checksum.
  template <class F>
  void EditJob(F edit) {
    edit(dm_.oem());
    Seal();
  }
  void Seal();
  // Prints `pages` pages from the application's side; the spool file's text.
  std::string Print(int pages, AppPrintResult* result);

  // Per-user values of the printer's key (nullopt-like: empty when missing).
  std::string UserValue(const wchar_t* name);
  DWORD UserDword(const wchar_t* name, DWORD missing);
  void SetUserString(const wchar_t* name, const std::wstring& text);
  void SetUserDword(const wchar_t* name, DWORD value);
  void DeleteUserValue(const wchar_t* name);

  IPrintOemUI2* plugin() const { return ui_->plugin(); }

  static std::wstring folder_;  // the plug-in's folder
  std::unique_ptr<PluginModule> uiModule_;
  std::unique_ptr<UiPluginHost> ui_;
  std::unique_ptr<PluginModule> renderModule_;
  std::unique_ptr<RenderPluginHost> render_;
  HANDLE admin_ = nullptr;  // full access, for the test's own set-up
  HANDLE user_ = nullptr;   // the job owner's handle
  HostDevMode dm_;
  std::wstring spool_;
};

std::string ReadFileBytes(const std::wstring& path);
