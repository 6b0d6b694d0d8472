#include "dproc/uni/quality/profiles/profile_page_row.h"

#include "dproc/uni/quality/profiles/profile_manage_dialog.h"

namespace {

void HintFacts(HWND page, PAGECONTEXT*, HINTFACTS& facts) {
  if (const ProfileManager* manager = OpenProfileManager(page)) facts.anyDeviceProfiles = manager->AnyDeviceProfiles();
}

}  // namespace

const PAGEROW kProfilePageRow = {"quality/profiles", nullptr, 0, nullptr, &HintFacts, {0}, nullptr};
