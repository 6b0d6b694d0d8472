// The model's stamp tables as the library's attach fills them from its
// device data file: the option names, the header and footer presets and
// the dialogs' texts.
#pragma once

#include "support/model_fixture.h"

class StampsFixture {
 public:
  StampsFixture();
  ModelFixture& model() { return model_; }

 private:
  ModelFixture model_;
};
