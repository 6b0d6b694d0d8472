// The accessors answer for document, printer and empty sessions as the
// session table says, and without a context at all.
#include <gtest/gtest.h>
#include <windows.h>

#include <compstui.h>

#include <cstring>
#include <memory>
#include <vector>

#include "common/host/oem_records.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/session/help_printer.h"
#include "common/session/session_accessors.h"
#include "common/session/session_default_devoption.h"
#include "test_printer.h"

namespace {

// Checks what each session accessor answers for every sort of page context. A fixture builds a
// document session and a printer session whose parent it is, and puts each behind a property
// page's lParam, which is where the accessors find it. The tests then change flags, header bytes,
// parents or host records in place and ask again. Later fixtures swap the made-up sheet handle for
// a real printer, to cover stored defaults and the help printer. The empty session and the
// installed defaults outlive a test, so teardown has to reset them.
uintptr_t U(const void* p) { return reinterpret_cast<uintptr_t>(p); }
// Lets the table's lambdas wrap flags, BOOLs and counts exactly as they wrap pointers and handles:
// an integer converts to this overload, a pointer takes the other.
uintptr_t U(uintptr_t v) { return v; }

// Holds one session of each kind plus the host records they point to. Everything lives in the
// fixture, so the raw pointers between the pieces stay valid for the whole test, and a test can
// alter a record directly and see the accessors follow.
class SessionAccessors : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_ = std::make_unique<DOCSESSION>();
    prn_ = std::make_unique<PRNSESSION>();
    doc_->head = {1, kSessionKindDocument};
    doc_->uipsParam = &sheet_;
    doc_->cuipParam = &commonUi_;
    doc_->changed = 1;
    // The document's flag is 7 and the printer session's is 3, just as the handles 0x1234 and
    // 0x5678 differ, so an answer taken from the wrong session shows up as a wrong number.
    doc_->applyFlag = 7;
    sheet_.hPrinter = reinterpret_cast<HANDLE>(0x1234);
    sheet_.pPrinterName = const_cast<PWSTR>(L"Sheet Printer");
    sheet_.pOEMDM = &hostOEMDev_;
    // Together these two bits read as 0x41 in the table. They leave the document permitted, deny
    // the printer and switch job settings mode off.
    sheet_.dwFlags = kSheetUserDefault | kSheetPrinterNoPermission;
    commonUi_.pPublicDM = &publicDM_;
    prn_->head = {1, kSessionKindPrinter};
    prn_->printer = reinterpret_cast<HANDLE>(0x5678);
    prn_->parent = doc_.get();
    prn_->applyFlag = 3;
    docPage_.lParam = reinterpret_cast<LPARAM>(doc_.get());
    prnPage_.lParam = reinterpret_cast<LPARAM>(prn_.get());
    // The first header byte says valid and the second gives a kind, 9, that is neither document
    // nor printer. Accessors must stop at that byte, because the rest of the buffer has no session
    // layout.
    otherKind_[0] = 1;
    otherKind_[1] = 9;
    otherPage_.lParam = reinterpret_cast<LPARAM>(otherKind_);
  }
  // The empty session is shared by all tests, so a flag left set there would leak into the next
  // one. The defaults are dropped because a derived fixture installs a pointer to its own member,
  // which dies with the test.
  void TearDown() override {
    SetApplyFlag(GetEmptyPageContext(), 0);
    SetSessionDefaults(nullptr);
  }
  // Goes through GetEmptyPageContext each time, which points lParam back at the session even after
  // a test has overwritten it.
  DOCSESSION* Empty() { return reinterpret_cast<DOCSESSION*>(GetEmptyPageContext()->lParam); }

  std::unique_ptr<DOCSESSION> doc_;
  std::unique_ptr<PRNSESSION> prn_;
  OEMUIPSPARAM sheet_{};
  OEMCUIPPARAM commonUi_{};
  OEMDEV hostOEMDev_{};
  DEVMODEW publicDM_{};
  uint8_t otherKind_[64]{};
  PROPSHEETPAGEW docPage_{}, prnPage_{}, otherPage_{};
};

// Columns: document, printer, empty session, no context, unknown kind byte.
TEST_F(SessionAccessors, AnswerAsTheSessionTableSays) {
  // Every result is flattened to uintptr_t so that one table can hold pointers, handles, flags and
  // BOOLs. The lambdas capture nothing, which is what lets them convert to the plain function
  // pointer.
  struct Row {
    const char* name;
    uintptr_t (*call)(PAGECONTEXT*);
    uintptr_t want[5];
  };
  // No context and an unknown kind answer with the invalid handle, while the empty session answers
  // null; callers have to tell the two apart.
  const uintptr_t invalid = U(INVALID_HANDLE_VALUE);
  DOCSESSION* empty = Empty();
  // A printer session answers from its own records for the current and saved settings, device
  // options, work area and apply flag, but borrows sheet flags, public DEVMODE, scratch record and
  // per-page work from its parent. Permissions differ by case: the empty session is denied both,
  // whereas a missing context or unknown kind is granted both.
  const Row rows[] = {
      {"GetCurOEMDev",
       [](PAGECONTEXT* c) { return U(GetCurOEMDev(c)); },
       {U(&hostOEMDev_), U(&prn_->currentOEMDev), 0, 0, 0}},
      {"GetCurPrinter", [](PAGECONTEXT* c) { return U(GetCurPrinter(c)); }, {0x1234, 0x5678, 0, invalid, invalid}},
      // Only a caller's empty session names a printer (see below); the
      // document session has its handle, the driver's own empty session none.
      {"GetEmptySessionPrinterName",
       [](PAGECONTEXT* c) { return U(GetEmptySessionPrinterName(c)); },
       {0, 0, 0, 0, 0}},
      {"GetSheetFlags", [](PAGECONTEXT* c) { return U(GetSheetFlags(c)); }, {0x41, 0x41, 0, 0, 0}},
      {"IsDocPermitted", [](PAGECONTEXT* c) { return U(IsDocPermitted(c)); }, {1, 1, 0, 1, 1}},
      {"IsPrnPermitted", [](PAGECONTEXT* c) { return U(IsPrnPermitted(c)); }, {0, 0, 0, 1, 1}},
      {"IsJobSettingsMode", [](PAGECONTEXT* c) { return U(IsJobSettingsMode(c)); }, {0, 0, 1, 1, 1}},
      {"GetCurPublicDM", [](PAGECONTEXT* c) { return U(GetCurPublicDM(c)); }, {U(&publicDM_), U(&publicDM_), 0, 0, 0}},
      {"IsSessionChanged", [](PAGECONTEXT* c) { return U(IsSessionChanged(c)); }, {1, 0, 0, 0, 0}},
      {"GetSessionWork",
       [](PAGECONTEXT* c) { return U(GetSessionWork(c)); },
       {U(&doc_->work), U(&prn_->work), U(&empty->work), 0, 0}},
      {"GetScratchOEMDev",
       [](PAGECONTEXT* c) { return U(GetScratchOEMDev(c)); },
       {U(&doc_->scratchOEMDev), U(&doc_->scratchOEMDev), U(&empty->scratchOEMDev), 0, 0}},
      {"GetCurDevOption",
       [](PAGECONTEXT* c) { return U(GetCurDevOption(c)); },
       {U(&doc_->devOption), U(&prn_->devOption), 0, 0, 0}},
      // Only a printer session keeps a default copy, right behind its own.
      {"GetSessionDefaultDevOption",
       [](PAGECONTEXT* c) { return U(GetSessionDefaultDevOption(c)); },
       {0, U(&prn_->devOption + 1), 0, 0, 0}},
      {"GetPerPageWork",
       [](PAGECONTEXT* c) { return U(GetPerPageWork(c)); },
       {U(&doc_->perPage), U(&doc_->perPage), U(&empty->perPage), 0, 0}},
      {"GetSavedOEMDev",
       [](PAGECONTEXT* c) { return U(GetSavedOEMDev(c)); },
       {U(&doc_->savedOEMDev), U(&prn_->savedOEMDev), U(&empty->savedOEMDev), 0, 0}},
      {"GetApplyFlag", [](PAGECONTEXT* c) { return U(GetApplyFlag(c)); }, {7, 3, 0, 0, 0}},
  };
  // The order here must match the columns of want, since the loop pairs them by index.
  PAGECONTEXT* contexts[5] = {&docPage_, &prnPage_, GetEmptyPageContext(), nullptr, &otherPage_};
  for (const Row& row : rows) {
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(row.call(contexts[k]), row.want[k]) << row.name << " column " << k;
    }
  }
}

// Both pages must agree, because the printer session takes the flags from its parent's sheet.
TEST_F(SessionAccessors, PermissionsFollowTheSheetFlags) {
  struct Case {
    DWORD flags;
    BOOL doc, prn, job;
  };
  // Each no-permission bit denies its own side only. Job settings mode is on with no flags, goes
  // off with the user default bit alone, and comes back when the advanced bit joins it.
  for (const Case& c : {Case{0, 1, 1, 1}, Case{kSheetNoPermission, 0, 1, 1}, Case{kSheetPrinterNoPermission, 1, 0, 1},
                        Case{kSheetUserDefault, 1, 1, 0}, Case{kSheetUserDefault | kSheetAdvanced, 1, 1, 1}}) {
    // Changing the sheet after SetUp is enough, as the flags are read from the record on each
    // call.
    sheet_.dwFlags = c.flags;
    for (PAGECONTEXT* context : {&docPage_, &prnPage_}) {
      EXPECT_EQ(IsDocPermitted(context), c.doc) << c.flags;
      EXPECT_EQ(IsPrnPermitted(context), c.prn) << c.flags;
      EXPECT_EQ(IsJobSettingsMode(context), c.job) << c.flags;
    }
  }
}

TEST_F(SessionAccessors, PrinterSessionWithoutParentKeepsItsOwnAndAnswersNothingElse) {
  prn_->parent = nullptr;
  EXPECT_EQ(GetCurOEMDev(&prnPage_), &prn_->currentOEMDev);
  EXPECT_EQ(GetSavedOEMDev(&prnPage_), &prn_->savedOEMDev);
  EXPECT_EQ(GetCurDevOption(&prnPage_), &prn_->devOption);
  EXPECT_EQ(GetScratchOEMDev(&prnPage_), nullptr);
  EXPECT_EQ(GetPerPageWork(&prnPage_), nullptr);
  EXPECT_EQ(GetCurPublicDM(&prnPage_), nullptr);
  // The default record's slot lives in the document session, so without a parent there is nowhere
  // to put one.
  EXPECT_EQ(GetDefaultOEMDev(&prnPage_), nullptr);
  EXPECT_EQ(GetSheetFlags(&prnPage_), 0u);
  SendApplyNow(&prnPage_);  // nothing to call, no crash
  // A parent that is not a document session counts as none.
  prn_->parent = reinterpret_cast<DOCSESSION*>(prn_.get());
  // The parent now points at the printer session itself: not null, but with a kind byte that says
  // printer. A null check alone would return an address computed with the wrong layout.
  EXPECT_EQ(GetScratchOEMDev(&prnPage_), nullptr);
}

// An outside caller's sheet (kind byte 0, valid byte 1) has the printer
// session's layout and answers from its own records, with or without a parent.
TEST_F(SessionAccessors, OutsideCallersSheetAnswersAsAPrinterSession) {
  prn_->head = {1, 0};
  // The cast gives both list elements the type DOCSESSION*; a bare nullptr would keep the loop's
  // list from deducing one type.
  for (DOCSESSION* parent : {doc_.get(), static_cast<DOCSESSION*>(nullptr)}) {
    prn_->parent = parent;
    EXPECT_EQ(GetCurPrinter(&prnPage_), prn_->printer);
    EXPECT_EQ(GetCurOEMDev(&prnPage_), &prn_->currentOEMDev);
    EXPECT_EQ(GetCurDevOption(&prnPage_), &prn_->devOption);
    EXPECT_EQ(GetSessionWork(&prnPage_), &prn_->work);
    EXPECT_EQ(GetApplyFlag(&prnPage_), 3);
    EXPECT_FALSE(IsEmptySession(&prnPage_));
    EXPECT_EQ(GetScratchOEMDev(&prnPage_), parent != nullptr ? &doc_->scratchOEMDev : nullptr);
    // With the parent the sheet's 0x41 denies the printer. Without it the flags read as 0, which
    // denies nothing, so the answer turns to TRUE.
    EXPECT_EQ(IsPrnPermitted(&prnPage_), parent != nullptr ? FALSE : TRUE);
  }
}

TEST_F(SessionAccessors, AnEmptySessionEditsTheRecordItsCallerHandsWithIt) {
  // A caller with no property sheet: valid byte 0, its own record beside.
  doc_->head.valid = 0;
  // The kind byte still says document here; the cleared valid byte alone makes the session empty.
  // The rest of the test depends on that, hence the ASSERT.
  ASSERT_TRUE(IsEmptySession(&docPage_));
  EXPECT_EQ(GetCurOEMDev(&docPage_), &hostOEMDev_);
  EXPECT_EQ(GetCurPrinter(&docPage_), nullptr) << "still no printer, sheet flags or public DEVMODE";
  // The sheet still holds 0x41 and a handle, but an empty session takes only the settings record
  // and the printer name from it.
  EXPECT_EQ(GetSheetFlags(&docPage_), 0u);
  EXPECT_EQ(GetCurPublicDM(&docPage_), nullptr);
  EXPECT_FALSE(IsDocPermitted(&docPage_));
  EXPECT_STREQ(GetEmptySessionPrinterName(&docPage_), L"Sheet Printer") << "the printer the caller names";
  doc_->uipsParam = nullptr;
  EXPECT_EQ(GetCurOEMDev(&docPage_), nullptr) << "without one there is none";
  EXPECT_EQ(GetEmptySessionPrinterName(&docPage_), nullptr);
  EXPECT_EQ(GetCurOEMDev(GetEmptyPageContext()), nullptr);
}

TEST_F(SessionAccessors, DocumentSessionWithoutHostRecordsAnswersEmpty) {
  doc_->uipsParam = nullptr;
  doc_->cuipParam = nullptr;
  EXPECT_EQ(GetCurOEMDev(&docPage_), nullptr);
  // Null, not the invalid handle: the session itself is valid and only its host records are
  // absent.
  EXPECT_EQ(GetCurPrinter(&docPage_), nullptr);
  EXPECT_EQ(GetSheetFlags(&docPage_), 0u);
  EXPECT_EQ(GetCurPublicDM(&docPage_), nullptr);
  SendApplyNow(&docPage_);
}

TEST_F(SessionAccessors, ApplyFlagSnapshotsTheCurrentSettingsOnlyWhenSet) {
  hostOEMDev_.nColorMode = 5;
  // SetUp left the flag at 7, so reading 0 shows that clearing does write the flag, while the
  // saved record keeps its zero.
  SetApplyFlag(&docPage_, 0);
  EXPECT_EQ(doc_->savedOEMDev.nColorMode, 0);
  EXPECT_EQ(GetApplyFlag(&docPage_), 0);
  SetApplyFlag(&docPage_, 1);
  EXPECT_EQ(doc_->savedOEMDev.nColorMode, 5);
  EXPECT_EQ(GetApplyFlag(&docPage_), 1);

  // Each session snapshots into its own saved record: the printer session's 9 must leave the
  // document's earlier 5 alone.
  prn_->currentOEMDev.nColorMode = 9;
  SetApplyFlag(&prnPage_, 1);
  EXPECT_EQ(prn_->savedOEMDev.nColorMode, 9);
  EXPECT_EQ(doc_->savedOEMDev.nColorMode, 5);

  // The empty session has no current settings: the flag sticks, nothing is copied.
  SetApplyFlag(GetEmptyPageContext(), 1);
  EXPECT_EQ(GetApplyFlag(GetEmptyPageContext()), 1);
  EXPECT_EQ(Empty()->savedOEMDev.nColorMode, 0);
  SetApplyFlag(nullptr, 1);  // tolerated
}

TEST_F(SessionAccessors, EmptyContextIsClearedOnEveryCall) {
  PAGECONTEXT* context = GetEmptyPageContext();
  // Spoils both fields, so that the next call has to clear the flags and restore the session
  // pointer for the shared context to be usable again.
  context->dwFlags = 0x77;
  context->lParam = 0;
  context = GetEmptyPageContext();
  EXPECT_EQ(context->dwFlags, 0u);
  EXPECT_NE(context->lParam, 0);
  EXPECT_EQ(GetSessionWork(context), &Empty()->work);
}

// Records what the sheet callback was given. The state is static because the callback is a plain
// function pointer that carries no test object with it, so a test must reset calls before
// counting.
struct ApplyCapture {
  static inline int calls = 0;
  static inline DWORD reason = 0;
  static inline APPLYRECORD record{};
  static LONG APIENTRY Callback(PCPSUICBPARAM param, POEMCUIPPARAM) {
    ++calls;
    reason = param->Reason;
    // Copies the record, so the test can inspect it after the call without relying on the sender's
    // copy still existing.
    record = *reinterpret_cast<APPLYRECORD*>(param->UserData);
    return CPSUICB_ACTION_NONE;
  }
};

TEST_F(SessionAccessors, ApplyNowCallsTheDocumentSheetsCallbackWithTheApplyRecord) {
  commonUi_.OEMCUIPCallback = &ApplyCapture::Callback;
  // A made-up window handle, only compared with the one in the record and never used as a window.
  doc_->sheet = reinterpret_cast<HWND>(0x99);
  ApplyCapture::calls = 0;
  SendApplyNow(&docPage_);
  EXPECT_EQ(ApplyCapture::calls, 1);
  EXPECT_EQ(ApplyCapture::reason, static_cast<DWORD>(CPSUICB_REASON_APPLYNOW));
  EXPECT_EQ(ApplyCapture::record.sheet, doc_->sheet);
  EXPECT_EQ(ApplyCapture::record.zero, 0u);
  EXPECT_EQ(ApplyCapture::record.uipsParam, doc_->uipsParam);
  EXPECT_EQ(ApplyCapture::record.devOption, nullptr);
  EXPECT_EQ(doc_->applied, 1);  // the document session was marked changed

  prn_->changed = 0;
  // The callback is reached through the parent's common UI record; the printer session adds its
  // own device options and account to the apply record.
  SendApplyNow(&prnPage_);
  EXPECT_EQ(ApplyCapture::calls, 2);
  EXPECT_EQ(ApplyCapture::record.devOption, &prn_->devOption);
  EXPECT_EQ(ApplyCapture::record.account, &prn_->account);
  EXPECT_EQ(prn_->applied, 0);  // unchanged printer session stays unapplied

  SendApplyNow(GetEmptyPageContext());
  SendApplyNow(nullptr);
  // Neither the empty session nor a missing context reaches a callback, so the count stays at 2.
  EXPECT_EQ(ApplyCapture::calls, 2);
}

// GetDefaultOEMDev against a real printer's data in the Wine prefix.
class DefaultSettings : public SessionAccessors {
 protected:
  // The base goes first because it creates the sessions and fills the sheet with a made-up handle,
  // which the real one then replaces. The printer session keeps its made-up handle.
  void SetUp() override {
    SessionAccessors::SetUp();
    ASSERT_TRUE(EnsureTestPrinter(kPrinter)) << GetLastError();
    printer_ = OpenTestPrinter(kPrinter);
    ASSERT_NE(printer_, nullptr) << GetLastError();
    sheet_.hPrinter = printer_;
    InitBuiltinOEMDev(&builtin_);
    // Marks the built-in record, so 42 copies means the fallback was used and 17 means the stored
    // record was.
    builtin_.nCopies = 42;
  }
  void TearDown() override {
    ClosePrinter(printer_);  // each case stores the value it needs (Wine cannot delete printer data)
    SessionAccessors::TearDown();
  }
  // Stores exactly size bytes whatever the record's own size: a smaller size cuts the record
  // short, a larger one pads it with zeros. A failing ASSERT leaves only this helper, not the
  // calling test.
  void StoreDefault(const OEMDEV& record, DWORD size) {
    std::vector<BYTE> bytes(size);
    std::memcpy(bytes.data(), &record, std::min<size_t>(size, sizeof record));
    ASSERT_EQ(SetPrinterDataW(printer_, const_cast<LPWSTR>(L"DefaultOEMDEV"), REG_BINARY, bytes.data(), size),
              static_cast<DWORD>(ERROR_SUCCESS));
  }
  static inline const std::wstring kPrinter = L"Zeplor Session Printer";
  HANDLE printer_ = nullptr;
  OEMDEV builtin_{};
};

TEST_F(DefaultSettings, TakesTheStoredRecordOfExactlyOneRecordsSize) {
  OEMDEV stored;
  InitBuiltinOEMDev(&stored);
  stored.nCopies = 17;
  stored.hPrinterSlot = 0xDEADBEEF;
  StoreDefault(stored, sizeof stored);
  OEMDEV* slot = GetDefaultOEMDev(&docPage_);
  ASSERT_EQ(slot, &doc_->defaultOEMDev);
  EXPECT_EQ(slot->nCopies, 17);
  EXPECT_EQ(slot->hPrinterSlot, 0u);  // never a handle from stored data
  // A null output asks only whether a usable record is stored; a null printer has none.
  EXPECT_TRUE(ReadDefaultOEMDev(printer_, nullptr));
  EXPECT_FALSE(ReadDefaultOEMDev(nullptr, nullptr));
}

TEST_F(DefaultSettings, FallsBackToTheBuiltInDefaultOtherwise) {
  // Static because the lambdas below must convert to plain function pointers and so cannot capture
  // locals. The counter is reset since it would carry over if the test ran again in the same
  // process.
  static int refreshes = 0;
  static HANDLE monoAsked = nullptr;
  refreshes = 0;
  const SESSIONDEFAULTS defaults{&builtin_, [] { ++refreshes; },
                                 [](HANDLE printer) -> BOOL {
                                   monoAsked = printer;
                                   return TRUE;
                                 }};
  SetSessionDefaults(&defaults);
  OEMDEV stored = builtin_;
  stored.nCopies = 17;
  StoreDefault(stored, sizeof stored - 1);     // one byte short
  OEMDEV* slot = GetDefaultOEMDev(&prnPage_);  // the parent's slot, refilled
  ASSERT_EQ(slot, &doc_->defaultOEMDev);
  EXPECT_EQ(slot->nCopies, 42);
  EXPECT_EQ(slot->nColorMode, 1);
  EXPECT_EQ(refreshes, 1);
  // The question about mono goes to the printer session's own handle, although the slot being
  // filled belongs to the parent.
  EXPECT_EQ(monoAsked, prn_->printer);

  // The empty session has no printer: built-in default, no mono question.
  monoAsked = nullptr;
  slot = GetDefaultOEMDev(GetEmptyPageContext());
  EXPECT_EQ(slot, &Empty()->defaultOEMDev);
  EXPECT_EQ(slot->nCopies, 42);
  EXPECT_EQ(monoAsked, nullptr);
  // The refresh runs again for each fallback: once for the printer session, once for the empty
  // one.
  EXPECT_EQ(refreshes, 2);
}

// The printer a dialog's help reads its clip test mode from, against a real
// printer of the Wine prefix.
class HelpPrinterOf : public DefaultSettings {};

TEST_F(HelpPrinterOf, TheSessionsOwnOrOnTheEmptySessionTheOneItsCallerNames) {
  DWORD mode = 3;
  ASSERT_EQ(SetPrinterDataW(printer_, const_cast<LPWSTR>(L"ClipTest"), REG_DWORD, reinterpret_cast<BYTE*>(&mode),
                            sizeof mode),
            static_cast<DWORD>(ERROR_SUCCESS));
  // Folds a null handle, a failed read and a missing value into 0, so only a printer that really
  // holds the value 3 can answer 3.
  auto clipTestMode = [](HANDLE printer) -> DWORD {
    if (printer == nullptr) return 0;
    DWORD type = 0, value = 0, needed = 0;
    const DWORD read = GetPrinterDataW(printer, const_cast<LPWSTR>(L"ClipTest"), &type, reinterpret_cast<BYTE*>(&value),
                                       sizeof value, &needed);
    return read == ERROR_SUCCESS ? value : 0;
  };
  // The document session answers with its sheet's handle, nothing opened.
  EXPECT_EQ(HelpPrinter(&docPage_).get(), printer_);

  // The empty session has no handle: the printer its caller names is opened
  // for the scope (its own handle, not the record's), and no printer for a
  // name that none has or no name.
  doc_->head.valid = 0;
  sheet_.pPrinterName = const_cast<PWSTR>(kPrinter.c_str());
  {
    HelpPrinter help(&docPage_);
    EXPECT_NE(help.get(), nullptr);
    EXPECT_NE(help.get(), printer_);
    // Reading back the 3 stored above shows that the separate handle refers to the named printer.
    EXPECT_EQ(clipTestMode(help.get()), 3u);
  }
  struct Case {
    const wchar_t* name;
    const char* what;
  };
  for (const Case& c : {Case{L"Zeplor No Such Printer", "a printer no one installed"}, Case{L"", "an empty name"},
                        Case{nullptr, "no name"}}) {
    sheet_.pPrinterName = const_cast<PWSTR>(c.name);
    EXPECT_EQ(HelpPrinter(&docPage_).get(), nullptr) << c.what;
  }
  // The driver's own empty session names none; without a context the
  // handle is the invalid one, as GetCurPrinter answers.
  EXPECT_EQ(HelpPrinter(GetEmptyPageContext()).get(), nullptr);
  EXPECT_EQ(HelpPrinter(nullptr).get(), INVALID_HANDLE_VALUE);
  // The value outlives the process in the prefix and cannot be deleted, so it is set to 0, which
  // reads the same as no value.
  mode = 0;
  SetPrinterDataW(printer_, const_cast<LPWSTR>(L"ClipTest"), REG_DWORD, reinterpret_cast<BYTE*>(&mode), sizeof mode);
}

}  // namespace
