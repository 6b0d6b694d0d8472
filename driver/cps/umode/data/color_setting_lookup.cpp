// The colour presets' entries looked up by name, over whichever table the
// plug-in's data accessor answers.
#include <cstring>

#include "cps/umode/data/render_device.h"

const COLORSETTINGENTRY* FindColorSettingEntry(const char* name) {
  if (name == nullptr) return nullptr;
  for (const COLORSETTINGENTRY* e = ColorSettingCommandTable(); e != nullptr && e->name[0] != '\0'; ++e) {
    if (std::strncmp(e->name, name, sizeof e->name) == 0) return e;
  }
  return nullptr;
}
