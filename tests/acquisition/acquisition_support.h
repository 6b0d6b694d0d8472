// What the acquisition tests share: the printer's options with the device at
// a host, and the choice an option has.
#pragma once

#include <cwchar>
#include <string>

#include "common/devoption/devoption.h"
#include "common/devoption/devoption_list.h"

// `defaults` with the device's host stored.
inline DEVOPTION WithDeviceHost(const DEVOPTION& defaults, const wchar_t* host) {
  DEVOPTION opt = defaults;
  opt.CustomAcquisition = kHostStored;
  wcscpy(opt.IPAddress, host);
  return opt;
}

// The keyword of the choice `option` has, "<none>" without one.
inline std::string ChosenChoice(const DEVOPTION& opt, const DEVOPTITEM* list, const char* option) {
  const DEVOPTCHOICE* c = GetChosenDevOptChoice(&opt, list, FindDevOption(list, option));
  return c != nullptr ? c->head.keyword : "<none>";
}
