/*
 * Sets up the constraint engine on a model's own data, with plain data in place of the dialog
 * page. The constructor reads the message texts and copies the model's default record and device
 * options. LoadRules then parses a database and builds the feature and work tables, which has to
 * happen before a row is looked up, bound or shown. Pass binds the rows to the current settings
 * and runs one constraint pass, so a test changes the record or device options first and calls
 * Pass afterwards.
 */
#include "engine_fixture.h"

#include <cstring>
#include <cwchar>
#include <fstream>
#include <iterator>

#include "common/devoption/devoption_list.h"
#include "common/xqf/xqf_reader.h"
#include <gtest/gtest.h>
#include "dproc/uni/model/features/section_readers.h"

// Gives an empty vector when the file cannot be opened or read, so a missing rule file shows up as
// a database without rules.
std::vector<uint8_t> ReadWholeFile(const wchar_t* path) {
  std::vector<uint8_t> bytes;
  HANDLE f = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return bytes;
  DWORD size = GetFileSize(f, nullptr);
  bytes.resize(size);
  DWORD got = 0;
  if (size > 0 && !ReadFile(f, bytes.data(), size, &got, nullptr)) got = 0;
  bytes.resize(got);
  CloseHandle(f);
  return bytes;
}

EngineFixture::EngineFixture() {
  defs.assign(g_FeatureDefs, g_FeatureDefs + kFeatureDefCount + 1);
  XQFHANDLE* file = XqfOpen(L"ZEPLOR_D.XQF");
  for (size_t i = 0; i < static_cast<size_t>(MsgBlock::Count); ++i) {
    // The blocks are allocated one by one: page.blocks keeps plain pointers to them, which stay
    // good while the vector grows.
    blocks_.push_back(std::make_unique<MSGSTRBLOCK>());
    ReadMsgStrSection(file, kMsgBlockSections[i], blocks_.back().get());
    page.blocks[i] = blocks_.back().get();
  }
  XqfClose(file);
  oem = model.builtin();
  opt = *model.model().defaultOption;
  SetLibraryDevOptionList(const_cast<DEVOPTITEM*>(model.model().options));
  in.work = &work;
  in.showMessages = true;
  page.pageId = 100;
}

// The option list is set for the whole library, so it is taken back before the model goes away.
EngineFixture::~EngineFixture() { SetLibraryDevOptionList(nullptr); }

void EngineFixture::Build() {
  engine.defs = defs.data();
  engine.desc = model.desc();
  engine.deviceOptions = model.model().options;
  engine.builtinDefault = &model.builtin();
  BuildFeatureTable(defs.data(), engine.deviceOptions, engine.Desc(), nullptr, &engine.table);
  SelectBindingEdgeRow(defs.data(), &engine.table, engine.Desc(), &oem);
  BuildConstraintWorkTable(&engine);
}

void EngineFixture::LoadModelRules() { LoadRules(ReadWholeFile(L"ZEPLOR_C.XQF")); }

void EngineFixture::LoadRules(const std::vector<uint8_t>& image) {
  ParseConstraintDb(image.data(), image.size(), &engine.db);
  Build();
}

void EngineFixture::SetDevOption(const char* option, const char* choice) {
  const DEVOPTITEM* list = model.model().options;
  int row = FindDevOption(list, option);
  ASSERT_GE(row, 0) << option;
  int index = FindDevOptChoice(list[row].pChoices, choice);
  ASSERT_GE(index, 0) << choice;
  opt.Option[row] = list[row].pChoices[index].head.value;
}

void EngineFixture::Bind(int devOptionIndex) {
  BINDINPUT b{};
  b.defs = defs.data();
  b.desc = engine.desc;
  b.deviceOptions = engine.deviceOptions;
  // From index 0 on the pass is for the device options and no record is bound; Pass leaves it out
  // of its input by the same test.
  b.oem = devOptionIndex >= 0 ? nullptr : &oem;
  b.devOption = &opt;
  BindFeatureValues(&engine.table, b);
}

int EngineFixture::Pass(int32_t changedControl, int devOptionIndex) {
  Bind(devOptionIndex);
  in.oem = devOptionIndex >= 0 ? nullptr : &oem;
  in.devOption = &opt;
  in.changedControl = changedControl;
  in.devOptionIndex = devOptionIndex;
  return RunConstraintPass(engine, page, in);
}

int EngineFixture::Row(const char* keyword, const char* second) {
  WCHAR k[32] = {}, s[32] = {};
  // Stops at 31 characters so the last of the 32 stays the terminator; the cast keeps bytes above
  // 127 from turning negative.
  for (size_t i = 0; i < 31 && keyword[i] != '\0'; ++i) k[i] = static_cast<unsigned char>(keyword[i]);
  for (size_t i = 0; second != nullptr && i < 31 && second[i] != '\0'; ++i)
    s[i] = static_cast<unsigned char>(second[i]);
  return FindFeatureRow(engine.table, k, second == nullptr ? nullptr : s, engine.Desc());
}

OPTIONITEM* EngineFixture::Option(int row, const char* keyword) {
  UIFEATURE& f = At(row);
  for (int i = 0; i < CountRowOptions(f.options); ++i) {
    if (_stricmp(RowOption(f.options, i)->keyword, keyword) == 0) return RowOption(f.options, i);
  }
  return nullptr;
}

void EngineFixture::ShowCombo(int row) {
  UIFEATURE& f = At(row);
  page.controls.insert(f.controlId);
  auto& list = page.items[f.controlId];
  list.clear();
  for (int i = 0; i < CountRowOptions(f.options); ++i)
    list.push_back(reinterpret_cast<LPARAM>(RowOption(f.options, i)));
}

EVALCONTEXT EngineFixture::Context(int32_t changedControl) const {
  return EVALCONTEXT{&engine, page.pageId, changedControl, -1, in.paperListsBuilt};
}
