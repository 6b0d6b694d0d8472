#include "common/devoption/tray_fitted.h"

#include <cstring>

#include "common/devoption/devoption_list.h"

namespace {

struct TRAYOPTION {
  const char* tray;
  const char* option;
};

// The model's trays that may be missing and the option that records each.
constexpr TRAYOPTION kTrayOptions[] = {
    {"InTray1", "OpInTray1"}, {"InTray2", "OpInTray2"}, {"InTray3", "OpInTray3"},
    {"InTray4", "OpInTray4"}, {"InTray5", "OpInTray5"}, {"InTrayManual", "OpManualFeed"},
};

}  // namespace

const char* TrayOptionKeyword(const char* trayKeyword) {
  if (trayKeyword == nullptr) return nullptr;
  for (const TRAYOPTION& t : kTrayOptions) {
    if (std::strcmp(t.tray, trayKeyword) == 0) return t.option;
  }
  return nullptr;
}

bool IsTrayNotInstalled(const DEVDESC& desc, const DEVOPTION* opt, const DEVOPTITEM* list, int16_t tray) {
  if (desc.InTrayRows == nullptr || opt == nullptr || list == nullptr) return false;
  for (const INTRAYROW* row = desc.InTrayRows; row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value != tray) continue;
    char keyword[sizeof row->head.keyword + 1] = {};
    std::memcpy(keyword, row->head.keyword, sizeof row->head.keyword);
    return !IsTrayInstalled(list, opt, keyword);
  }
  return false;
}
