// Overlays and covers: which pages get the overlay, the recorded form copied
// only from a valid file of the user's form list, the cover sheets and the
// blank side that completes a sheet.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/facts/printer_facts.h"
#include "common/facts/printer_reg_path.h"
#include "common/facts/vendor_word.h"
#include "cps/umode/overlay/form_body.h"
#include "cps/umode/overlay/overlay_writers.h"
#include "debug_capture.h"
#include "render_print.h"
#include "writer_fixture.h"

namespace {

using Overlays = WriterTest;

TEST_F(Overlays, PageRule) {
  struct {
    int rule, kind, docPages, overlayPages;
    bool passes;
  } cases[] = {
      {2, 0, 3, 3, true},  {3, 0, 1, 1, true}, {3, 0, 2, 2, false}, {4, 0, 2, 2, true},
      {5, 0, 2, 2, false}, {3, 1, 1, 1, true}, {3, 1, 3, 3, false}, {2, 2, 5, 5, true},
      {2, 2, 6, 6, false}, {4, 2, 5, 5, true}, {5, 2, 1, 1, true},  {9, 0, 1, 1, false},
  };
  for (const auto& c : cases) {
    oem().nOverlay = static_cast<uint8_t>(c.rule);
    pdev_.nNupKind = c.kind;
    pdev_.nDocPages = c.docPages;
    pdev_.nOverlayPages = c.overlayPages;
    EXPECT_EQ(OverlayPagePasses(job()), c.passes) << c.rule << " " << c.kind << " " << c.docPages;
  }
}

// A form of the user's list for the stand-in printer.
class SoftOverlay : public WriterTest {
 protected:
  void SetUp() override {
    WriterTest::SetUp();
    std::wstring error;
    printer_ = OpenStandinPrinter(&error);
    ASSERT_NE(printer_, nullptr);
    device_.devobj.hPrinter = printer_;
    oem().bOverlay = 1;
    oem().nFormListPos = 0;
    oem().bCreateForm = 0;
    oem().nOverlay = 2;
    oem().nFormLaying = 0;
    pdev_.nDocPages = pdev_.nOverlayPages = 1;
    WCHAR folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    form_ = std::wstring(folder) + L"features_form.vfo";
  }
  void TearDown() override {
    if (printer_ != nullptr) ClosePrinter(printer_);
    DeleteFileW(form_.c_str());
    WriterTest::TearDown();
  }
  // A form file; `recorded` is the body's size its head records (0: none,
  // as in a file of an earlier recorder).
  void Record(uint16_t version, uint16_t size, const std::string& body, const char* magic = "VFO2",
              uint64_t recorded = 0) {
    std::vector<char> bytes(size, 0);
    memcpy(bytes.data(), magic, 4);
    memcpy(bytes.data() + 4, &version, 2);
    memcpy(bytes.data() + 6, &size, 2);
    memcpy(bytes.data() + 8, &recorded, 8);
    bytes.insert(bytes.end(), body.begin(), body.end());
    HANDLE f = CreateFileW(form_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(f);
    List(form_);
  }
  void List(const std::wstring& path) {
    WCHAR driver[260] = {};
    WCHAR printer[260] = {};
    ASSERT_TRUE(QueryDriverName(printer_, driver));
    ASSERT_TRUE(QueryPrinterName(printer_, printer, 260));
    HKEY key = nullptr;
    ASSERT_EQ(OpenUserPrinterKey(GetVendorWord(), driver, printer, nullptr, true, &key), 0u);
    // A list of one form, its path written without its terminator (readers
    // take a value with or without it).
    RegSetValueExW(key, L"Form1", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                   static_cast<DWORD>(path.size() * sizeof(WCHAR)));
    const DWORD count = 1;
    RegSetValueExW(key, L"FormCount", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&count), sizeof count);
    RegCloseKey(key);
  }
  HANDLE printer_ = nullptr;
  std::wstring form_;
};

const char kOpening[] =
    "%%Start:SoftOverlayForm\r\n/softoverlay save def\r\ncountdictstack array dictstack dup length 3 sub 3 exch "
    "getinterval\r\nuserdict begin /dictstackarray exch def end\r\n";
const char kClosing[] =
    "\r\ncleardictstack dictstackarray {begin} forall\r\n\r\nsoftoverlay restore\r\n%%End:SoftOverlayForm\r\n";

TEST_F(SoftOverlay, ValidFormsCopyUpToTheirFirstPage) {
  const std::string body = "0.8 setgray 0 0 100 100 rectfill\n";
  Record(1, 96, body + "(%%[Page: 1]%%) = flush\nshowpage\n");
  WriteSoftOverlayBehindPage(job(), driver());
  EXPECT_EQ(Output(), kOpening + body + kClosing);
  Reset();
  // A marker beyond the first read is found across the read's border.
  std::string big(100000, ' ');
  Record(2, 224, big + body + "(%%[Page: 1]%%)");
  WriteSoftOverlayForm(job(), driver());
  EXPECT_EQ(Output(), kOpening + big + body + kClosing);
}

TEST_F(SoftOverlay, InvalidFormsCopyNothing) {
  struct {
    uint16_t version, size;
    const char* magic;
  } cases[] = {{2, 96, "VFO2"}, {1, 224, "VFO2"}, {3, 224, "VFO2"}, {2, 224, "VFO1"}};
  for (const auto& c : cases) {
    Reset();
    Record(c.version, c.size, "0 0 100 100 rectfill\n", c.magic, 21);
    WriteSoftOverlayForm(job(), driver());
    EXPECT_EQ(Output(), "") << c.version << " " << c.size << " " << c.magic;
  }
  Reset();
  Record(2, 224, "x");
  DeleteFileW(form_.c_str());
  WriteSoftOverlayForm(job(), driver());
  oem().nFormListPos = 1;  // no second form in the list
  WriteSoftOverlayForm(job(), driver());
  EXPECT_EQ(Output(), "");
}

// A form's body is read whole before any of it is laid: a file cut since
// its size was taken, or a read that fails, gives nothing at all (a body
// laid cut would swallow the lines that close it).
TEST(FormBody, IsReadWholeOrNotAtAll) {
  WCHAR folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + L"features-form-body.bin";
  std::string content(2500000, 'x');  // longer than one read
  for (size_t i = 0; i < content.size(); i += 997) content[i] = static_cast<char>('a' + i % 26);
  {
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(f, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(f);
  }
  struct Case {
    const char* name;
    DWORD access;
    uint64_t size;  // the size taken of the body
    bool whole;
  } cases[] = {
      {"the whole file", GENERIC_READ, content.size(), true},
      {"a file cut since its size was taken", GENERIC_READ, content.size() + 70000, false},
      {"a file whose reads fail", GENERIC_WRITE, content.size(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HANDLE f = CreateFileW(path.c_str(), c.access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    std::string body = "left over";
    EXPECT_EQ(ReadFormBody(f, c.size, &body), c.whole);
    CloseHandle(f);
    if (c.whole) {
      EXPECT_TRUE(body == content);
    } else {
      EXPECT_TRUE(body.empty());
    }
  }
  DeleteFileW(path.c_str());
}

// A form is outside PostScript as a document is: what would leave the
// language goes, also where it straddles two reads of the file.
TEST_F(SoftOverlay, FormsPassTheDocumentFilter) {
  const std::string uel = "\x1b%-12345X";
  const std::string head = uel + "@PJL SET COPIES=99\r\n";
  // The second sequence begins four bytes before the first read ends.
  const std::string pad(65536 - 4 - head.size() - 3, ' ');
  Record(2, 224, head + pad + "% x" + uel + "@PJL RESET\nform\n(%%[Page: 1]%%)\n" + uel + "@PJL EOJ\n");
  WriteSoftOverlayForm(job(), driver());
  EXPECT_EQ(Output(), kOpening + pad + "% x" + std::string(uel.size(), ' ') + "@PJL RESET\nform\n" + kClosing);
}

// A job whose form cannot be laid is not begun (it would print without its
// form and say nothing); the refusal names the form file.
TEST_F(SoftOverlay, JobsWhoseFormCannotBeLaidAreRefused) {
  struct Case {
    const char* name;
    std::function<void()> make;
    DWORD error;
  };
  const Case cases[] = {
      {"a valid form", [this] { Record(2, 224, "form\n"); }, ERROR_SUCCESS},
      {"a form of the old version", [this] { Record(1, 96, "form\n"); }, ERROR_SUCCESS},
      {"a file that is no form", [this] { Record(2, 224, "form\n", "%!PS"); }, ERROR_INVALID_DATA},
      // What a recording that did not end leaves: the head, no form.
      {"a form file that holds only its head", [this] { Record(2, 224, ""); }, ERROR_INVALID_DATA},
      {"a file cut inside its head",
       [this] {
         Record(2, 224, "");
         HANDLE f = CreateFileW(form_.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
         SetFilePointer(f, 100, nullptr, FILE_BEGIN);
         SetEndOfFile(f);
         CloseHandle(f);
       },
       ERROR_INVALID_DATA},
      {"a form file deleted",
       [this] {
         Record(2, 224, "form\n");
         DeleteFileW(form_.c_str());
       },
       ERROR_FILE_NOT_FOUND},
      {"no such form in the list",
       [this] {
         Record(2, 224, "form\n");
         oem().nFormListPos = 5;
       },
       ERROR_FILE_NOT_FOUND},
      // A recording cut short (a copy broken off, a full disk): its body
      // ends inside the recording's own wrappers.
      {"a form cut inside a procedure", [this] { Record(2, 224, "false{\r\n/a 1 def\r\n"); }, ERROR_FILE_CORRUPT},
      {"a form cut inside a string", [this] { Record(2, 224, "{(form) show} pop (For"); }, ERROR_FILE_CORRUPT},
      {"a form cut behind its head's recorded size",
       [this] { Record(2, 224, "0 0 100 100 rectfill\n", "VFO2", 4000); }, ERROR_FILE_CORRUPT},
      {"a form longer than its recording", [this] { Record(2, 224, "form\nmore\n", "VFO2", 5); },
       ERROR_FILE_CORRUPT},
      // The recorded size vouches for the body as it is, whatever bytes of
      // the recorded job's own data it holds.
      {"a form of its recorded size",
       [this] {
         const std::string data = "<1f (x{\r\n";
         Record(2, 224, data, "VFO2", data.size());
       },
       ERROR_SUCCESS},
      {"a form larger than a form may be",
       [this] {
         Record(2, 224, "");
         HANDLE f = CreateFileW(form_.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
         LARGE_INTEGER end{};
         end.QuadPart = 224 + (LONGLONG{64} << 20) + 1;
         SetFilePointerEx(f, end, nullptr, FILE_BEGIN);
         SetEndOfFile(f);
         CloseHandle(f);
       },
       ERROR_FILE_TOO_LARGE},
      {"no overlay: a missing form does not matter",
       [this] {
         oem().bOverlay = 0;
         DeleteFileW(form_.c_str());
       },
       ERROR_SUCCESS},
      {"recording a form: the list is not read",
       [this] {
         oem().bCreateForm = 1;
         List(L"Z:\\no\\such.vfo");
       },
       ERROR_SUCCESS},
      {"a page rule that lays the form nowhere",
       [this] {
         oem().nOverlay = 9;
         List(L"Z:\\no\\such.vfo");
       },
       ERROR_SUCCESS},
  };
  for (const Case& c : cases) {
    Reset();
    c.make();
    DebugCapture trace;
    EXPECT_EQ(RefuseJobWithoutItsForm(job()), c.error) << c.name;
    if (c.error != ERROR_SUCCESS && c.error != ERROR_FILE_NOT_FOUND) {
      EXPECT_NE(trace.text().find("features_form.vfo"), std::string::npos) << c.name << ": " << trace.text();
    }
    if (c.error != ERROR_SUCCESS) {
      EXPECT_NE(trace.text().find("job refused"), std::string::npos) << c.name;
    }
  }
}

// Where a form's PostScript stands at its end, read as an interpreter reads
// it: brackets inside comments and strings do not count.
TEST(FormBody, WherePostScriptEnds) {
  const struct {
    const char* text;
    PostScriptEnd end;
  } cases[] = {
      {"", PostScriptEnd::kClosed},
      {"false{\r\n/a 1 def\r\n}if\r\n%%", PostScriptEnd::kClosed},
      {"false{\r\n/a 1 def\r\n", PostScriptEnd::kInProcedure},
      {"{ {", PostScriptEnd::kInProcedure},
      {"} pop", PostScriptEnd::kStrayClose},
      {"(a) show )", PostScriptEnd::kStrayClose},
      {"% a comment holds { and (\n0 0 moveto", PostScriptEnd::kClosed},
      {"% a comment at the end {", PostScriptEnd::kClosed},
      {"(nested (parentheses) and \\) an escaped one { ) show", PostScriptEnd::kClosed},
      {"(cut inside a string", PostScriptEnd::kInString},
      {"(an escape at the end \\", PostScriptEnd::kInString},
      {"{ (a } in a string) }", PostScriptEnd::kClosed},
      {"<48656c6c6f> show <<\n/PageSize [595 842]\n>> setpagedevice", PostScriptEnd::kClosed},
      {"<48656c", PostScriptEnd::kInString},
      {"<~87cURD]i,\"Ebo80~> pop", PostScriptEnd::kClosed},
      {"<~87cURD]i,\"E>bo80", PostScriptEnd::kInString},
      {"{ <7b> }", PostScriptEnd::kClosed},
  };
  for (const auto& c : cases) EXPECT_EQ(WherePostScriptEnds(c.text), c.end) << c.text;
}

// A form file cut while a long job lays it page by page: the pages from the
// cut on go without it (the job stays whole PostScript, which Ghostscript
// renders), later pages do not take it up again, and the job's note names
// the file and the first page without it.
TEST_F(SoftOverlay, AFormCutWhileItsJobPrintsLeavesTheLaterPagesWithoutItAndSaysSo) {
  const std::string form = "false{\r\n/unused 1 def\r\n}if\r\n0.6 setgray 50 350 300 300 rectfill\r\n";
  Record(2, 224, form, "VFO2", form.size());
  const auto cut = [this](LONG size) {
    HANDLE f = CreateFileW(form_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    SetFilePointer(f, size, nullptr, FILE_BEGIN);
    SetEndOfFile(f);
    CloseHandle(f);
  };
  Write("%!PS-Adobe-3.0\n%%EndComments\n");
  for (int page = 1; page <= 3; ++page) {
    pdev_.nDocPages = pdev_.nOverlayPages = page;
    if (page == 2) cut(224 + 12);  // inside the form's first procedure
    if (page == 3) Record(2, 224, form, "VFO2", form.size());  // whole again: the job does not take it up
    Write("%%Page: " + std::to_string(page) + " " + std::to_string(page) + "\n");
    WriteSoftOverlayBehindPage(job(), driver());
    Write("save 0 setgray 300 400 150 150 rectfill restore showpage\n");
  }
  Write("%%EOF\n");
  EXPECT_EQ(CountOf(Output(), "%%Start:SoftOverlayForm"), 1u);
  EXPECT_EQ(Output().find("/unused 1 def\r\n}if"), Output().rfind("/unused 1 def\r\n}if")) << "laid once, whole";
  DebugCapture trace;
  NoteFormLostDuringJob(job());
  const std::string said = trace.text();
  EXPECT_NE(said.find("note: the overlay form file"), std::string::npos) << said;
  EXPECT_NE(said.find("features_form.vfo"), std::string::npos) << said;
  EXPECT_NE(said.find("is cut"), std::string::npos) << said;
  EXPECT_NE(said.find("page 2 and the pages after it went without the form"), std::string::npos) << said;
  Keep("overlay-cut.ps");
  // A job whose form stayed whole has nothing to say.
  pdev_.nFormFault = 0;
  DebugCapture quiet;
  NoteFormLostDuringJob(job());
  EXPECT_EQ(quiet.text().find("note:"), std::string::npos);
}

TEST_F(SoftOverlay, InFrontOfNupSheets) {
  Record(2, 224, "form\n");
  oem().nFormLaying = 1;
  pdev_.nNupKind = 2;  // four pages a sheet
  std::string expected;
  for (int page = 1; page <= 5; ++page) {
    pdev_.nDocPages = pdev_.nOverlayPages = page;
    WriteSoftOverlayBehindPage(job(), driver());
    WriteSoftOverlayFrontBracket(job(), driver());
    WriteSoftOverlayInFront(job(), driver());
    if (page == 1 || page == 5) expected += std::string("\n:\n") + kOpening + "form\n" + kClosing + "\n;\n";
  }
  EXPECT_EQ(Output(), expected);
}

// A two-page job with a recorded form behind its pages: the form's own page
// after its first-page marker must not print.
TEST_F(SoftOverlay, DrawnBehindThePagesOfAJob) {
  Record(2, 224,
         "/Helvetica findfont 10 scalefont setfont 0.6 setgray 50 350 300 300 rectfill\n"
         "(%%[Page: 1]%%) = flush\n0 setgray clippath fill showpage\n");
  Write("%!PS-Adobe-3.0\n%%EndComments\n");
  for (int page = 1; page <= 2; ++page) {
    pdev_.nDocPages = pdev_.nOverlayPages = page;
    Write("%%Page: " + std::to_string(page) + " " + std::to_string(page) + "\n");
    WriteSoftOverlayBehindPage(job(), driver());
    Write("save 0 setgray 300 400 150 150 rectfill restore showpage\n");
  }
  Write("%%EOF\n");
  EXPECT_EQ(CountOf(Output(), "%%Start:SoftOverlayForm"), 2u);
  Keep("overlay.ps");
}

using Covers = WriterTest;

TEST_F(Covers, FrontCoverFromItsTray) {
  oem().nDefaultSource = 7;
  oem().bFrontCover = 1;
  oem().nFrontCoverMode = 1;
  oem().nFrontCoverTray = 258;
  oem().nDuplex = 1;
  WriteFrontCoverPage(job(), driver());
  EXPECT_EQ(Output(),
            "%% Add Front cover page operator _QOR-PS_Begin_\n"
            "[{<</ManualFeed false /MediaPosition 2>> setpagedevice} stopped cleartomark\n"
            "showpage\n"
            "[{<</ManualFeed false /MediaPosition null>> setpagedevice} stopped cleartomark\n"
            "%% Add Front cover page operator _QOR-PS_End_\n");
  EXPECT_EQ(pdev_.nSheets, 1);
  // "Same as the document": the document's tray before, none after.
  Reset();
  oem().nDefaultSource = 259;
  oem().bFrontCover = 1;
  oem().nFrontCoverMode = 1;
  oem().nFrontCoverTray = 0x7fff;
  oem().nDuplex = 2;
  WriteFrontCoverPage(job(), driver());
  EXPECT_EQ(Output(),
            "%% Add Front cover page operator _QOR-PS_Begin_\n"
            "[{<</ManualFeed false /MediaPosition 3>> setpagedevice} stopped cleartomark\n"
            "showpage\nshowpage\n"
            "%% Add Front cover page operator _QOR-PS_End_\n");
  EXPECT_EQ(oem().nFrontCoverTray, 259);
}

TEST_F(Covers, BackCoverAfterTheCompletedSheet) {
  oem().bBackCover = 1;
  oem().nBackCoverMode = 1;
  oem().nBackCoverTray = 4;
  oem().nDefaultSource = 7;
  oem().nDuplex = 2;
  pdev_.nDocPages = 3;
  pdev_.bFrontSide = 1;  // page 3 lies on the front of its sheet
  WriteHalfSheetCompletion(job(), driver());
  EXPECT_EQ(Output(), "showpage\n");
  WriteBackCoverPage(job(), driver());
  const std::string out = Output();
  EXPECT_NE(out.find("showpage\n%% Add Back cover page operator _QOR-PS_Begin_\n[{"), std::string::npos);
  EXPECT_NE(out.find("<</Duplex true>> setpagedevice"), std::string::npos);  // the set-up again
  EXPECT_NE(out.find("<</ManualFeed true>> setpagedevice} stopped cleartomark\nshowpage\nshowpage\n%% Add Back"),
            std::string::npos);
  // Booklets take their back cover with the front one.
  Reset();
  oem().bBackCover = 1;
  oem().nBackCoverMode = 1;
  oem().nDuplex = 3;
  WriteBackCoverPage(job(), driver());
  EXPECT_EQ(Output(), "");
}

}  // namespace
