/*
 * Opens the data file once, builds the description, the option list and its defaults from it, and
 * hands the description to the render data double. If the file can't be opened, everything stays
 * empty and ok() is false.
 */
#include "model_data.h"

#include "common/cipher/encrypt_setting.h"
#include "common/devoption/devoption_build.h"
#include "common/devoption/devoption_list.h"
#include "render_data_double.h"
#include "common/xqf/xqf_reader.h"

ModelData::ModelData() {
  XQFHANDLE* file = XqfOpen(L"ZEPLOR_D.XQF");
  if (file == nullptr) return;
  desc_ = BuildDevDesc(file, DevDescLibrary::Other);
  int count = 0;
  list_ = BuildDevOptionList(file, false, &defaults_, &count);
  LoadEncryptionSetting(file);
  XqfClose(file);
  machineRow_ = FindDevOption(list_, "OpMachine");
  SetTestDevDesc(desc_);
}

ModelData::~ModelData() {
  // Withdrawn before it is freed, so the double keeps no dangling pointer.
  SetTestDevDesc(nullptr);
  FreeDevOptionList(list_);
  FreeDevDesc(desc_);
}

DEVOPTION ModelData::OptionsWithMachine(int choice) const {
  DEVOPTION options = defaults_;
  if (machineRow_ >= 0) options.Option[machineRow_] = choice;
  return options;
}
