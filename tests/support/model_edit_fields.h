// The model's edit-field definitions, read from the ZEPLOR_D.XQF of the
// test's working folder as the attach reads them, for the life of the
// object (freed again, so later tests of the program see none).
#pragma once

#include "common/xqf/xqf_reader.h"
#include "dproc/uni/sheet/fields/edit_field_defs.h"

class ModelEditFields {
 public:
  ModelEditFields() {
    if (XQFHANDLE* file = XqfOpen(L"ZEPLOR_D.XQF")) {
      LoadEditFieldDefs(file);
      XqfClose(file);
      loaded_ = true;
    }
  }
  ~ModelEditFields() { FreeEditFieldDefs(); }
  ModelEditFields(const ModelEditFields&) = delete;
  ModelEditFields& operator=(const ModelEditFields&) = delete;
  bool Loaded() const { return loaded_; }

 private:
  bool loaded_ = false;
};
