// The two overlay-form lists over values in memory: the path list of
// recorded form files (files that are gone or not forms left out, values
// without their terminator, a damaged count) and the list of forms held in
// the device ("file,form,location" with commas in names, case, keywords).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/oemdev/oemdev.h"
#include "dproc/uni/marks/forms/form_info_list.h"
#include "dproc/uni/marks/forms/form_path_list.h"
#include "dproc/uni/marks/forms/form_session.h"
#include "dproc/uni/presets/exchange/exports/overlay_rows.h"
#include "dproc/uni/presets/store/preset_session_lists.h"
#include "support/form_files.h"
#include "support/memory_values.h"
#include "support/temp_files.h"

namespace {

// Runs the overlay-form lists over values held in memory, written by hand in the stored layout:
// FormCount plus Form1, Form2 and so on. The usual path is to fill a Store, open a list that takes
// ownership of it, change entries, save, and then read the renumbered values back with Text and
// Count. The later tests hand the lists to a session, or turn them into OVERLAYROW records and
// back. PutText can leave out the closing zero, since stored text may lack it.
void PutText(MemoryValues& values, const std::wstring& name, const std::wstring& text, bool terminated = true) {
  const BYTE* bytes = reinterpret_cast<const BYTE*>(text.c_str());
  values.values[name] = {REG_SZ, std::vector<BYTE>(bytes, bytes + (text.size() + (terminated ? 1 : 0)) * 2)};
}

void PutCount(MemoryValues& values, DWORD count) {
  const BYTE* bytes = reinterpret_cast<const BYTE*>(&count);
  values.values[L"FormCount"] = {REG_DWORD, std::vector<BYTE>(bytes, bytes + 4)};
}

std::wstring Text(const MemoryValues& values, const std::wstring& name) {
  const auto it = values.values.find(name);
  if (it == values.values.end()) return L"<none>";
  return std::wstring(reinterpret_cast<const WCHAR*>(it->second.bytes.data()), it->second.bytes.size() / 2 - 1);
}

// The value must exist, since at() throws otherwise. Tests therefore call this only after PutCount
// or a save.
DWORD Count(const MemoryValues& values) {
  DWORD count = 0;
  std::memcpy(&count, values.values.at(L"FormCount").bytes.data(), 4);
  return count;
}

// A store the list owns, still readable by the test.
struct Store {
  // Has to stay declared before `values`: members are initialised in declaration order, and
  // `values` takes its pointer from this one.
  std::unique_ptr<MemoryValues> owned = std::make_unique<MemoryValues>();
  // Still points at the same object after `owned` is moved into a list, but only for as long as
  // that list lives.
  MemoryValues* values = owned.get();
};

TEST(FormPathList, LeavesOutGoneFilesAndSavesWithoutThem) {
  const std::wstring a = FormFile(L"forms_a.vfo", L"Letterhead");
  const std::wstring c = FormFile(L"forms_c.vfo", L"Invoice");
  const std::wstring notForm = TempPath(L"forms_text.txt");
  WriteText(notForm, "just text");
  Store store;
  // Four values are announced, of which two name real form files, so the save has to close gaps as
  // well as shorten the list.
  PutCount(*store.values, 4);
  PutText(*store.values, L"Form1", a);
  PutText(*store.values, L"Form2", TempPath(L"forms_gone.vfo"));
  PutText(*store.values, L"Form3", c, false);  // as the job that records a form writes it
  PutText(*store.values, L"Form4", notForm);
  auto list = OpenFormList(std::move(store.owned));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->entries.size(), 2u);
  EXPECT_EQ(FormListEntryAt(*list, 0)->path, a);
  EXPECT_EQ(FormListEntryAt(*list, 1)->path, c);
  EXPECT_EQ(FormFileDisplayName(FormListEntryAt(*list, 1)->header), L"Invoice");
  // The entries are 0 and 1; an index one past the end and a negative one both answer null instead
  // of reading outside the list.
  EXPECT_EQ(FormListEntryAt(*list, 2), nullptr);
  EXPECT_EQ(FormListEntryAt(*list, -1), nullptr);
  ASSERT_TRUE(SaveFormList(*list));
  EXPECT_EQ(Count(*store.values), 2u);
  EXPECT_EQ(Text(*store.values, L"Form1"), a);
  // The form stored as Form3 moves up to Form2, because saving numbers the remaining entries from
  // 1 without gaps. The old Form3 and Form4 must then go, or stale values would stay behind the
  // new count.
  EXPECT_EQ(Text(*store.values, L"Form2"), c);
  EXPECT_EQ(Text(*store.values, L"Form3"), L"<none>");
  EXPECT_EQ(Text(*store.values, L"Form4"), L"<none>");

  // Add takes only form files and says why it refuses; Remove unlinks.
  FormFileCheck why = FormFileCheck::Form;
  EXPECT_EQ(AddFormListEntry(notForm.c_str(), *list, &why), nullptr);
  EXPECT_EQ(why, FormFileCheck::NotAForm);
  EXPECT_EQ(AddFormListEntry(nullptr, *list, &why), nullptr);
  // The same path is already the first entry, and it is taken again: this list does not refuse
  // duplicates. The order is now a, c, a.
  FormPathEntry* added = AddFormListEntry(a.c_str(), *list, &why);
  ASSERT_NE(added, nullptr);
  // Removes the first a, not the one just added, so c, a is left and the save below must write
  // them in that order.
  EXPECT_TRUE(RemoveFormListEntry(*list, FormListEntryAt(*list, 0)));
  EXPECT_FALSE(RemoveFormListEntry(*list, nullptr));
  ASSERT_TRUE(SaveFormList(*list));
  EXPECT_EQ(Count(*store.values), 2u);
  EXPECT_EQ(Text(*store.values, L"Form1"), c);
  EXPECT_EQ(Text(*store.values, L"Form2"), a);
}

TEST(FormPathList, ADamagedCountOrValueIsReadSafely) {
  const std::wstring a = FormFile(L"forms_d.vfo", L"Draft form");
  Store store;
  // The count claims 4294967295 entries where three values exist. Opening must come to an end and
  // keep just what can be read.
  PutCount(*store.values, 0xFFFFFFFFu);
  PutText(*store.values, L"Form1", a);
  // A number where text is expected; its four bytes must not be taken for a path.
  store.values->values[L"Form2"] = {REG_DWORD, {1, 0, 0, 0}};
  // 600 characters are well past MAX_PATH (260), so this value must be skipped, not cut to a
  // shorter path.
  PutText(*store.values, L"Form3", std::wstring(600, L'x'));
  auto list = OpenFormList(std::move(store.owned));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->entries.size(), 1u);
  EXPECT_EQ(list->entries.front().path, a);
  // A save that fails part-way answers false; what it wrote before stays.
  store.values->FailAt(2);
  EXPECT_FALSE(SaveFormList(*list));
  EXPECT_EQ(Text(*store.values, L"Form1"), a);
  // No count at all: an empty list, and its save deletes nothing.
  Store empty;
  PutText(*empty.values, L"Form1", a);
  auto none = OpenFormList(std::move(empty.owned));
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->entries.empty());
  ASSERT_TRUE(SaveFormList(*none));
  EXPECT_EQ(Text(*empty.values, L"Form1"), a);
  // The save writes a count of 0 where none was stored, although it leaves Form1 as it was.
  EXPECT_EQ(Count(*empty.values), 0u);
}

// The rows are static because callers get a bare pointer that must outlive the call. No row count
// goes with it; the third row stays zeroed behind the two named ones.
const WIDECMDROW* Locations() {
  static WIDECMDROW rows[3] = {};
  std::strcpy(rows[0].head.keyword, "HDD");
  rows[0].head.value = 1;
  std::strcpy(rows[1].head.keyword, "Memory");
  rows[1].head.value = 2;
  return rows;
}

TEST(FormInfoList, SplitsEveryStoredShape) {
  struct Case {
    const WCHAR* value;
    const WCHAR* file;
    const WCHAR* form;
    int32_t location;
  };
  // The first comma ends the file and, when there are more, the last one starts the location;
  // whatever lies between is the form name. "SIGN,Smith, Jones, and Sons,2" thus gives SIGN,
  // "Smith, Jones, and Sons" and 2. With a single comma the rest is the name and the location is
  // 0. Keywords match in any case and an unknown one gives 0; too large a number stops at
  // 2147483647, and "12abc" reads as 12.
  const Case cases[] = {
      {L"LETTER01,Letterhead,2", L"LETTER01", L"Letterhead", 2},
      {L"LETTER01,,1", L"LETTER01", L"", 1},
      {L"SIGN,Smith, Jones, and Sons,2", L"SIGN", L"Smith, Jones, and Sons", 2},
      {L"LONE", L"LONE", L"", 0},
      {L"HALF,Only a name", L"HALF", L"Only a name", 0},
      {L"KEY,Form,Memory", L"KEY", L"Form", 2},
      {L"KEY,Form,hdd", L"KEY", L"Form", 1},
      {L"KEY,Form,Cloud", L"KEY", L"Form", 0},
      {L"NEG,Form, -5", L"NEG", L"Form", -5},
      {L"BIG,Form,99999999999", L"BIG", L"Form", 2147483647},
      {L"JUNK,Form,12abc", L"JUNK", L"Form", 12},
  };
  for (const Case& c : cases) {
    // Narrows each character on its own, which is enough because the values in the table are plain
    // ASCII.
    SCOPED_TRACE(testing::Message() << std::string(c.value, c.value + wcslen(c.value)));
    const FormInfoFields fields = SplitFormInfoValue(c.value);
    EXPECT_EQ(fields.file, c.file);
    EXPECT_EQ(fields.form, c.form);
    EXPECT_EQ(FormLocationOf(fields.location, Locations()), c.location);
  }
}

TEST(FormInfoList, OpensEachFormOnceAndSavesWhatIsListed) {
  Store store;
  PutCount(*store.values, 5);
  PutText(*store.values, L"Form1", L"letter01,Letterhead,1");
  PutText(*store.values, L"Form2", L"LETTER01,Other name,1");  // the same form in other case
  PutText(*store.values, L"Form3", L"LETTER01,On memory,2");   // the same file elsewhere
  PutText(*store.values, L"Form4", L"SIGN,Smith, Jones,1", false);
  PutText(*store.values, L"Form5", L",No file,1");
  auto list = OpenFormInfoList(std::move(store.owned), Locations());
  ASSERT_NE(list, nullptr);
  // Five values give three entries: Form2 repeats the file and location of Form1, and Form5 has no
  // file. Form3 stays, because the same file at another location is another form.
  ASSERT_EQ(list->entries.size(), 3u);
  FormInfoEntry* first = FindFormInfoEntry(*list, "Letter01", 1);
  ASSERT_NE(first, nullptr);
  // Of two values for the same form the first wins, so "Other name" is dropped.
  EXPECT_STREQ(first->formName, "Letterhead");
  EXPECT_TRUE(first->listed);
  EXPECT_EQ(first->deviceFlag, 0);
  FormInfoEntry* sign = FindFormInfoEntry(*list, "sign", 1);
  ASSERT_NE(sign, nullptr);
  EXPECT_STREQ(sign->formName, "Smith, Jones");

  // An added entry is not listed (nor saved) until its caller marks it.
  EXPECT_EQ(AddFormInfoEntry(*list, "LETTER01", 1), nullptr);
  FormInfoEntry* added = AddFormInfoEntry(*list, "A_VERY_LONG_FILE_NAME_OF_MORE_THAN_FORTY_CHARACTERS", 2);
  ASSERT_NE(added, nullptr);
  // The name has 51 characters and is cut to the first 40, ending at "FORTY".
  EXPECT_EQ(std::strlen(added->fileName), 40u);
  EXPECT_FALSE(added->listed);
  ASSERT_TRUE(SaveFormInfoList(*list));
  // The list now holds four entries, but the added one is not marked as listed, so three are
  // counted and written.
  EXPECT_EQ(Count(*store.values), 3u);
  EXPECT_EQ(Text(*store.values, L"Form1"), L"letter01,Letterhead,1");
  EXPECT_EQ(Text(*store.values, L"Form2"), L"LETTER01,On memory,2");
  EXPECT_EQ(Text(*store.values, L"Form3"), L"SIGN,Smith, Jones,1");
  EXPECT_EQ(Text(*store.values, L"Form4"), L"<none>");
  // One entry becomes listed and another is removed, so the count stays at 3 while the contents
  // change: the new entry takes the last place.
  added->listed = true;
  EXPECT_TRUE(RemoveFormInfoEntry(*list, first));
  ASSERT_TRUE(SaveFormInfoList(*list));
  EXPECT_EQ(Count(*store.values), 3u);
  // The empty form name still gets its place, hence the two commas in a row. Without it the 2
  // would be read back as the name.
  EXPECT_EQ(Text(*store.values, L"Form3"), L"A_VERY_LONG_FILE_NAME_OF_MORE_THAN_FORTY,,2");
  // What was saved opens again the same, the comma in a name included.
  auto again = OpenFormInfoList(std::make_unique<MemoryValues>(*store.values), Locations());
  ASSERT_EQ(again->entries.size(), 3u);
  EXPECT_STREQ(FindFormInfoEntry(*again, "SIGN", 1)->formName, "Smith, Jones");
}

// The session's list: an overlay the settings ask for goes off when the list
// offers no form (for device forms their name goes too, and the host is told
// to apply); the chosen position stays inside the list.
TEST(SessionForms, SwitchOffAnOverlayWithNoFormAndKeepThePositionInside) {
  struct Case {
    const char* what;
    bool deviceForms;
    // How many form files to add; the device cases take 0 for a list that opened empty and -1 for
    // one left null.
    int forms;
    int16_t position;
    bool overlayAfter;
    // Stands for two results that go together: the return value of AdoptSessionForms, and whether
    // the device form's name was cleared.
    bool apply;
    int16_t positionAfter;
  };
  // With two forms, position 1 is kept, while 5 and -1 both fall back to 0, the first form. With
  // no form the position becomes -1, whatever it was.
  const Case cases[] = {
      {"two forms, position 1", false, 2, 1, true, false, 1},
      {"two forms, position past them", false, 2, 5, true, false, 0},
      {"two forms, none chosen", false, 2, -1, true, false, 0},
      {"no form on this computer", false, 0, 0, false, false, -1},
      {"no form in the device", true, 0, 0, false, true, -1},
      {"the device list did not open", true, -1, 0, false, true, -1},
  };
  const std::wstring file = FormFile(L"forms_session.vfo", L"Session form");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto forms = std::make_unique<SessionForms>();
    forms->deviceForms = c.deviceForms;
    if (c.deviceForms && c.forms >= 0) {
      forms->infos = OpenFormInfoList(std::make_unique<MemoryValues>(), Locations());
    } else if (!c.deviceForms) {
      forms->paths = OpenFormList(std::make_unique<MemoryValues>());
      // Adding one file several times is enough to reach the wanted count, since the path list
      // takes duplicates.
      for (int i = 0; i < c.forms; ++i) AddFormListEntry(file.c_str(), *forms->paths);
    }
    SESSIONWORK work{};
    OEMDEV oem{};
    oem.bOverlay = 1;
    oem.nFormListPos = c.position;
    std::strcpy(oem.szOvlFname_PS, "LETTER01");
    // Ownership of the forms passes to the session work here; from now on they are reached through
    // overlayRecord.
    EXPECT_EQ(AdoptSessionForms(&work, &oem, std::move(forms)), c.apply);
    EXPECT_EQ(oem.bOverlay != 0, c.overlayAfter);
    EXPECT_EQ(oem.szOvlFname_PS[0] == '\0', c.apply);
    const SessionForms* held = static_cast<const SessionForms*>(work.overlayRecord);
    ASSERT_NE(held, nullptr);
    // The position is brought into range in a separate step, fed with the count of the list just
    // adopted.
    ClampListPositions(held->Count(), 0, 0, &oem);
    EXPECT_EQ(oem.nFormListPos, c.positionAfter);
    // Needed in every round, as overlayRecord is a plain pointer that frees nothing by itself.
    // `held` must not be used after this.
    FreeSessionForms(&work);
    EXPECT_EQ(work.overlayRecord, nullptr);
  }
}

// The rows a settings file or preset carries, and back: the device forms
// that were listed, each once with its name; the form files that are there.
TEST(OverlayRows, CarryTheListsThereAndBack) {
  Store store;
  PutCount(*store.values, 3);
  PutText(*store.values, L"Form1", L"LETTER01,Smith, Jones,1");
  PutText(*store.values, L"Form2", L"INVOICE,,2");
  PutText(*store.values, L"Form3", L"letter01,Again,1");
  auto infos = OpenFormInfoList(std::move(store.owned), Locations());
  ASSERT_NE(AddFormInfoEntry(*infos, "NOT_LISTED", 1), nullptr);
  std::vector<OVERLAYROW> rows = OverlayRowsOf(*infos);
  // Four candidates leave two rows: the third value repeats LETTER01 at location 1 and is dropped
  // on opening, and NOT_LISTED was added but never marked as listed.
  ASSERT_EQ(rows.size(), 2u);
  rows.push_back(rows[0]);  // a file carried twice is taken once
  FormInfoList back;
  EXPECT_EQ(FillFormInfoList(back, rows), 2);
  // Counts by the same rules as the fill above: three rows, one of them a repeat, give 2.
  EXPECT_EQ(UsableOverlayRows(rows, false), 2);
  ASSERT_NE(FindFormInfoEntry(back, "LETTER01", 1), nullptr);
  EXPECT_STREQ(FindFormInfoEntry(back, "LETTER01", 1)->formName, "Smith, Jones");
  // Entries filled from rows count as listed at once, unlike those from AddFormInfoEntry, so the
  // next save keeps them.
  EXPECT_TRUE(FindFormInfoEntry(back, "INVOICE", 2)->listed);

  const std::wstring there = FormFile(L"forms_rows.vfo", L"Rows");
  FormPathList paths;
  ASSERT_NE(AddFormListEntry(there.c_str(), paths), nullptr);
  std::vector<OVERLAYROW> pathRows = OverlayRowsOf(paths);
  OVERLAYROW gone{};
  wcscpy(gone.szPath, TempPath(L"forms_rows_gone.vfo").c_str());
  pathRows.push_back(gone);
  pathRows.push_back(OVERLAYROW{});
  FormPathList filled;
  // Of the three rows one names a real form file, one a file that is gone, and one is empty; only
  // the first is taken.
  EXPECT_EQ(FillFormList(filled, pathRows), 1);
  EXPECT_EQ(filled.entries.front().path, there);
  EXPECT_EQ(UsableOverlayRows(pathRows, true), 1);
}

}  // namespace
