// The model as a library holds it after attach, built from the model's own
// ZEPLOR_D.XQF beside the test program (or another device data file, such
// as the colour variant's): description, device options, default DEVOPTION
// and built-in default OEMDEV.
#pragma once

#include <memory>

#include "common/settings/settings_model.h"

// Rows of a description list before its end row.
template <typename Row>
int CountDescRows(const Row* rows) {
  int n = 0;
  while (rows != nullptr && rows[n].head.keyword[0] != '\0') ++n;
  return n;
}

class ModelFixture {
 public:
  explicit ModelFixture(const wchar_t* dataFile = L"ZEPLOR_D.XQF");
  ~ModelFixture();
  ModelFixture(const ModelFixture&) = delete;
  ModelFixture& operator=(const ModelFixture&) = delete;

  const SETTINGSMODEL& model() const { return model_; }
  DEVDESC* desc() { return desc_; }
  const OEMDEV& builtin() const { return builtin_; }
  // A record that carries the model's defaults.
  OEMDEV DefaultRecord() const { return builtin_; }

 private:
  DEVDESC* desc_ = nullptr;
  DEVOPTITEM* options_ = nullptr;
  OEMDEV builtin_{};
  DEVOPTION defaultOption_{};
  SETTINGSMODEL model_{};
};
