// The model's own device data for the PJL password tests: its description,
// device option list and setting cipher, read from ZEPLOR_D.XQF.
#pragma once

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"

class ModelData {
 public:
  // Reads the data file and makes its description the plug-in's.
  ModelData();
  ~ModelData();
  ModelData(const ModelData&) = delete;
  ModelData& operator=(const ModelData&) = delete;

  bool ok() const { return desc_ != nullptr && list_ != nullptr; }
  DEVDESC* desc() const { return desc_; }
  DEVOPTITEM* list() const { return list_; }
  // The default DEVOPTION with the "OpMachine" choice at `choice`.
  DEVOPTION OptionsWithMachine(int choice) const;
  int machineRow() const { return machineRow_; }

 private:
  DEVDESC* desc_ = nullptr;
  DEVOPTITEM* list_ = nullptr;
  DEVOPTION defaults_{};
  int machineRow_ = -1;
};
