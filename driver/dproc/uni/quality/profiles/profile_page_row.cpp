/*
 * Supplies the hint line for the two profile management windows, the one with the name field and
 * the one with the device lists. The table row hands the sheet two callbacks. One collects facts
 * from the live window and passes them to ProfileHintText, which picks the text from those facts
 * alone and touches no window.
 */
#include "dproc/uni/quality/profiles/profile_page_row.h"

#include "common/resid/dialog_ids.h"
#include "dproc/uni/quality/profiles/profile_manage_dialog.h"
#include "dproc/uni/sheet/controls/name_checks.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"

namespace {

// The profile name field's and the device profile lists' windows.
constexpr int kNamePage = 2286;
constexpr int kDeviceListsPage = 2287;

// The name field and the device profile lists share the profile management
// dialog's hint area.
int HintHost(int pageId, int) { return pageId == kNamePage || pageId == kDeviceListsPage ? IDD_PROFILE_MANAGEMENT : 0; }

int HintOnPage(int pageId, HWND page, PAGECONTEXT*, const HINTFACTS& shared, HINTLINES& lines) {
  // The shared facts fill the base part, and the three profile flags start out false.
  PROFILEHINTFACTS f{shared};
  f.profileNameEmpty = Win32DlgView(page).GetText(1543).empty();
  // The name check runs only for a field with text, so an empty name is never reported as new.
  f.profileNameIsNew = !f.profileNameEmpty && IsNewProfileName(page) != FALSE;
  // Without a manager the flag stays false and the lists page shows hint 261.
  if (const ProfileManager* manager = OpenProfileManager(page)) f.anyDeviceProfiles = manager->AnyDeviceProfiles();
  return ProfileHintText(pageId, f, lines);
}

}  // namespace

const PAGEROW kProfilePageRow = {
    .area = "quality/profiles",
    .hintPages = {kNamePage, kDeviceListsPage},
    .hintText = &HintOnPage,
    .hintAreaPages = {IDD_PROFILE_MANAGEMENT, IDD_DRIVER_PROFILE_MANAGEMENT},
    .hintHostPage = &HintHost,
};

int ProfileHintText(int pageId, const PROFILEHINTFACTS& f, HINTLINES& lines) {
  switch (pageId) {
    case kNamePage:
      return lines.NameHint(f.profileNameEmpty, f.profileNameIsNew);
    case kDeviceListsPage:
      return lines.Add(f.anyDeviceProfiles ? 262 : 261);
    default:
      return 0;
  }
}
