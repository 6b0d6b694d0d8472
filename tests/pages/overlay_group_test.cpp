// The overlay group of the Watermarks/Forms page on a recording view, over
// a session list of recorded form files made here: the list and the choice,
// the enable rules of the switches, the chosen form checked as the page
// opens, the Overlay Information dialog's return and Default.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/jobrecords/form_file.h"
#include "common/resid/control_ids.h"
#include "dproc/uni/marks/forms/form_list_rows.h"
#include "dproc/uni/marks/forms/form_manage_lists.h"
#include "dproc/uni/marks/forms/form_session.h"
#include "dproc/uni/marks/watermark/font_name_list.h"
#include "dproc/uni/marks/watermark/watermark_preview.h"
#include "dproc/uni/marks/watermark/watermark_page_row.h"
#include "dproc/uni/pages/overlays/form_manage_dialog.h"
#include "dproc/uni/pages/overlays/overlay_group.h"
#include "dproc/uni/pages/overlays/overlay_info_dialog.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/watermarks/watermark_page.h"
#include "dproc/uni/sheet/hints/stop_icon_tips.h"
#include "page_fixture.h"
#include "support/held_feature_row.h"
#include "support/form_files.h"
#include "support/memory_values.h"
#include "support/model_edit_fields.h"
#include "support/overlay_entries.h"
#include "support/temp_files.h"

namespace {

void PutPath(MemoryValues& values, int number, const std::wstring& path) {
  const BYTE* bytes = reinterpret_cast<const BYTE*>(path.c_str());
  values.values[L"Form" + std::to_wstring(number)] = {REG_SZ,
                                                      std::vector<BYTE>(bytes, bytes + (path.size() + 1) * 2)};
}

void PutCount(MemoryValues& values, DWORD count) {
  const BYTE* bytes = reinterpret_cast<const BYTE*>(&count);
  values.values[L"FormCount"] = {REG_DWORD, std::vector<BYTE>(bytes, bytes + 4)};
}

class OverlayGroupTest : public ::testing::Test {
 protected:
  OverlayGroupTest()
      : f({IDC_WO_WATERMARK, IDC_WO_WATERMARK_LIST, IDC_WO_WATERMARK_EDIT, IDC_WO_CREATE_FORM,
           IDC_WO_CREATE_FORM_STOP, IDC_WO_OVERLAY, IDC_WO_OVERLAY_STOP, IDC_WO_FORMS, IDC_WO_OVERLAY_INFO,
           IDC_WO_DEFAULT}),
        page(*f.env) {
    letterhead = FormFile(L"overlay_letterhead.vfo", L"Letterhead");
    invoice = FormFile(L"overlay_invoice.vfo", L"Invoice");
    Store({letterhead, invoice});
    f.oem().bOverlay = 1;
    f.oem().nFormListPos = 1;
  }
  ~OverlayGroupTest() override {
    FreeSessionForms(&f.work());
    delete static_cast<FontNameList*>(f.work().fontNames);
    delete static_cast<WMKPREVIEW*>(f.work().watermarkPreview);
    f.work().fontNames = nullptr;
    f.work().watermarkPreview = nullptr;
  }
  // The user's stored list, opened into the session as the sheet opens it.
  void Store(const std::vector<std::wstring>& paths) {
    auto owned = std::make_unique<MemoryValues>();
    values = owned.get();
    PutCount(*values, static_cast<DWORD>(paths.size()));
    for (size_t i = 0; i < paths.size(); ++i) PutPath(*values, static_cast<int>(i) + 1, paths[i]);
    auto forms = std::make_unique<SessionForms>();
    forms->paths = OpenFormList(std::move(owned));
    AdoptSessionForms(&f.work(), nullptr, std::move(forms));
  }
  void Open() {
    page.Init();
    page.Refresh();
    f.view.ClearCalls();
  }
  void Command(WORD code, int id) {
    bool keep = false;
    page.Command(code, static_cast<WORD>(id), &keep);
  }
  SessionForms& Forms() { return *GetSessionForms(&f.page); }

  PageFixture f;
  WatermarkPage page;
  MemoryValues* values = nullptr;
  std::wstring letterhead, invoice;
};

TEST_F(OverlayGroupTest, TheListShowsTheRecordedFormsAndTheChoice) {
  Open();
  ASSERT_EQ(f.view.ItemCount(IDC_WO_FORMS), 2);
  EXPECT_EQ(f.view.ItemText(IDC_WO_FORMS, 0), L"overlay_letterhead.vfo (Letterhead)");
  EXPECT_EQ(f.view.ItemText(IDC_WO_FORMS, 1), L"overlay_invoice.vfo (Invoice)");
  EXPECT_EQ(f.view.GetSel(IDC_WO_FORMS), 1);
  EXPECT_EQ(f.view.GetCheck(IDC_WO_OVERLAY), BST_CHECKED);

  f.view.SetSel(IDC_WO_FORMS, 0);
  Command(LBN_SELCHANGE, IDC_WO_FORMS);
  EXPECT_EQ(f.oem().nFormListPos, 0);
  EXPECT_EQ(f.SheetChanges(), 1);

  // The rules refuse the other form: the choice and the selection stay.
  f.services.answers.push_back(101);
  f.view.SetSel(IDC_WO_FORMS, 1);
  Command(LBN_SELCHANGE, IDC_WO_FORMS);
  EXPECT_EQ(f.oem().nFormListPos, 0);
  EXPECT_EQ(f.view.GetSel(IDC_WO_FORMS), 0);
  EXPECT_EQ(f.SheetChanges(), 1);

  // Off and on again: the choice stays; switched on without a choice, the
  // first form is taken.
  f.view.SetCheck(IDC_WO_OVERLAY, BST_UNCHECKED);
  Command(BN_CLICKED, IDC_WO_OVERLAY);
  EXPECT_EQ(f.oem().bOverlay, 0);
  EXPECT_FALSE(f.view.IsEnabled(IDC_WO_FORMS));
  f.oem().nFormListPos = -1;
  f.view.SetSel(IDC_WO_FORMS, kNoItem);
  f.view.SetCheck(IDC_WO_OVERLAY, BST_CHECKED);
  Command(BN_CLICKED, IDC_WO_OVERLAY);
  EXPECT_EQ(f.oem().bOverlay, 1);
  EXPECT_EQ(f.oem().nFormListPos, 0);
  EXPECT_EQ(f.view.GetSel(IDC_WO_FORMS), 0);
}

// Recording a new form and laying one exclude each other; an empty list
// cannot be switched on but stays readable.
TEST_F(OverlayGroupTest, TheSwitchesExcludeEachOther) {
  struct Case {
    bool overlay, create, emptyList;
    bool createEnabled, overlayEnabled, listEnabled, infoEnabled;
  } cases[] = {
      {false, false, false, true, true, false, true},
      {true, false, false, false, true, true, true},
      {false, true, false, true, false, false, false},
      {false, false, true, true, false, true, true},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.overlay) + std::to_string(c.create) + std::to_string(c.emptyList));
    if (c.emptyList) Store({});
    page.Refresh();
    f.view.SetCheck(IDC_WO_OVERLAY, c.overlay ? BST_CHECKED : BST_UNCHECKED);
    f.view.SetCheck(IDC_WO_CREATE_FORM, c.create ? BST_CHECKED : BST_UNCHECKED);
    page.UpdateStates();
    EXPECT_EQ(f.view.IsEnabled(IDC_WO_CREATE_FORM), c.createEnabled);
    EXPECT_EQ(f.view.IsEnabled(IDC_WO_OVERLAY), c.overlayEnabled);
    EXPECT_EQ(f.view.IsEnabled(IDC_WO_FORMS), c.listEnabled);
    EXPECT_EQ(f.view.IsEnabled(IDC_WO_OVERLAY_INFO), c.infoEnabled);
  }

  // Checked by the user: the record follows, the overlay switch goes grey.
  Store({letterhead});
  page.Refresh();
  f.view.SetCheck(IDC_WO_OVERLAY, BST_UNCHECKED);
  Command(BN_CLICKED, IDC_WO_OVERLAY);
  f.view.SetCheck(IDC_WO_CREATE_FORM, BST_CHECKED);
  Command(BN_CLICKED, IDC_WO_CREATE_FORM);
  EXPECT_EQ(f.oem().bCreateForm, 1);
  EXPECT_FALSE(f.view.IsEnabled(IDC_WO_OVERLAY));
  EXPECT_FALSE(f.view.IsEnabled(IDC_WO_OVERLAY_INFO));
}

TEST(OverlayAvailability, AConnectionThatRendersElsewhereGreysTheSwitches) {
  struct Case {
    OVERLAYFACTS facts;
    bool create, overlay;
  } cases[] = {
      {{}, true, true},
      // A connection of the printer's own sheet is served as any printer.
      {{.emptySession = false, .connection = true, .emfSpoolFeature = true, .emfSpoolOn = true}, true, true},
      // The empty session of a connection that spools EMF, before Vista.
      {{.emptySession = true, .nt6OrLater = false, .connection = true, .emfSpoolFeature = true, .emfSpoolOn = true},
       false, false},
      // The same on Vista and later: recording still works.
      {{.emptySession = true, .nt6OrLater = true, .connection = true, .emfSpoolFeature = true, .emfSpoolOn = true},
       true, false},
      // On Vista and later a watermark or separator pages keep overlays off.
      {{.emptySession = true, .nt6OrLater = true, .connection = true, .watermarkOn = true}, true, false},
      {{.emptySession = true, .nt6OrLater = true, .connection = true, .separatorOn = true}, true, false},
      {{.emptySession = true, .nt6OrLater = false, .connection = true, .watermarkOn = true}, true, true},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const OVERLAYAVAILABILITY a = OverlayAvailability(cases[i].facts);
    EXPECT_EQ(a.createForm, cases[i].create);
    EXPECT_EQ(a.overlay, cases[i].overlay);
  }
}

// The form the settings choose is checked against what is stored as the
// page opens: it follows its file, and a file that is gone moves the choice
// to the first form or switches the overlay off.
TEST_F(OverlayGroupTest, TheChosenFormIsCheckedAsThePageOpens) {
  const std::wstring gone = TempPath(L"overlay_gone.vfo");
  DeleteFileW(gone.c_str());
  struct Case {
    std::vector<std::wstring> stored;
    int16_t pos;
    uint8_t overlay;  // after
    int16_t posAfter;
    int listAfter;
    bool changed;
  } cases[] = {
      {{letterhead, invoice}, 1, 1, 1, 2, false},
      // The second of three is gone: the list shifts, the third follows its file.
      {{letterhead, gone, invoice}, 2, 1, 1, 2, true},
      // The chosen one is gone.
      {{letterhead, gone, invoice}, 1, 1, 0, 2, true},
      // Past the stored list.
      {{letterhead}, 4, 1, 0, 1, true},
      {{gone}, 0, 0, -1, 0, true},
      // No form chosen: nothing is checked, nothing written.
      {{gone}, -1, 1, -1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pos) + " of " + std::to_string(c.stored.size()));
    Store(c.stored);
    f.oem().nFormListPos = c.pos;
    f.oem().bOverlay = 1;
    f.view.ClearCalls();
    page.Init();
    EXPECT_EQ(f.oem().nFormListPos, c.posAfter);
    EXPECT_EQ(f.SheetChanges() > 0, c.changed);
    EXPECT_EQ(f.oem().bOverlay, c.overlay);
    DWORD count = 0;
    std::memcpy(&count, values->values.at(L"FormCount").bytes.data(), 4);
    EXPECT_EQ(static_cast<int>(count), c.listAfter) << "the stored list without the forms that are gone";
  }
}

TEST_F(OverlayGroupTest, OverlayInformationRefillsTheListItChanged) {
  Open();
  f.view.SetSel(IDC_WO_FORMS, 0);
  // The dialog deletes the first form and ends with 1 (after OK, or after
  // Cancel once it changed the list).
  f.services.dialogs[kOverlayInfoSoftDialog] = [this] {
    EXPECT_EQ(Forms().dialogEntry, reinterpret_cast<LPARAM>(&Forms().paths->entries.front()))
        << "the dialog opens on the selected form";
    RemoveFormListEntry(*Forms().paths, &Forms().paths->entries.front());
    f.oem().nFormListPos = 0;
    return static_cast<INT_PTR>(IDOK);
  };
  Command(BN_CLICKED, IDC_WO_OVERLAY_INFO);
  ASSERT_EQ(f.view.ItemCount(IDC_WO_FORMS), 1);
  EXPECT_EQ(f.view.ItemText(IDC_WO_FORMS, 0), L"overlay_invoice.vfo (Invoice)");
  EXPECT_EQ(f.view.GetSel(IDC_WO_FORMS), 0);
  EXPECT_GE(f.SheetChanges(), 1);
  EXPECT_EQ(f.oem().bOverlay, 1);

  // The last form deleted: the overlay goes off.
  f.services.dialogs[kOverlayInfoSoftDialog] = [this] {
    RemoveFormListEntry(*Forms().paths, &Forms().paths->entries.front());
    f.oem().nFormListPos = -1;
    return static_cast<INT_PTR>(IDOK);
  };
  Command(BN_CLICKED, IDC_WO_OVERLAY_INFO);
  EXPECT_EQ(f.view.ItemCount(IDC_WO_FORMS), 0);
  EXPECT_EQ(f.oem().bOverlay, 0);
  EXPECT_EQ(f.view.GetCheck(IDC_WO_OVERLAY), BST_UNCHECKED);
  EXPECT_FALSE(f.view.IsEnabled(IDC_WO_OVERLAY));

  // Cancelled without a change: nothing on the page moves.
  f.services.dialogs[kOverlayInfoSoftDialog] = [] { return static_cast<INT_PTR>(IDCANCEL); };
  f.view.ClearCalls();
  Command(BN_CLICKED, IDC_WO_OVERLAY_INFO);
  EXPECT_EQ(f.SheetChanges(), 0);
}

TEST_F(OverlayGroupTest, DefaultPutsTheOverlaySettingsBack) {
  Open();
  OEMDEV* defaults = GetDefaultOEMDev(&f.page);
  ASSERT_NE(defaults, nullptr);
  f.view.SetCheck(IDC_WO_CREATE_FORM, BST_CHECKED);
  f.oem().bCreateForm = 1;
  f.oem().nFormLaying = 1;
  Command(BN_CLICKED, IDC_WO_DEFAULT);
  EXPECT_EQ(f.oem().bOverlay, defaults->bOverlay);
  EXPECT_EQ(f.oem().bCreateForm, defaults->bCreateForm);
  EXPECT_EQ(f.oem().nFormLaying, defaults->nFormLaying);
  EXPECT_EQ(f.view.GetCheck(IDC_WO_CREATE_FORM), defaults->bCreateForm ? BST_CHECKED : BST_UNCHECKED);
  EXPECT_GE(f.SheetChanges(), 1);
}

}  // namespace

namespace {

// The Overlay Information dialog of recorded forms (119) over the same
// session list.
class OverlayInfoTest : public OverlayGroupTest {
 protected:
  OverlayInfoTest()
      : d({IDC_WO_FORMS, IDC_OVI_IMPORT, IDC_OVI_DELETE, IDC_OVI_INFO, IDC_OVI_PAGES_LABEL, IDC_OVI_PAGES,
           IDC_OVI_PLACEMENT_LABEL, IDC_OVI_PLACEMENT, IDC_WO_DEFAULT}),
        dialog(*d.env) {
    d.oem().nFormListPos = 1;
    d.oem().nOverlay = 2;
    d.oem().nFormLaying = 0;
    // The session's list is the page fixture's; the dialog's session shares it.
    d.work().overlayRecord = f.work().overlayRecord;
    Forms().dialogEntry = reinterpret_cast<LPARAM>(&Forms().paths->entries.back());
    dialog.Init();
    d.view.ClearCalls();
  }
  ~OverlayInfoTest() override { d.work().overlayRecord = nullptr; }
  void Command(WORD code, int id) { dialog.Command(code, static_cast<WORD>(id)); }

  PageFixture d;
  OverlayInfoDialog dialog;
};

TEST_F(OverlayInfoTest, ShowsTheChosenFormAndItsInformation) {
  ASSERT_EQ(d.view.ItemCount(IDC_WO_FORMS), 2);
  EXPECT_EQ(d.view.GetSel(IDC_WO_FORMS), 1) << "the dialog opens on the page's form";
  const std::wstring info = d.view.GetText(IDC_OVI_INFO);
  EXPECT_NE(info.find(L"\tInvoice\r\n"), std::wstring::npos) << std::string(info.begin(), info.end());
  EXPECT_NE(info.find(L"\toverlay_invoice.vfo\r\n"), std::wstring::npos);
  EXPECT_NE(info.find(L"\t600 dpi\r\n"), std::wstring::npos);
  EXPECT_EQ(ItemValue(d.view, IDC_OVI_PAGES, d.view.GetSel(IDC_OVI_PAGES)), 2);

  d.view.SetSel(IDC_WO_FORMS, 0);
  Command(LBN_SELCHANGE, IDC_WO_FORMS);
  EXPECT_NE(d.view.GetText(IDC_OVI_INFO).find(L"\tLetterhead\r\n"), std::wstring::npos);
  EXPECT_EQ(d.oem().nFormListPos, 1) << "the choice changes only with OK";
  SelectByValue(d.view, IDC_OVI_PAGES, 3);
  Command(CBN_SELENDOK, IDC_OVI_PAGES);
  ASSERT_TRUE(dialog.Ok());
  EXPECT_EQ(d.oem().nFormListPos, 0);
  EXPECT_EQ(d.oem().nOverlay, 3);
  EXPECT_FALSE(Forms().dialogChanged) << "only the settings changed: Cancel would end as Cancel";

  // OK without pages chosen stays open.
  d.view.SetSel(IDC_OVI_PAGES, kNoItem);
  EXPECT_FALSE(dialog.Ok());
}

TEST_F(OverlayInfoTest, DeletingAsksFirstAndWritesTheListAtOnce) {
  d.view.ScriptAnswer(IDNO);
  Command(BN_CLICKED, IDC_OVI_DELETE);
  EXPECT_EQ(d.view.ItemCount(IDC_WO_FORMS), 2) << "No keeps the form";
  EXPECT_FALSE(Forms().dialogChanged);

  d.view.ScriptAnswer(IDYES);
  Command(BN_CLICKED, IDC_OVI_DELETE);
  ASSERT_EQ(d.view.ItemCount(IDC_WO_FORMS), 1);
  EXPECT_EQ(d.view.ItemText(IDC_WO_FORMS, 0), L"overlay_letterhead.vfo (Letterhead)");
  EXPECT_TRUE(Forms().dialogChanged);
  EXPECT_EQ(d.oem().nFormListPos, 0);
  DWORD count = 0;
  std::memcpy(&count, values->values.at(L"FormCount").bytes.data(), 4);
  EXPECT_EQ(count, 1u) << "the list is written when the form goes";

  // The last one: the list, Delete and the pages go grey, the focus to Import.
  d.view.ScriptAnswer(IDYES);
  Command(BN_CLICKED, IDC_OVI_DELETE);
  EXPECT_EQ(d.view.ItemCount(IDC_WO_FORMS), 0);
  EXPECT_EQ(d.oem().nFormListPos, -1);
  EXPECT_EQ(d.view.GetText(IDC_OVI_INFO), L"");
  EXPECT_EQ(d.view.FocusedControl(), IDC_OVI_IMPORT);
  for (int id : {IDC_WO_FORMS, IDC_OVI_DELETE, IDC_OVI_PAGES, IDC_OVI_PLACEMENT}) EXPECT_FALSE(d.view.IsEnabled(id));
}

// Cancel after the list changed: the record goes back, and its choice
// follows the form it named in the changed list.
TEST_F(OverlayInfoTest, CancelAfterAChangeFollowsTheChosenForm) {
  d.view.SetSel(IDC_WO_FORMS, 0);
  d.view.ScriptAnswer(IDYES);
  Command(BN_CLICKED, IDC_OVI_DELETE);  // the letterhead goes; the invoice was chosen
  d.oem().nFormListPos = 1;             // the record as Cancel puts it back
  dialog.FollowChoiceAfterCancel();
  EXPECT_EQ(d.oem().nFormListPos, 0) << "the invoice is now the first form";
}

}  // namespace

namespace {

// The Overlay Information dialog of forms held in the device (195) over
// three listed forms, opened on the first as the page opens it.
struct DeviceOverlayInfo {
  DeviceOverlayInfo()
      : d({IDC_WO_FORMS, IDC_OVI_DELETE, IDC_OVI_MANAGE, IDC_OVI_DOWNLOAD, IDC_OVI_PAGES_LABEL, IDC_OVI_PAGES,
           IDC_WO_DEFAULT},
          L"ZEPLOR_D_PRINTEROVERLAY.XQF"),
        dialog(*d.env) {
    auto session = std::make_unique<SessionForms>();
    session->deviceForms = true;
    session->infos = std::make_unique<FormInfoList>();
    session->infos->store = std::make_unique<MemoryValues>();
    for (const char* name : {"Letterhead", "Invoice", "Memo"}) AddFormInfoEntry(*session->infos, name, 0)->listed = true;
    AdoptSessionForms(&d.work(), nullptr, std::move(session));
    d.oem().nOverlay = 2;
    d.oem().nFormListPos = 0;
    std::memcpy(d.oem().szOvlFname_PS, "Letterhead", 11);
    Forms().dialogEntry = reinterpret_cast<LPARAM>(&Forms().infos->entries.front());
    dialog.Init();
  }
  ~DeviceOverlayInfo() { FreeSessionForms(&d.work()); }
  SessionForms& Forms() { return *GetSessionForms(&d.page); }

  PageFixture d;
  OverlayInfoDialog dialog;
};

// Default of a device form whose name differs from the default's only in
// case changes nothing: the device's form names are the same in any case.
TEST(DeviceOverlayInfoTest, DefaultComparesTheFormNameInAnyCase) {
  DeviceOverlayInfo t;
  OEMDEV defaults = t.d.oem();
  std::memcpy(defaults.szOvlFname_PS, "LETTERHEAD", 11);
  EXPECT_FALSE(DefaultOverlayGroup(*t.d.env, defaults));
  std::memset(defaults.szOvlFname_PS, 0, sizeof defaults.szOvlFname_PS);
  std::memcpy(defaults.szOvlFname_PS, "Memo", 5);
  EXPECT_TRUE(DefaultOverlayGroup(*t.d.env, defaults));
  EXPECT_STREQ(t.d.oem().szOvlFname_PS, "Memo");
}

// The form management dialog's OK rebuilds the session's list whole (every
// entry the Overlay Information dialog knew is freed): that dialog keeps on
// the form the user chose there, by its name and location, and its OK
// stores that form.
TEST(DeviceOverlayInfoTest, ManageFormFileKeepsTheChosenFormThroughTheRebuiltList) {
  struct Case {
    const char* what;
    std::vector<std::string> removed;  // by the user in the management dialog
    const char* chosenAfter;           // "" for none
    int rowAfter;
  };
  const Case cases[] = {
      {"OK without a change", {}, "Invoice", 1},
      {"a form before it removed", {"Letterhead"}, "Invoice", 0},
      {"the chosen form removed: the first form", {"Invoice"}, "Letterhead", 0},
      {"every form removed", {"Letterhead", "Invoice", "Memo"}, "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeviceOverlayInfo t;
    // The user picks the invoice in the dialog, then Manage Form File, OK.
    t.d.view.SetSel(IDC_WO_FORMS, 1);
    t.dialog.Command(LBN_SELCHANGE, IDC_WO_FORMS);
    t.d.services.dialogs[kFormManageDialog] = [&] {
      FormManageLists lists = PartitionForms(*t.Forms().infos);
      for (const std::string& name : c.removed) {
        for (size_t i = 0; i < lists.driver.size(); ++i) {
          if (name == lists.driver[i].fileName) RemoveDriverForm(lists, static_cast<int>(i));
        }
      }
      RebuildFormList(*t.Forms().infos, lists);
      return static_cast<INT_PTR>(IDOK);
    };
    t.dialog.Command(BN_CLICKED, IDC_OVI_MANAGE);
    const int row = t.d.view.GetSel(IDC_WO_FORMS);
    ASSERT_EQ(row, c.rowAfter);
    const LPARAM entry = row >= 0 ? t.d.view.ItemData(IDC_WO_FORMS, row) : 0;
    EXPECT_STREQ(entry != 0 ? reinterpret_cast<const FormInfoEntry*>(entry)->fileName : "", c.chosenAfter);
    EXPECT_EQ(t.Forms().dialogEntry, entry);
    ASSERT_TRUE(t.dialog.Ok());
    EXPECT_EQ(t.d.oem().nFormListPos, c.rowAfter) << "OK stores the form the user sees chosen";
    if (row < 0) {
      EXPECT_EQ(t.d.oem().szOvlFname_PS[0], '\0') << "no form is left to name in the job";
    }
  }
}

}  // namespace

namespace {

// The form management dialog (127) over a session list of device forms,
// with the device's answer given.
class FormManageTest : public ::testing::Test {
 protected:
  FormManageTest()
      : f({IDC_OVERLAY_FORM_OTHER_LIST, IDC_OVERLAY_FORM_LIST, IDC_OFM_ADD, IDC_OFM_ADD_ALL, IDC_OFM_REMOVE,
           IDC_OFM_NEW, IDC_OVERLAY_FORM_NAME, IDC_OFM_FORM, IDC_OFM_LOCATION, IDOK}),
        dialog(*f.env, lists, forms, [this](int hintId) { hintIds.push_back(hintId); }) {
    lists.Add(IDC_OVERLAY_FORM_OTHER_LIST);
    lists.Add(IDC_OVERLAY_FORM_LIST);
    auto session = std::make_unique<SessionForms>();
    session->deviceForms = true;
    session->infos = std::make_unique<FormInfoList>();
    FormInfoEntry* mine = AddFormInfoEntry(*session->infos, "Mine", 0);
    mine->listed = true;
    std::strcpy(mine->formName, "typed");
    AdoptSessionForms(&f.work(), nullptr, std::move(session));
    OVERLAYENTRY reported[] = {DeviceOverlayEntry("Letterhead", "Company letterhead", "OvlForm_MemoryCard1"),
                               DeviceOverlayEntry("Invoice", "Invoice form", "OvlForm_MemoryCard1")};
    OverlayInfo answer{2, reported};
    dialog.Init(GetDefaultOEMDev(&f.page), &answer);
  }
  ~FormManageTest() override { FreeSessionForms(&f.work()); }
  FormInfoList& Session() { return *GetSessionForms(&f.page)->infos; }
  void Command(WORD code, int id) { dialog.Command(code, static_cast<WORD>(id)); }
  void Choose(int list, int row) {
    lists.Select(list, row);
    dialog.RowChanged(list);
  }

  PageFixture f;
  RecordingReportList lists;
  FormManageLists forms;
  std::vector<int> hintIds;  // the hint areas the dialog showed, in order
  FormManageDialog dialog;
};

TEST_F(FormManageTest, TheDevicesFormsAreOfferedAndMovedByTheUser) {
  ASSERT_EQ(lists.RowCount(IDC_OVERLAY_FORM_OTHER_LIST), 2);
  EXPECT_EQ(lists.Cell(IDC_OVERLAY_FORM_OTHER_LIST, 0, 0), L"Letterhead");
  EXPECT_EQ(lists.Cell(IDC_OVERLAY_FORM_OTHER_LIST, 0, 1), L"Company letterhead");
  EXPECT_EQ(lists.Cell(IDC_OVERLAY_FORM_LIST, 0, 0), L"Mine");
  EXPECT_FALSE(f.view.IsEnabled(IDC_OFM_ADD)) << "nothing available chosen yet";
  EXPECT_TRUE(f.view.IsEnabled(IDC_OFM_ADD_ALL));

  Choose(IDC_OVERLAY_FORM_OTHER_LIST, 0);
  EXPECT_TRUE(f.view.IsEnabled(IDC_OFM_ADD));
  Command(BN_CLICKED, IDC_OFM_ADD);
  ASSERT_EQ(lists.RowCount(IDC_OVERLAY_FORM_LIST), 2);
  EXPECT_EQ(lists.Selected(IDC_OVERLAY_FORM_LIST), 1);
  EXPECT_EQ(f.view.GetText(IDC_OVERLAY_FORM_NAME), L"Letterhead");
  EXPECT_FALSE(f.view.IsEnabled(IDC_OVERLAY_FORM_NAME)) << "a device form keeps the device's file name";
  EXPECT_TRUE(f.view.IsEnabled(IDC_OFM_FORM));
  EXPECT_EQ(lists.Selected(IDC_OVERLAY_FORM_OTHER_LIST), 0) << "the next available form takes the place";

  // Cancel: the close leaves the list as it was.
  dialog.Destroy();
  ASSERT_EQ(Session().entries.size(), 1u);
  EXPECT_STREQ(Session().entries.front().fileName, "Mine");
}

TEST_F(FormManageTest, ANewFormKeepsOkGreyUntilItIsNamedUniquely) {
  // The list's hints when the dialog opens, the name's after each edit.
  EXPECT_EQ(hintIds, std::vector<int>{kFormListHints});
  Command(BN_CLICKED, IDC_OFM_NEW);
  EXPECT_EQ(f.view.FocusedControl(), IDC_OVERLAY_FORM_NAME);
  EXPECT_FALSE(f.view.IsEnabled(IDOK));
  EXPECT_FALSE(f.view.IsEnabled(IDC_OVERLAY_FORM_OTHER_LIST));
  EXPECT_FALSE(dialog.Ok()) << "OK refuses an unnamed form whatever the button's state";
  f.view.SetText(IDC_OVERLAY_FORM_NAME, L"mine");  // Mine is listed at the same place
  Command(EN_CHANGE, IDC_OVERLAY_FORM_NAME);
  EXPECT_FALSE(f.view.IsEnabled(IDOK));
  f.view.SetText(IDC_OVERLAY_FORM_NAME, L"Receipt");
  Command(EN_CHANGE, IDC_OVERLAY_FORM_NAME);
  f.view.SetText(IDC_OFM_FORM, L"Receipt form");
  Command(EN_CHANGE, IDC_OFM_FORM);
  EXPECT_TRUE(f.view.IsEnabled(IDOK));
  EXPECT_EQ(lists.Cell(IDC_OVERLAY_FORM_LIST, 1, 0), L"Receipt");
  EXPECT_EQ(hintIds.back(), kFormNameHints);

  ASSERT_TRUE(dialog.Ok());
  dialog.Destroy();
  ASSERT_EQ(Session().entries.size(), 2u);
  EXPECT_STREQ(Session().entries.back().fileName, "Receipt");
  EXPECT_STREQ(Session().entries.back().formName, "Receipt form");
  EXPECT_TRUE(Session().entries.back().listed);
}

// Typing in the two name edits takes out at once what the model's
// definitions of the fields do not allow (a blank in a file name, quotes in
// a form name) and cuts at their limits.
TEST_F(FormManageTest, TypedNamesLoseWhatTheirFieldsDoNotAllow) {
  ModelEditFields fields;
  ASSERT_TRUE(fields.Loaded());
  Command(BN_CLICKED, IDC_OFM_NEW);
  ExpectTypedTexts(f.view,
                   {{IDC_OVERLAY_FORM_NAME, L"In voice?.frm", L"Invoice.frm"},
                    {IDC_OVERLAY_FORM_NAME, std::wstring(45, L'f'), std::wstring(40, L'f')},
                    {IDC_OFM_FORM, L"Receipt \"A\"", L"Receipt A"},
                    {IDC_OFM_FORM, std::wstring(35, L'r'), std::wstring(31, L'r')}},
                   [&](int id) { Command(EN_UPDATE, id); });
}

// A field the rules greyed stays grey whatever the chosen form allows, and
// is the form's again once the rule lets it go.
TEST_F(FormManageTest, AFieldTheRulesGreyStaysGrey) {
  HeldFeatureRow held(127, IDC_OFM_FORM, kEdit, {IDC_OFM_FORM_LABEL});
  Choose(IDC_OVERLAY_FORM_LIST, 0);
  EXPECT_FALSE(f.view.IsEnabled(IDC_OFM_FORM));
  EXPECT_TRUE(f.view.IsEnabled(IDC_OVERLAY_FORM_NAME));
  held.Release(true);
  Choose(IDC_OVERLAY_FORM_LIST, 0);
  EXPECT_TRUE(f.view.IsEnabled(IDC_OFM_FORM));
}

// The location of a form the user names is the user's, unless the rules
// show the location's stop icon (they chose where the device keeps new
// forms); a device form's location is the device's in any case.
TEST_F(FormManageTest, TheLocationIsTheRulesWhileItsStopIconShows) {
  struct Guard {
    ~Guard() { ClearStopIconsForPass(); }
  } guard;
  struct Case {
    bool stopIcon;
    bool deviceForm;
    bool enabled;
  };
  const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
  Choose(IDC_OVERLAY_FORM_OTHER_LIST, 0);
  Command(BN_CLICKED, IDC_OFM_ADD);  // Letterhead, the device's, is now the driver's second form
  ASSERT_EQ(lists.RowCount(IDC_OVERLAY_FORM_LIST), 2);
  ASSERT_GE(f.view.ItemCount(IDC_OFM_LOCATION), 2);
  for (const Case& c : cases) {
    SetStopIconShown(IDC_OFM_LOCATION_STOP, c.stopIcon);
    Choose(IDC_OVERLAY_FORM_LIST, c.deviceForm ? 1 : 0);
    EXPECT_EQ(f.view.IsEnabled(IDC_OFM_LOCATION), c.enabled) << c.stopIcon << " " << c.deviceForm;
    EXPECT_EQ(f.view.IsEnabled(IDC_OVERLAY_FORM_NAME), !c.deviceForm) << "the file name follows the device alone";
  }
  // A new form while the icon shows: named and kept at the rules' location.
  SetStopIconShown(IDC_OFM_LOCATION_STOP, true);
  Command(BN_CLICKED, IDC_OFM_NEW);
  f.view.SetText(IDC_OVERLAY_FORM_NAME, L"Receipt");
  Command(EN_CHANGE, IDC_OVERLAY_FORM_NAME);
  EXPECT_FALSE(f.view.IsEnabled(IDC_OFM_LOCATION));
  EXPECT_TRUE(f.view.IsEnabled(IDOK));
  ASSERT_TRUE(dialog.Ok());
  const auto receipt = std::find_if(Session().entries.begin(), Session().entries.end(),
                                    [](const FormInfoEntry& e) { return std::strcmp(e.fileName, "Receipt") == 0; });
  ASSERT_NE(receipt, Session().entries.end());
  EXPECT_EQ(receipt->location, f.oem().dwOvlSrcType);
}

}  // namespace
