// The keys of the [OEMDEV] section: one per field of the private settings
// record that a settings file carries, named after the field, in the order
// they are written. Both directions walk this one table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dproc/uni/presets/exchange/codec/settings_field.h"

// What a read needs before it takes a key: a restore flag of the preset
// (0 paper size and orientation, 1 copies, 2 paper type information), or
// the output-method switch of settings files.
enum class OemKeyGate : int8_t { None = -1, PaperFlag = 0, CopiesFlag = 1, PaperTypeFlag = 2, OutputMethod = 8 };

struct OemKey {
  std::wstring key;
  FieldSpec spec;
  OemKeyGate gate;
  // The field as the record declares it, for the check that the key's form
  // fits its field: width in bytes and whether the type is signed.
  uint16_t fieldBytes;
  bool fieldSigned;
  // A password text: never written into a text, and emptied on reading.
  bool secret = false;
};

const std::vector<OemKey>& OemDevKeys();
