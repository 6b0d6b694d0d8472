// The model's engine as the library builds it at attach (description,
// device options, feature table, message texts), over rules from the
// model's ZEPLOR_C.XQF or an image a test writes, bound to one session's
// records and run against a recording page.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/devoption/devoption.h"
#include "common/oemdev/oemdev.h"
#include "common/session/ui_session.h"
#include "dproc/uni/constraints/constraint_pass.h"
#include "dproc/uni/constraints/feature_binding.h"
#include "dproc/uni/constraints/rule_eval.h"
#include "recording_platform.h"
#include "support/model_fixture.h"

std::vector<uint8_t> ReadWholeFile(const wchar_t* path);

class EngineFixture {
 public:
  EngineFixture();
  ~EngineFixture();
  EngineFixture(const EngineFixture&) = delete;
  EngineFixture& operator=(const EngineFixture&) = delete;

  // Rules of the model's ZEPLOR_C.XQF, or of an image.
  void LoadModelRules();
  void LoadRules(const std::vector<uint8_t>& image);

  // Chooses `choice` for the device option `option` of this session.
  void SetDevOption(const char* option, const char* choice);
  // Binds the table to the session and runs a pass.
  int Pass(int32_t changedControl, int devOptionIndex = -1);
  void Bind(int devOptionIndex = -1);
  // The row of a keyword (and second name), -1 when none.
  int Row(const char* keyword, const char* second = nullptr);
  UIFEATURE& At(int row) { return engine.table.rows[static_cast<size_t>(row)]; }
  // The option of a row with this keyword.
  OPTIONITEM* Option(int row, const char* keyword);
  // Puts a combo on the page whose items are the row's options.
  void ShowCombo(int row);
  // The evaluation context of a pass on this page.
  EVALCONTEXT Context(int32_t changedControl = 0) const;

  ModelFixture model;
  std::vector<UIFEATUREDEF> defs;
  CSTENGINE engine;
  OEMDEV oem{};
  DEVOPTION opt{};
  SESSIONWORK work{};
  PASSINPUT in;
  RecordingPlatform page;

 private:
  void Build();
  std::vector<std::unique_ptr<MSGSTRBLOCK>> blocks_;
};
