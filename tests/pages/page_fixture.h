// A document session over the model's own data, a recording view holding
// the controls of one page's template, and the sheet's services scripted:
// the rules answer from a queue (199 when it runs out), sub-dialogs run a
// test's function, and every call is recorded.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/host/oem_records.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/pages/protocol/page_services.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"
#include "support/model_fixture.h"

class ScriptedServices final : public PageServices {
 public:
  std::deque<int> answers;  // of RunConstraints
  std::vector<int> ruleCalls;
  std::vector<int> optionValues;  // of each pass: the device option's row value, -1 for none
  int hintCalls = 0;
  int presetResets = 0;
  int conditionalPresetResets = 0;  // those asked only when the preset restores paper
  bool enterDown = false;
  bool lastPassHolds = false;  // what LastPassHolds answers
  std::vector<int> dialogsRun;
  // What a sub-dialog does; IDCANCEL when a template has none.
  std::map<int, std::function<INT_PTR()>> dialogs;
  std::vector<std::wstring> hostItems;
  // Called inside each pass with its control: what the pass would see.
  std::function<void(int)> duringPass;

  int RunConstraints(int controlId) override { return RunDeviceOptionConstraints(controlId, -1); }
  int RunDeviceOptionConstraints(int controlId, int optionValue) override {
    if (duringPass) duringPass(controlId);
    ruleCalls.push_back(controlId);
    optionValues.push_back(optionValue);
    if (answers.empty()) return 199;
    const int a = answers.front();
    answers.pop_front();
    return a;
  }
  bool LastPassHolds() override { return lastPassHolds; }
  void ShowHints() override { ++hintCalls; }
  void ResetPresetSelection(PresetReset when) override {
    ++(when == PresetReset::Always ? presetResets : conditionalPresetResets);
  }
  INT_PTR RunSubDialog(int templateId) override {
    dialogsRun.push_back(templateId);
    auto it = dialogs.find(templateId);
    return it != dialogs.end() ? it->second() : IDCANCEL;
  }
  bool EnterKeyDown() override { return enterDown; }
  void SetSpinRange(int, int, int) override {}
  void SetHostItemByName(BYTE dmPubId, const WCHAR* name) override {
    hostItems.push_back(std::to_wstring(dmPubId) + L":" +
                        (IS_INTRESOURCE(name) ? std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : name));
  }
  void SetHostItemSel(BYTE dmPubId, LONG selection) override {
    hostItems.push_back(std::to_wstring(dmPubId) + L"=" + std::to_wstring(selection));
  }
  void SetHostItemByResource(ULONG_PTR nameId, LONG selection) override {
    hostItems.push_back(L"#" + std::to_wstring(nameId) + L"=" + std::to_wstring(selection));
  }
  void SetHostCollate(bool on) override { hostItems.push_back(on ? L"collate" : L"nocollate"); }
  void SetHostFormToLast() override { hostItems.push_back(L"form:last"); }
};

// The row values of the items of list `id`, in their order.
std::vector<LPARAM> ListValues(const RecordingDlgView& view, int id);

class PageFixture {
 public:
  // Over the model's data file, or the one named (a variant of the model).
  explicit PageFixture(std::initializer_list<int> controls, const wchar_t* dataFile = L"ZEPLOR_D.XQF");
  ~PageFixture();
  PageFixture(const PageFixture&) = delete;
  PageFixture& operator=(const PageFixture&) = delete;

  OEMDEV& oem() { return *oem_; }
  SESSIONWORK& work() { return session_->work; }
  DEVOPTION& devOption() { return session_->devOption; }
  // SheetChanged lines recorded since the last ClearCalls.
  int SheetChanges() const;
  // Selects the item with this value as a user would, without notifying.
  void Choose(int id, LPARAM value);
  void RevokePermission() { host_.dwFlags |= kSheetNoPermission; }
  // The session as the library's empty session answers (no sheet behind it).
  void MakeEmptySession() { session_->head.valid = 0; }
  // The printer the sheet stands for (none unless a test gives one).
  void SetPrinter(HANDLE printer) { host_.hPrinter = printer; }
  // The host's EMF spooling item, as the person set it in the host's own
  // advanced settings (without it the sheet spools EMF).
  void SetHostEmfSpooling(bool on);

  ModelFixture model;
  RecordingDlgView view;
  ScriptedServices services;
  DEVMODEW dm{};
  PAGECONTEXT page{};
  std::unique_ptr<PAGEENV> env;

 private:
  std::unique_ptr<DOCSESSION> session_;
  std::unique_ptr<OEMDEV> oem_;
  OEMUIPSPARAM host_{};
  OEMCUIPPARAM cuip_{};
  OPTITEM emfItem_{};
};
