// Result codes of the settings export and import entry points; their texts
// are "ERMSG_nn" of the device data file's "DDQOR_ErrMsg".
#pragma once

#include <cstdint>

enum SprinstResultCode : uint32_t {
  kSprinstDone = 0,
  kSprinstPrinterOpen = 1,       // the printer cannot be opened
  kSprinstDevMode = 2,           // its DEVMODE with the private settings cannot be had
  kSprinstStore = 3,             // storing the settings or the authentication values failed
  kSprinstDevOptionRead = 4,     // "DevOption" cannot be read
  kSprinstDevOptionWrite = 5,    // "DevOption" cannot be written
  kSprinstMemory = 6,            // memory cannot be allocated
  kSprinstFileRead = 7,          // the file cannot be read or its settings cannot be taken
  kSprinstFileWrite = 8,         // the file cannot be written
  kSprinstDefaultWrite = 9,      // the printer's default values cannot be written
  kSprinstOtherModel = 10,       // written for another driver
  kSprinstOtherLanguage = 11,    // written for another language
  kSprinstUnused = 12,           // given by no operation
  kSprinstOtherVersion = 13,     // its versionnum is not 1
  kSprinstPersonalValue = 14,    // a personal value is not valid
};
