// Preset files: a preset exported and imported again under a new name, read
// back byte by byte, and the checks a chosen file passes before import.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/oemdev/oemdev_builtin.h"
#include "common/facts/vendor_word.h"
#include "dproc/uni/presets/dialogs/edit_dialog.h"
#include "dproc/uni/model/attach/device_data_steps.h"
#include "dproc/uni/presets/dialogs/preset_disp_tables.h"
#include "dproc/uni/presets/dialogs/preset_file.h"
#include "dproc/uni/presets/dialogs/preset_file_dialog.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/model/attach/version_texts.h"
#include "dproc/uni/sheet/controls/library_texts.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"
#include "dproc/uni/presets/exchange/codec/oemdev_codec.h"
#include "dproc/uni/presets/exchange/text/refusal_note.h"
#include "dproc/uni/presets/seeding/seed_presets.h"
#include "dproc/uni/presets/store/preset_store.h"
#include "presets/preset_fixtures.h"
#include "support/temp_files.h"
#include "support/test_printers.h"

namespace {

// Sends presets through the file format and back. BuildPresetEntry makes a preset,
// ExportPresetToFile writes it, ReadEasySetFileHeader and CheckPresetFileImport judge the file,
// and ImportPresetFromFile makes a new preset from it, which Decoded turns into settings for
// comparison. ImportOnOtherPrinter runs the import steps through to the stored preset, and damaged
// files take the same path to show that the second printer's stored list stays as it was. The
// remaining tests cover the model's own files, the offered file name and the file dialog's texts.
constexpr WCHAR kPresetFilePrinter[] = L"Preset Files";
constexpr WCHAR kOtherPrinter[] = L"Preset Files Elsewhere";
// Initializing a namespace-scope constant registers both printers before the tests run. They share
// one driver, so a file exported on the first passes the model check on the second.
const bool kPresetFilePrinters = RegisterTestPrintersOfDriver(kModelDriver, {{kPresetFilePrinter, 0}, {kOtherPrinter, 0}});

// Turns a preset's text back into settings, laid over the built-in ones, so two presets can be
// compared by what they set. A failed read is reported but does not stop the helper, and the
// caller still gets a structure, not null.
std::unique_ptr<OEMDEV> Decoded(const EasySetEntry& entry) {
  auto oem = std::make_unique<OEMDEV>();
  InitBuiltinOEMDev(oem.get());
  // The header counts bytes while the parser takes characters, hence the division: 200 bytes are
  // 100 WCHARs.
  IniDocPtr doc(IniParseText(entry.text, entry.header.textBytes / sizeof(WCHAR)));
  // Eight ones stand in for the preset's own restore flags, so an original and its import are
  // decoded on the same terms even though their flags differ.
  const uint8_t all[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_TRUE(CodecOEMDev(kCodecRead, doc.get(), FALSE, oem.get(), all));
  return oem;
}

TEST(PresetFiles, AnExportedPresetImportsAsAPersonalPresetWithItsSettings) {
  HANDLE printer = OpenTestPrinter(kPresetFilePrinter);
  auto oem = std::make_unique<OEMDEV>();
  InitBuiltinOEMDev(oem.get());
  oem->nDuplex = 2;
  oem->nCopies = 4;
  // Two flags are set here so that the check on the imported preset, which expects eight zeros,
  // shows that an import does not carry them over.
  const uint8_t flags[8] = {1, 1, 0, 0, 0, 0, 0, 0};
  Entry original(BuildPresetEntry(L"Report copies", L"Four, two-sided\r\nfor the board", flags, 0, 1, 7, printer,
                                  oem.get()));
  // Closed before the assertion, which would leave the test at once on a null preset and skip the
  // call.
  ClosePrinter(printer);
  ASSERT_NE(original, nullptr);
  const std::wstring path = TempPath(L"preset-export.vsf");
  ASSERT_TRUE(ExportPresetToFile(*original, path.c_str()));

  const std::string bytes = ReadText(path);
  ASSERT_GT(bytes.size(), 3u);
  // The file starts with the UTF-8 byte-order mark, three bytes that come before the first
  // section.
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "a line ends without CR at " << i;
    }
  }
  EXPECT_NE(bytes.find("name=\"Report copies\"\r\n"), std::string::npos);
  // The comment's line break is written as the four characters \r\n, backslashes included, so the
  // value stays on one line of the file. Reading it back must give the real line break again.
  EXPECT_NE(bytes.find("comment=\"Four, two-sided\\r\\nfor the board\"\r\n"), std::string::npos);

  EASYSETHEADER header{};
  ASSERT_TRUE(ReadEasySetFileHeader(path.c_str(), &header));
  EXPECT_STREQ(header.name, L"Report copies");
  EXPECT_STREQ(header.model, kModelDriver);
  // A typed name and comment replace those in the file; the loop further down covers an import
  // without a typed comment.
  Entry copy(ImportPresetFromFile(path.c_str(), L"Report again", L"Imported"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->kind, kPresetPersonal);
  EXPECT_STREQ(copy->header.name, L"Report again");
  EXPECT_STREQ(copy->header.comment, L"Imported");
  // The icon travels with the file (its own export keeps it).
  EXPECT_EQ(copy->header.iconShown, 1);
  EXPECT_EQ(copy->header.iconIndex, 7);
  for (uint8_t f : copy->header.restoreFlags) EXPECT_EQ(f, 0);
  // Both sides are decoded over the same built-in settings, so a byte that differs comes from a
  // difference between the two texts. This covers the whole structure, not just nDuplex and
  // nCopies set above.
  EXPECT_EQ(memcmp(Decoded(*copy).get(), Decoded(*original).get(), sizeof(OEMDEV)), 0);
  // A device's name is never written to.
  for (const WCHAR* device : {L"NUL.vsf", L"COM1.vsf", L"aux"}) EXPECT_FALSE(ExportPresetToFile(*original, device));

  // Imported with no comment typed (the dialog's comment box left empty or
  // given none), the file's own comment and icon stay.
  for (const WCHAR* typed : {L"", static_cast<const WCHAR*>(nullptr)}) {
    Entry own(ImportPresetFromFile(path.c_str(), L"Report kept", typed));
    ASSERT_NE(own, nullptr);
    EXPECT_STREQ(own->header.name, L"Report kept");
    EXPECT_STREQ(own->header.comment, L"Four, two-sided\r\nfor the board");
    EXPECT_EQ(own->header.iconShown, 1);
    EXPECT_EQ(own->header.iconIndex, 7);
    // Exported again, it is the file it came from under its new name.
    const std::wstring again = TempPath(L"preset-export-again.vsf");
    // A second export shows that the comment and icon kept by the import are in the preset's data
    // and reach a new file, not just the header of the entry in memory.
    ASSERT_TRUE(ExportPresetToFile(*own, again.c_str()));
    EASYSETHEADER back{};
    ASSERT_TRUE(ReadEasySetFileHeader(again.c_str(), &back));
    EXPECT_STREQ(back.comment, L"Four, two-sided\r\nfor the board");
    EXPECT_NE(ReadText(again).find("iconIndex=7\r\n"), std::string::npos);
    DeleteFileW(again.c_str());
  }
}

// Each case starts from a header that fits the colour driver and changes at most one thing, the
// name, the header or the driver, so the expected message row points to a single check. Row 0 goes
// with Accept.
TEST(PresetFiles, AChosenFileIsCheckedInOrder) {
  EasySetList list;
  AppendEasySet(&list, SmallPreset(L"Mine"), kPresetPersonal);
  AppendEasySet(&list, SmallPreset(L"Ours"), kPresetShared);
  // The colour and mono drivers differ in model name and in the flag. The mono driver takes a file
  // that names the colour model, its own name without " Mono", but the colour driver refuses a
  // file of the mono one.
  const PresetFileDriver colour{L"VELMORA lumero M5X PS", false, L"EN-US", L"1.2.6"};
  const PresetFileDriver mono{L"VELMORA lumero M5X PS Mono", true, L"EN-US", L"1.2.6"};
  struct Case {
    const char* what;
    const PresetFileDriver* driver;
    const WCHAR* name;
    // Null when the case leaves the header as it is; the loop tests for that before calling.
    void (*change)(EASYSETHEADER* h);
    PresetFileVerdict::Kind kind;
    int row;
  };
  const Case cases[] = {
      {"a fitting file", &colour, L"New", nullptr, PresetFileVerdict::Accept, 0},
      {"a name only a shared preset has", &colour, L"Ours", nullptr, PresetFileVerdict::Accept, 0},
      {"an empty name", &colour, L"", nullptr, PresetFileVerdict::Refuse, 30},
      {"a name of blanks", &colour, L"  ", nullptr, PresetFileVerdict::Refuse, 164},
      {"a name with a line break", &colour, L"x]\r\n[OEMDEV]", nullptr, PresetFileVerdict::Refuse, 164},
      {"a name with a control character", &colour, L"a\x07", nullptr, PresetFileVerdict::Refuse, 164},
      {"no language, as the shipped files", &colour, L"New", [](EASYSETHEADER* h) { SetHeaderText(h->language, L""); },
       PresetFileVerdict::Accept, 0},
      {"a personal preset's name", &colour, L"Mine", nullptr, PresetFileVerdict::Refuse, 31},
      {"another language", &colour, L"New", [](EASYSETHEADER* h) { SetHeaderText(h->language, L"DE-DE"); },
       PresetFileVerdict::Refuse, 89},
      {"the language in other case", &colour, L"New", [](EASYSETHEADER* h) { SetHeaderText(h->language, L"en-us"); },
       PresetFileVerdict::Accept, 0},
      {"version number 2", &colour, L"New", [](EASYSETHEADER* h) { h->versionnum = 2; }, PresetFileVerdict::Refuse,
       89},
      {"the mono driver's file on the colour driver", &colour, L"New",
       [](EASYSETHEADER* h) { SetHeaderText(h->model, L"VELMORA lumero M5X PS Mono"); }, PresetFileVerdict::Refuse,
       256},
      {"the colour driver's file on the mono driver", &mono, L"New", nullptr, PresetFileVerdict::Accept, 0},
      {"another model on the mono driver", &mono, L"New",
       [](EASYSETHEADER* h) { SetHeaderText(h->model, L"VELMORA lumero M7 PS"); }, PresetFileVerdict::Refuse, 256},
      {"another system", &colour, L"New", [](EASYSETHEADER* h) { SetHeaderText(h->system, L"Windows NT x86"); },
       PresetFileVerdict::Refuse, 87},
      {"another driver version", &colour, L"New", [](EASYSETHEADER* h) { SetHeaderText(h->version, L"1.1.0"); },
       PresetFileVerdict::AskVersion, 88},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rebuilt on each pass, so one case's change cannot reach the next.
    EASYSETHEADER header{};
    header.versionnum = 1;
    SetHeaderText(header.model, L"VELMORA lumero M5X PS");
    SetHeaderText(header.system, L"Windows NT x64");
    SetHeaderText(header.version, L"1.2.6");
    SetHeaderText(header.language, L"EN-US");
    // Runs after the fitting values are in place, so what the case sets is what the check sees.
    if (c.change != nullptr) c.change(&header);
    const PresetFileVerdict verdict = CheckPresetFileImport(&header, c.name, &list, *c.driver);
    EXPECT_EQ(verdict.kind, c.kind);
    EXPECT_EQ(verdict.messageRow, c.row);
  }
  // A null header stands for a file that could not be read. It gets message row 89, the same as a
  // wrong version number or another language.
  const PresetFileVerdict unread = CheckPresetFileImport(nullptr, L"New", &list, colour);
  EXPECT_EQ(unread.messageRow, 89);
  // System and version stay empty here, and the verdict still carries the two model names: the
  // file's first, then the driver's.
  EASYSETHEADER other{};
  other.versionnum = 1;
  SetHeaderText(other.model, L"VELMORA lumero M7 PS");
  SetHeaderText(other.language, L"EN-US");
  const PresetFileVerdict model = CheckPresetFileImport(&other, L"New", &list, colour);
  EXPECT_EQ(model.arguments[0], L"VELMORA lumero M7 PS");  // the file's text is an argument, never the format
  EXPECT_EQ(model.arguments[1], L"VELMORA lumero M5X PS");
  ClearEasySetList(&list);
}

// The presets another printer stores, by kind and name, in their order.
std::vector<std::wstring> StoredNames(const WCHAR* printerName) {
  HANDLE printer = OpenTestPrinter(printerName);
  OEMDEV defaults{};
  InitBuiltinOEMDev(&defaults);
  // The list is walked after the printer is closed, so its entries must not depend on the handle.
  ListPtr stored(LoadPrinterEasySets(printer, defaults));
  ClosePrinter(printer);
  std::vector<std::wstring> names;
  // A null list gives no names, the same result as a printer with nothing stored.
  for (const EasySetEntry* e = stored != nullptr ? stored->first : nullptr; e != nullptr; e = e->next)
    names.push_back(std::to_wstring(e->kind) + L":" + e->header.name);
  // Each name has its kind in front, as in "1:2-up from the first" for a personal preset, so a
  // preset that changed kind or place would also make two snapshots differ.
  return names;
}

// Holds the controls of the preset list together with the name, sharing and comment fields, as the
// Edit Easy Set functions called below work on both groups.
RecordingDlgView EditView() {
  RecordingDlgView view;
  for (int id : {kEditList, kEditUp, kEditDown, kEditDelete, kEditImport, kEditExport, kEditOption, kEditRemaining,
                 kSaveName, kSaveSharing, kSaveComment})
    view.Add(id);
  return view;
}

// Runs the import of one file on the other printer as Edit Easy Set does: the
// file's header checked, the preset read, a row added, the rows stored on
// OK. True when the file became a stored preset.
bool ImportOnOtherPrinter(const std::wstring& path, const WCHAR* name) {
  HANDLE printer = OpenTestPrinter(kOtherPrinter);
  OEMDEV defaults{};
  InitBuiltinOEMDev(&defaults);
  ListPtr list(LoadPrinterEasySets(printer, defaults));
  ClosePrinter(printer);
  RecordingDlgView view = EditView();
  EditEasySetRows rows;
  if (!InitEditEasySet(view, rows, list.get(), false)) return false;
  EASYSETHEADER header{};
  // An unreadable header does not end the run here; it is passed on as null so that
  // CheckPresetFileImport refuses it as the dialog would.
  const bool readable = ReadEasySetFileHeader(path.c_str(), &header) != FALSE;
  // Kept in a local so that the pointer given to the driver description stays valid until the
  // check is done.
  const std::wstring language = GetLanguageTag();
  const PresetFileDriver driver{kModelDriver, false, language.c_str(), GetVersionText(VersionText::Driver)};
  // The name is compared with the personal rows now open in the dialog, not with what the printer
  // has stored.
  const PresetFileVerdict verdict =
      CheckPresetFileImport(readable ? &header : nullptr, name, EditRowNames(rows, kPresetPersonal), driver);
  // A verdict that asks a question, such as AskVersion for another driver version, also counts as
  // no import, since nobody is there to answer.
  if (verdict.kind != PresetFileVerdict::Accept) return false;
  // The settings are read only at this point. A file can pass the header check and still give no
  // preset, and the function must then report failure.
  if (!AddImportedEditRow(view, rows, ImportPresetFromFile(path.c_str(), name, L"From a file"))) return false;
  const PresetStoreTarget target{GetVendorWord(), kOtherPrinter, kModelDriver};
  // Up to here the new preset is just a row of the dialog; the OK step is what writes the rows to
  // the target printer.
  return OnEditEasySetOk(view, rows, list.get(), target) == IDOK;
}

// An import under a shared preset's name is asked about, with the name;
// the name of no shared preset (one only a personal preset has is refused
// earlier) is not, and the names compare as the list does, case and all.
TEST(PresetFiles, AnImportUnderASharedPresetsNameIsAskedAbout) {
  const std::vector<std::wstring> shared = {L"Default", L"Draft", L"Booklet"};
  const PresetFileVerdict ask = SharedNameQuestion(L"Draft", shared);
  EXPECT_EQ(ask.kind, PresetFileVerdict::AskSharedName);
  EXPECT_EQ(ask.messageRow, 167);
  EXPECT_EQ(ask.arguments[0], L"Draft");
  // Near misses: a different case, a longer name that begins with the shared one, and an empty
  // name.
  for (const WCHAR* name : {L"draft", L"Draft copy", L""}) {
    EXPECT_EQ(SharedNameQuestion(name, shared).kind, PresetFileVerdict::Accept) << name;
  }
  EXPECT_EQ(SharedNameQuestion(L"Draft", {}).kind, PresetFileVerdict::Accept);
}

TEST(PresetFiles, AFileExportedOnOnePrinterImportsOnAnotherAndHostileFilesChangeNothing) {
  // Clears what is kept for this driver under the user's key. Left over from an earlier run, a
  // personal preset named "2-up from the first" would make the first import fail as a name already
  // taken.
  DeleteUserTree(L"Software\\" + std::wstring(GetVendorWord()) + L"\\" + kModelDriver);
  HANDLE printer = OpenTestPrinter(kPresetFilePrinter);
  auto oem = std::make_unique<OEMDEV>();
  InitBuiltinOEMDev(oem.get());
  oem->nNup = 2;
  oem->nDuplex = 2;
  oem->bStaple = 1;
  const uint8_t flags[8] = {};
  Entry original(BuildPresetEntry(L"2-up stapled", L"", flags, 0, 0, 0, printer, oem.get()));
  ClosePrinter(printer);
  ASSERT_NE(original, nullptr);
  const std::wstring path = TempPath(L"preset-travels.vsf");
  ASSERT_TRUE(ExportPresetToFile(*original, path.c_str()));

  ASSERT_TRUE(ImportOnOtherPrinter(path, L"2-up from the first"));
  // Taken after the good import, so the list to be preserved is not empty and a lost or reordered
  // preset would show as well as an added one.
  const std::vector<std::wstring> before = StoredNames(kOtherPrinter);
  ASSERT_NE(std::find(before.begin(), before.end(), L"1:2-up from the first"), before.end());
  {
    ListPtr stored = StoredEasySets(kOtherPrinter);
    // Looked up by name and kind, because a shared preset may have the same name as a personal
    // one.
    const EasySetEntry* imported = FindEasySet(stored.get(), L"2-up from the first", kPresetPersonal);
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(memcmp(Decoded(*imported).get(), Decoded(*original).get(), sizeof(OEMDEV)), 0);
  }

  const std::string good = ReadText(path);
  // Swaps the first occurrence of a text in the good file. When the text is not there it returns
  // an empty string, so a case whose target has gone from the format stops at the assertion in the
  // loop and does not run on an unchanged file.
  auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    const size_t at = text.find(from);
    return at == std::string::npos ? std::string() : text.replace(at, from.size(), to);
  };
  struct Hostile {
    const char* what;
    std::string bytes;
  };
  // Most cases damage the good file in one place. The orientation case turns a line
  // "nOrientation=1" into "nOrientation=9" followed by "x=1", so the old value ends up under
  // another key. The list section case looks for ISPerPageNum after [InterSheet10] and cuts right
  // before it. The binary case gives its length, 8, because the literal contains zero bytes that
  // would otherwise end it.
  const Hostile hostile[] = {
      {"an empty file", ""},
      {"a byte-order mark alone", "\xEF\xBB\xBF"},
      {"binary bytes", std::string("\x00\xFF\x13\x37\x00\x00\x80\x81", 8) + std::string(4096, '\x7F')},
      {"half of the file", good.substr(0, good.size() / 2)},
      {"the first half of a code unit", good + "\xE3"},
      {"another model", replaced("VELMORA lumero M5X PS", "Some Other Printer")},
      {"version number 7", replaced("versionnum=1", "versionnum=7")},
      {"an [OEMDEV] value that overflows its field", replaced("PTInfoAuto.szKey=\"", "PTInfoAuto.szKey=\"" + std::string(600, 'x'))},
      {"no [OEMDEV] at all", good.substr(0, good.find("[OEMDEV]"))},
      {"a switch neither on nor off", replaced("\r\nbStaple=1\r\n", "\r\nbStaple=5\r\n")},
      {"an orientation the model lacks", replaced("\r\nnOrientation=", "\r\nnOrientation=9\r\nx=")},
      {"a list section cut at a line end", good.substr(0, good.find("ISPerPageNum", good.find("[InterSheet10]")))},
      {"cut inside the last value", good.substr(0, good.size() - 3)},
  };
  for (const Hostile& h : hostile) {
    SCOPED_TRACE(h.what);
    // Only the first case is meant to be empty; elsewhere an empty string means that the
    // replacement found nothing to replace.
    ASSERT_TRUE(!h.bytes.empty() || h.what == std::string("an empty file"));
    const std::wstring bad = TempPath(L"preset-hostile.vsf");
    ASSERT_TRUE(WriteText(bad, h.bytes));
    EXPECT_FALSE(ImportOnOtherPrinter(bad, L"Hostile"));
    // Compared after each file, so a change is reported under the case that caused it.
    EXPECT_EQ(StoredNames(kOtherPrinter), before);
  }
}

// The model's own preset files, as a user picks them for import: the name and
// comment come from the model's data, the file passes the checks, and the
// preset it gives holds the file's settings over the factory settings. A
// preset file from elsewhere carrying a line into its name is refused.
TEST(PresetFiles, TheShippedPresetFilesImport) {
  WIN32_FIND_DATAW found{};
  // The pattern has no directory, so the files are looked for in the current one, and the bare
  // names found can be opened from there as they are.
  HANDLE search = FindFirstFileW(L"ZEPLOR_*.VSF", &found);
  ASSERT_NE(search, INVALID_HANDLE_VALUE);
  int files = 0;
  const std::wstring language = GetLanguageTag();
  const PresetFileDriver driver{kModelDriver, false, language.c_str(), GetVersionText(VersionText::Driver)};
  do {
    const std::wstring path = found.cFileName;
    SCOPED_TRACE(std::string(path.begin(), path.end()));
    ++files;
    EASYSETHEADER header{};
    // Unlike the reader used for exported files, this one also fills in the name and comment from
    // the model's data, which the next two checks rely on.
    ASSERT_TRUE(ReadPresetFileHeaderNamed(path.c_str(), &header));
    EXPECT_NE(header.name[0], L'\0');
    EXPECT_NE(header.comment[0], L'\0');
    // No personal names are given, so a file cannot be refused for a name already in use, only for
    // what it contains.
    const PresetFileVerdict verdict = CheckPresetFileImport(&header, header.name, std::vector<std::wstring>{}, driver);
    EXPECT_EQ(verdict.kind, PresetFileVerdict::Accept) << verdict.messageRow;
    Entry entry(ImportPresetFromFile(path.c_str(), header.name, header.comment));
    // RefusalNote is not told which file is meant, so it is read straight after the import it
    // should explain and printed if that gave no preset.
    const std::wstring note = RefusalNote();
    ASSERT_NE(entry, nullptr) << std::string(note.begin(), note.end());
    EXPECT_STREQ(entry->header.name, header.name);
    EXPECT_STREQ(entry->header.comment, header.comment);
    EXPECT_EQ(entry->kind, kPresetPersonal);
    // One file is also checked for known settings, two-sided and several pages to a sheet, which
    // shows that the import applies the file's values and not just its name.
    if (path == L"ZEPLOR_2UP2SIDED.VSF") {
      EXPECT_EQ(Decoded(*entry)->nDuplex, 2);
      EXPECT_EQ(Decoded(*entry)->bNup, 1);
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  // A lower limit on the count, so the test cannot pass on a folder that has lost most of the
  // preset files.
  EXPECT_GE(files, 5);

  const std::wstring path = TempPath(L"preset-line-in-name.vsf");
  // The name's line break is in its escaped form here, so the file has one ordinary name line. It
  // turns into a real break, followed by a section heading, only when the value is read.
  ASSERT_TRUE(WriteText(path, "[DriverInfo]\r\nmodel=\"VELMORA lumero M5X PS\"\r\nversionnum=1\r\nlanguage=\"\"\r\n"
                              "[EasySetName]\r\nname=\"x]\\r\\n[OEMDEV]\"\r\n[OEMDEV]\r\nnCopies=2\r\n"));
  // With no name typed the file's own name would be used, and that is the one refused.
  EXPECT_EQ(ImportPresetFromFile(path.c_str(), nullptr, nullptr), nullptr);
  EXPECT_NE(RefusalNote().find(L"line break"), std::wstring::npos);
}

// Each character a file name cannot hold becomes one underscore, so "a/b:c*?" gives "a_b_c__" and
// a CR LF pair gives two. A final point merges with the one of the extension, and an empty name
// offers nothing, not a bare ".VSF".
TEST(PresetFiles, AnExportOffersThePresetsNameAsFileName) {
  EXPECT_EQ(OfferedExportName(L"Booklet A5"), L"Booklet A5.VSF");
  EXPECT_EQ(OfferedExportName(L"a/b:c*?"), L"a_b_c__.VSF");
  EXPECT_EQ(OfferedExportName(L"Ends with a point."), L"Ends with a point.VSF");
  EXPECT_EQ(OfferedExportName(L""), L"");
  EXPECT_EQ(OfferedExportName(L"x\r\ny"), L"x__y.VSF");
}

}  // namespace

namespace {

// The file dialog's title, labels and filter as the attach reads them from
// the model's data; the import filter is longer than a table row's text and
// still reaches the dialog whole.
constexpr int kNameLabelId = 1900, kCommentLabelId = 1905;

TEST(PresetFileTexts, TitleLabelsAndFilterComeFromTheModelsData) {
  XQFHANDLE* file = XqfOpen(L"ZEPLOR_D.XQF");
  ASSERT_NE(file, nullptr);
  LoadPresetDialogTexts({file, nullptr});
  // Closed before the texts are compared, so the tables must hold their own copies and not point
  // into the file.
  XqfClose(file);
  struct Case {
    int mode;
    const WCHAR* title;
    const WCHAR* name;
    const WCHAR* comment;
    // A wide string object, because the filter contains zero characters that separate its parts.
    // The lengths 51 and 31 count them, including the three at the end.
    std::wstring filter;
  };
  const Case cases[] = {
      {1, L"Import Easy Set", L"Preset &Name:", L"&Comment:",
       std::wstring(L"Easy Set files (*.vsf)\0*.vsf\0All files (*.*)\0*.*\0\0\0", 51)},
      {0, L"Export Easy Set", L"Preset &Name:", L"&Comment:", std::wstring(L"Easy Set files (*.vsf)\0*.vsf\0\0\0", 31)},
  };
  for (const Case& c : cases) {
    // Row 0 of the table is the dialog's title, row 1 the name label and row 2 the comment label;
    // mode 1 is the import, mode 0 the export.
    const DISPSTRTBL* table = EasySetFileTexts(c.mode);
    EXPECT_STREQ(table[0].text, c.title);
    EXPECT_EQ(table[1].ids[0], kNameLabelId);
    EXPECT_STREQ(table[1].text, c.name);
    EXPECT_EQ(table[2].ids[0], kCommentLabelId);
    EXPECT_STREQ(table[2].text, c.comment);
    // Compares the full length, zero characters included; a comparison of plain C strings would
    // stop after "Easy Set files (*.vsf)".
    EXPECT_EQ(EasySetFileFilterList(c.mode), c.filter) << c.mode;
  }
}

}  // namespace
