/*
 * Builds a settings model from one device data file and frees its lists with the object. The file
 * stays open until the last default is built, and the paper key found in the description feeds
 * both default records.
 */
#include "model_fixture.h"

#include "common/devoption/devoption_build.h"
#include "common/devoption/devoption_builtin.h"
#include "common/devoption/devoption_list.h"
#include "common/oemdev/default_paper.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_defaults.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/model/features/staple_punch_positions.h"

ModelFixture::ModelFixture(const wchar_t* dataFile) {
  XQFHANDLE* file = XqfOpen(dataFile);
  desc_ = BuildDevDesc(file, DevDescLibrary::UserInterface);
  SortFinishOptionRows(*desc_);
  char paper[32] = {};
  GetDefaultPaperKey(*desc_, paper, sizeof paper);
  InitBuiltinOEMDev(&builtin_);
  BuildDefaultOEMDev(file, desc_, paper, &builtin_, nullptr);
  SetDefaultPaperGlobals(*desc_, &builtin_);
  InitBuiltinDevOption(&defaultOption_);
  int count = 0;
  options_ = BuildDevOptionList(file, false, &defaultOption_, &count);
  BuildDefaultDevOption(file, paper, &defaultOption_);
  XqfClose(file);
  // The model points into this object's own members, so it is valid only while the fixture lives.
  model_ = {desc_, options_, &builtin_, &defaultOption_, nullptr};
}

ModelFixture::~ModelFixture() {
  FreeDevOptionList(options_);
  FreeDevDesc(desc_);
}
