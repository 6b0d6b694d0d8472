// The model's stamp tables as the library's attach fills them from its
// device data file: the option names, the header and footer presets and
// the dialogs' texts.
#pragma once

#include "common/features/option_item.h"
#include "support/model_fixture.h"

class StampsFixture {
 public:
  StampsFixture();
  ModelFixture& model() { return model_; }

 private:
  ModelFixture model_;
};

// The stamp colour lists named as a colour model names them (the model's
// data names black only), for as long as it lives.
class StampColourNames {
 public:
  StampColourNames();
  ~StampColourNames();
  StampColourNames(const StampColourNames&) = delete;
  StampColourNames& operator=(const StampColourNames&) = delete;

 private:
  OPTIONITEM144 saved_[3][8];
};
