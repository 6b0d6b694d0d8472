// The keys of the [OEMDEV] section: one per field of the private settings
// record that a settings file carries, named after the field, in the order
// they are written; made from the record's field list (oemdev_fields.h).
// Both directions walk this one table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/oemdev/oemdev_fields.h"
#include "dproc/uni/presets/exchange/codec/settings_field.h"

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
