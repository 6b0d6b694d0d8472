// What the overlay form dialogs show and keep, over lists in memory: the
// rows of both kinds of form, the information text of a recorded form, and
// the management dialog's two lists (the device's answer marked afresh,
// moves, the validity of an edited form, OK and the close).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/devdesc/devdesc.h"
#include "dproc/uni/marks/forms/form_info_text.h"
#include "dproc/uni/marks/forms/form_list_rows.h"
#include "dproc/uni/marks/forms/form_manage_lists.h"
#include "support/memory_values.h"
#include "support/overlay_entries.h"

namespace {

WIDECMDROW Location(const char* keyword, const wchar_t* name, int32_t value) {
  WIDECMDROW row{};
  std::strncpy(row.head.keyword, keyword, sizeof row.head.keyword - 1);
  row.head.value = value;
  wcsncpy(row.name, name, 47);
  return row;
}

// The device's locations as the printer-overlay model names them.
const WIDECMDROW kLocations[] = {Location("OvlForm_HDD", L"Hard Disk", 0),
                                 Location("OvlForm_MemoryCard1", L"Memory Card", 1), WIDECMDROW{}};

FormInfoList ListOf(std::initializer_list<std::tuple<const char*, const char*, int32_t>> forms) {
  FormInfoList list;
  for (const auto& [file, form, location] : forms) {
    FormInfoEntry* e = AddFormInfoEntry(list, file, location);
    e->listed = true;
    std::strncpy(e->formName, form, sizeof e->formName - 1);
  }
  return list;
}

std::vector<std::string> Files(const std::vector<FormInfoEntry>& rows) {
  std::vector<std::string> out;
  for (const FormInfoEntry& e : rows) out.push_back(std::string(e.fileName) + (e.deviceFlag ? "*" : ""));
  return out;
}

TEST(FormListRows, BothKindsShowTheirNames) {
  FormPathEntry soft{L"C:\\Forms\\letter.vfo", {}};
  EXPECT_EQ(FormPathRowText(soft), L"letter.vfo") << "a form without a name shows its file alone";
  std::strcpy(soft.header.formNameA, "Letterhead");
  EXPECT_EQ(FormPathRowText(soft), L"letter.vfo (Letterhead)");

  FormInfoList list = ListOf({{"Invoice", "Invoice, two copies", 1}, {"Memo", "", 0}, {"Odd", "x", 7}});
  auto it = list.entries.begin();
  EXPECT_EQ(FormInfoRowText(*it++, kLocations), L"Invoice (Invoice, two copies) Memory Card");
  EXPECT_EQ(FormInfoRowText(*it++, kLocations), L"Memo Hard Disk") << "no name: the file and the location";
  EXPECT_EQ(FormInfoRowText(*it, kLocations), L"Odd (x) ") << "a location no row names shows no text";
}

TEST(FormInformation, TheLinesOfARecordedForm) {
  PAPERROW papers[3] = {};
  std::strcpy(papers[0].head.keyword, "UserPaper");
  papers[0].head.value = 256;  // a user size of the same measures is never named
  papers[0].width = 2100;
  papers[0].length = 2970;
  std::strcpy(papers[1].head.keyword, "A4");
  papers[1].head.value = 9;
  wcscpy(papers[1].name, L"A4");
  papers[1].width = 2100;
  papers[1].length = 2970;
  DEVDESC desc{};
  desc.PaperSizeRows = papers;
  const WCHAR labels[7][48] = {L"Form Name:", L"File Name:", L"Folder:", L"Paper Size:",
                               L"Orientation:", L"Color Mode:", L"Resolution:"};
  FORMFILEHEADER head{};
  std::strcpy(head.formNameA, "Letterhead");
  head.paperWidth = 2100;
  head.paperLength = 2970;
  head.colour = 1;
  head.orientation = 2;
  head.resolution = 300;
  EXPECT_EQ(FormInformationText(L"C:\\Forms\\letter.vfo", &head, desc, labels),
            L"Form Name:\tLetterhead\r\nFile Name:\tletter.vfo\r\nFolder:\tC:\\Forms\r\n\r\n"
            L"Paper Size:\tA4\r\nOrientation:\tLandscape\r\nColor Mode:\tGrayscale\r\nResolution:\t300 dpi\r\n");
  // A head that cannot be read: empty values, resolution 0.
  EXPECT_EQ(FormInformationText(L"C:\\gone.vfo", nullptr, desc, labels),
            L"Form Name:\t\r\nFile Name:\tgone.vfo\r\nFolder:\tC:\r\n\r\nPaper Size:\t\r\nOrientation:\t\r\n"
            L"Color Mode:\t\r\nResolution:\t0 dpi\r\n");
  head.paperWidth = 1000;
  EXPECT_EQ(PaperNameOfSize(desc, 1000, 2970), L"");
}

// The device's forms join the list; the marks of an earlier opening go
// first, so a form the device dropped is editable again.
TEST(FormManageLists, TheDevicesAnswerIsMarkedAfresh) {
  FormInfoList list = ListOf({{"Letterhead", "Old name", 0}, {"Gone", "", 0}});
  list.entries.back().deviceFlag = 1;  // reported at the last opening
  OVERLAYENTRY reported[] = {DeviceOverlayEntry("LETTERHEAD", "Company letterhead", "OvlForm_HDD"),
                             DeviceOverlayEntry("Invoice", "Invoice form", "OvlForm_MemoryCard1"),
                             DeviceOverlayEntry("Stamp", "", "OvlForm_Unknown"), DeviceOverlayEntry("", "no name", "OvlForm_HDD")};
  OverlayInfo answer{static_cast<uint32_t>(std::size(reported)), reported};
  MarkDeviceForms(list, &answer, kLocations, 0);
  const FormManageLists lists = PartitionForms(list);
  EXPECT_EQ(Files(lists.driver), (std::vector<std::string>{"Letterhead*", "Gone"}))
      << "a listed form the device holds keeps its own name and gets the mark";
  EXPECT_STREQ(lists.driver[0].formName, "Old name");
  EXPECT_EQ(Files(lists.available), (std::vector<std::string>{"Invoice*", "Stamp*"}));
  EXPECT_STREQ(lists.available[0].formName, "Invoice form");
  EXPECT_EQ(lists.available[0].location, 1);
  EXPECT_EQ(lists.available[1].location, 0) << "an unknown location keyword takes the default location";

  // Texts that fill their fields are read within them.
  OVERLAYENTRY full{};
  std::memset(full.name, 'N', sizeof full.name);
  std::memset(full.text, 'T', sizeof full.text);
  std::memset(full.location, 'L', sizeof full.location);
  OverlayInfo one{1, &full};
  FormInfoList other;
  MarkDeviceForms(other, &one, kLocations, 1);
  ASSERT_EQ(other.entries.size(), 1u);
  EXPECT_EQ(std::string(other.entries.front().fileName), std::string(40, 'N'));
  EXPECT_EQ(std::string(other.entries.front().formName), std::string(63, 'T'));
  EXPECT_EQ(other.entries.front().location, 1);
}

TEST(FormManageLists, MovesOkAndCloseKeepTheDriversForms) {
  FormInfoList list = ListOf({{"Mine", "typed", 0}});
  OVERLAYENTRY reported[] = {DeviceOverlayEntry("Letterhead", "Company letterhead", "OvlForm_HDD"),
                             DeviceOverlayEntry("Invoice", "Invoice form", "OvlForm_MemoryCard1")};
  OverlayInfo answer{2, reported};
  MarkDeviceForms(list, &answer, kLocations, 0);
  FormManageLists lists = PartitionForms(list);
  EXPECT_EQ(AddAvailableForm(lists, 5), -1);
  EXPECT_EQ(AddAvailableForm(lists, 0), 1);
  EXPECT_EQ(Files(lists.driver), (std::vector<std::string>{"Mine", "Letterhead*"}));
  EXPECT_TRUE(lists.driver[1].listed);
  // Removed: the device's form goes back, a form typed by hand is dropped.
  EXPECT_EQ(RemoveDriverForm(lists, 1), 1);
  EXPECT_EQ(Files(lists.available), (std::vector<std::string>{"Invoice*", "Letterhead*"}));
  EXPECT_FALSE(lists.available[1].listed);
  EXPECT_EQ(RemoveDriverForm(lists, 0), -1);
  EXPECT_TRUE(lists.driver.empty());
  EXPECT_EQ(AddAvailableForm(lists, 1), 0);

  // Cancel: the close drops what only the device holds; the list is as before.
  FormInfoList cancelled;
  cancelled.entries = list.entries;
  DropUnlistedDeviceForms(cancelled);
  ASSERT_EQ(cancelled.entries.size(), 1u);
  EXPECT_STREQ(cancelled.entries.front().fileName, "Mine");

  // OK: exactly the driver's forms stay after the close.
  RebuildFormList(list, lists);
  DropUnlistedDeviceForms(list);
  ASSERT_EQ(list.entries.size(), 1u);
  EXPECT_STREQ(list.entries.front().fileName, "Letterhead");
  EXPECT_STREQ(list.entries.front().formName, "Company letterhead");
  EXPECT_TRUE(list.entries.front().listed);
}

TEST(FormManageLists, AnEditedFormMustBeNamedAndUnique) {
  FormManageLists lists;
  const FormInfoList named = ListOf({{"Letterhead", "", 0}, {"Invoice", "", 1}});
  lists.driver.assign(named.entries.begin(), named.entries.end());
  FormInfoEntry available{};
  std::strcpy(available.fileName, "Stamp");
  available.deviceFlag = 1;
  lists.available.push_back(available);
  FormInfoEntry edited{};
  edited.listed = true;
  lists.driver.push_back(edited);
  struct Case {
    const char* file;
    int32_t location;
    bool valid;
  } cases[] = {
      {"", 0, false},
      {"letterhead", 0, false},  // another driver form, other case, same place
      {"letterhead", 1, true},   // the same file in another place
      {"STAMP", 0, false},       // an available form
      {"New", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::strcpy(lists.driver[2].fileName, c.file);
    lists.driver[2].location = c.location;
    EXPECT_EQ(DriverFormValid(lists, 2, kLocations), c.valid);
  }
  EXPECT_TRUE(DriverFormValid(lists, -1, kLocations)) << "nothing selected";
}

TEST(FormManageLists, OkNeverDropsADriversFormForAnAvailableOne) {
  FormManageLists lists;
  for (uint32_t i = 0; i < kFormListLimit; ++i) {
    FormInfoEntry e{};
    std::snprintf(e.fileName, sizeof e.fileName, "Device%u", i);
    e.deviceFlag = 1;
    lists.available.push_back(e);
  }
  FormInfoEntry mine{};
  std::strcpy(mine.fileName, "Mine");
  mine.listed = true;
  lists.driver.push_back(mine);
  FormInfoList list;
  RebuildFormList(list, lists);
  ASSERT_FALSE(list.entries.empty());
  EXPECT_STREQ(list.entries.front().fileName, "Mine");
  EXPECT_TRUE(list.entries.front().listed);
  EXPECT_EQ(list.entries.size(), kFormListLimit);
}

}  // namespace
