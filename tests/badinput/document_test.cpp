// Hostile documents printed through the host stand-in with the model's
// default settings: embedded documents and data blocks stay inside their
// page, a Universal Exit Language sequence never reaches the device, a lying
// page count is put right, and what is no DSC document is refused.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "badinput_fixture.h"
#include "outcome_tally.h"
#include "render_print.h"
#include "temp_files.h"

namespace {

// The nine bytes, ESC to X, with which a device leaves the current language for PJL. The rows
// compare how often this string occurs in a job, since the host's own framing of the job may hold
// it too.
const std::string kUel = "\x1b%-12345X";

// Each page's text goes in front of its page-body mark, so a mark that is missing or doubled in
// the job shows that the text swallowed or split its page. The text must end its own last line, or
// the mark would no longer begin one. `header` lands among the header comments, as in the row with
// the false page count.
std::string Document(const std::string& page1, const std::string& page2, const std::string& header = "") {
  return "%!PS-Adobe-3.0\n" + header + "%%EndComments\n%%Page: 1 1\n" + page1 + "%page-body 1\n%%Page: 2 2\n" + page2 +
         "%page-body 2\n%%Trailer\n%%EOF\n";
}

// An application's EPS placed on a page, with its own pages and end.
const std::string kEmbedded =
    "%%BeginDocument: figure.eps\n%!PS-Adobe-3.0 EPSF-3.0\n%%Pages: 3\n%%Page: 1 1\n%%Page: 2 2\n"
    "%%Trailer\n%%EOF\n%%EndDocument\n";

// Prints `text`; the spool file, or empty with `error` set. `before` is put
// into the spool file first, as an older job's bytes.
std::string Print(const std::string& text, std::wstring* error, const std::string& before = "") {
  const std::wstring input = TempPath(L"badinput_document.ps");
  const std::wstring spool = TempPath(L"badinput_document.prn");
  WriteText(input, text);
  // With nothing to put there, a spool file left by an earlier run is removed, so its bytes cannot
  // pass for this job's output.
  if (before.empty())
    DeleteFileW(spool.c_str());
  else
    WriteText(spool, before);
  PrintRequest request;
  request.input = input;
  request.spool_path = spool;
  // A refused document and a job of no bytes both come back as an empty string. The caller tells a
  // proper refusal by the text in `error`.
  const std::string job = PrintWithSettings(request, error) ? ReadAll(spool) : std::string();
  DeleteFileW(input.c_str());
  DeleteFileW(spool.c_str());
  return job;
}

// The host's own page marks: each page of the job gets one page trailer.
size_t Pages(const std::string& job) { return Count(job, "%%PageTrailer\n"); }

// One row of the table. Whether `expect` holds a function decides how the row is judged: by the
// job's contents, or by an empty job and its error text.
struct Hostile {
  std::string name;
  std::string document;
  // What the job must show; null: the document is refused.
  std::function<bool(const std::string& job)> expect;
  // Empty by default so that rows can leave it out. The row about an older job puts three clean
  // jobs here: if the host wrote over them without cutting the file, the old tail would push the
  // size past the clean job's plus 64 and leave more than one end-of-job line.
  std::string before = "";
};

// Two page trailers show that page comments inside `kept` opened no pages of their own, the single
// mark shows that page 2 came through once, and the search for `kept` shows that the embedded
// bytes were passed on unchanged.
bool TwoPagesWith(const std::string& job, const std::string& kept) {
  return Pages(job) == 2 && Count(job, "%page-body 2\n") == 1 && job.find(kept) != std::string::npos;
}

TEST(DocumentTest, HostileDocumentsPrintTheirOwnPagesOrAreRefused) {
  std::wstring error;
  const std::string clean = Print(Document("", ""), &error);
  ASSERT_EQ(Pages(clean), 2u);
  // A clean job gives the number of exit sequences to expect. A hostile row must match it exactly:
  // more means one got through from the document, fewer means the host's own framing was damaged.
  const size_t uels = Count(clean, kUel);

  // The count of 40 covers the 24 bytes of the first string and the 16 bytes of 0x80, but not the
  // line end before the closing comment. The length 24 is passed because the data begins with a
  // zero byte, at which a plain C string would end. The page and end comments inside lie within
  // the count, so they must be taken as data.
  std::string binary = "%%BeginData: 40 Binary Bytes\n";
  binary += std::string("\0\x1\x2\n%%Page: 9 9\n%%EOF\n\xff\xfe", 24) + std::string(16, '\x80') + "\n%%EndData\n";
  // The fixed seed gives the same noise on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string noise(4096, '\0');
  for (char& c : noise) c = static_cast<char>(random());

  // The lambdas hold `uels` by value and `clean` by reference, so `clean` must outlive the table.
  // Texts with a zero byte are built with their length, as in the ten bytes of "(a\0b) pop\n", or
  // they would be cut at the zero.
  const std::vector<Hostile> rows = {
      {"embedded document with its own pages and end", Document(kEmbedded, ""),
       [](const std::string& job) { return TwoPagesWith(job, "%!PS-Adobe-3.0 EPSF-3.0\n%%Pages: 3\n"); }},
      {"embedded document inside an embedded document",
       Document("%%BeginDocument: outer.ps\n" + kEmbedded + "%%Page: 5 5\n%%EndDocument\n", ""),
       [](const std::string& job) { return TwoPagesWith(job, "%%Page: 5 5\n%%EndDocument\n"); }},
      {"binary data block counted in bytes", Document(binary, ""),
       [](const std::string& job) { return TwoPagesWith(job, "\n%%Page: 9 9\n%%EOF\n"); }},
      {"data block counted in lines", Document("%%BeginData: 2 ASCII Lines\n%%Page: 7 7\n%%Trailer\n%%EndData\n", ""),
       [](const std::string& job) { return TwoPagesWith(job, "%%Page: 7 7\n%%Trailer\n"); }},
      {"binary block without a count", Document("%%BeginBinary:\n%%Page: 8 8\n%%EndBinary\n", ""),
       [](const std::string& job) { return TwoPagesWith(job, "%%Page: 8 8\n"); }},
      {"universal exit with PJL in a page",
       Document("", kUel + "@PJL SET COPIES=99\r\n@PJL ENTER LANGUAGE=POSTSCRIPT\r\n/x 1 def\n"),
       [uels](const std::string& job) {
         // The PJL lines go together with the exit sequence, but the PostScript behind the line
         // that enters the language is the page's own code and has to stay.
         return Pages(job) == 2 && Count(job, kUel) == uels && job.find("COPIES=99") == std::string::npos &&
                job.find("/x 1 def\n") != std::string::npos;
       }},
      {"universal exit in the header, the prolog and the trailer",
       "%!PS-Adobe-3.0\n%%Title: " + kUel + "\n%%EndComments\n%%BeginProlog\n" + kUel +
           "@PJL RDYMSG DISPLAY=\"x\"\n%%EndProlog\n%%Page: 1 1\n%%Page: 2 2\n%%Trailer\n" + kUel + "\n%%EOF\n",
       [uels](const std::string& job) { return Pages(job) == 2 && Count(job, kUel) == uels && job.find("RDYMSG") == std::string::npos; }},
      {"no universal exit rebuilt from the bytes around a removed one",
       Document("", "% \x1b%-1" + kUel + "2345X@PJL SET COPIES=99\r\n/x 1 def\n" + "\x1b%-1\x1b%-1" + kUel +
                        "2345X2345X@PJL RDYMSG DISPLAY=\"x\"\r\n/y 2 def\n"),
       [uels](const std::string& job) {
         // Taking the sequence out of ESC%-1 [exit] 2345X joins the two halves into a new one. The
         // second text nests this twice, so a single further look is not enough. The PJL words are
         // searched for with a line end before them, which allows them to remain as harmless text
         // within a line.
         return Pages(job) == 2 && Count(job, kUel) == uels && job.find("\n@PJL SET COPIES=99") == std::string::npos &&
                job.find("\n@PJL RDYMSG") == std::string::npos && job.find("/x 1 def\n") != std::string::npos &&
                job.find("/y 2 def\n") != std::string::npos;
       }},
      {"embedded document never closed", Document("%%BeginDocument: figure.eps\n%!PS-Adobe-3.0 EPSF-3.0\n", ""),
       nullptr},
      {"data block counted in bytes past the end of the file", Document("%%BeginData: 99999 Binary Bytes\n", ""),
       nullptr},
      {"data block counted in lines past the end of the file", Document("%%BeginData: 500 ASCII Lines\n", ""),
       nullptr},
      {"data block without a count never closed", Document("%%BeginBinary:\n", ""), nullptr},
      {"page count that lies", Document("", "", "%%Pages: 99\n"),
       [](const std::string& job) {
         // The header claims 99 pages and the document has two, so the job must carry the counted
         // number once and the claimed one nowhere.
         return Pages(job) == 2 && Count(job, "%%Pages: 2\n") == 1 && job.find("%%Pages: 99") == std::string::npos;
       }},
      {"zero bytes in a page", Document(std::string("(a\0b) pop\n", 10), ""),
       [](const std::string& job) { return TwoPagesWith(job, std::string("(a\0b) pop\n", 10)); }},
      {"an older, longer job in the spool file", Document("", ""),
       [&clean](const std::string& job) { return Count(job, "@PJL EOJ") == 1 && job.size() < clean.size() + 64; },
       clean + clean + clean},
      {"random bytes", noise, nullptr},
      {"empty file", "", nullptr},
      {"no page", "%!PS-Adobe-3.0\n%%EndComments\n%%Trailer\n%%EOF\n", nullptr},
      {"pages only inside an embedded document", "%!PS-Adobe-3.0\n%%EndComments\n" + kEmbedded + "%%EOF\n", nullptr},
      {"old Mac line ends", "%!PS-Adobe-3.0\r%%Page: 1 1\r/x (a\rb) def\r%%Page: 2 2\r%%Trailer\r%%EOF\r",
       [](const std::string& job) { return Pages(job) == 2 && job.find("\n/x (a\rb) def\r") != std::string::npos; }},
      {"code keeps its CR LF line ends", Document("/x (a\r\nb) def\r\n", ""),
       [](const std::string& job) { return TwoPagesWith(job, "\n/x (a\r\nb) def\r\n"); }},
      {"end-of-job marks and PJL around the document",
       "\x04" + kUel + "@PJL JOB NAME=\"theirs\"\r\n@PJL ENTER LANGUAGE=POSTSCRIPT\r\n" + Document("", "") + "\x04\n" +
           kUel + "@PJL EOJ\r\n" + kUel,
       [uels](const std::string& job) {
         // Here the 0x04 bytes stand outside the document and must go. A later row has the same
         // byte inside a page's string, where it is data and must be kept.
         return Pages(job) == 2 && Count(job, kUel) == uels && job.find("theirs") == std::string::npos &&
                job.find('\x04') == std::string::npos;
       }},
      {"end-of-job mark behind a document without its end", "%!PS-Adobe-3.0\n%%Page: 1 1\n%%Page: 2 2\n/x 1 def\n\x04",
       [](const std::string& job) { return Pages(job) == 2 && job.find('\x04') == std::string::npos; }},
      {"a Ctrl-D byte within a page's data stays", Document("<41> (\n\x04\n) pop pop\n", ""),
       [](const std::string& job) { return TwoPagesWith(job, "(\n\x04\n) pop pop\n"); }},
      {"page set-up after code of the page stays in its place", Document("/a 1 def\n%%BeginPageSetup\n/b 2 def\n%%EndPageSetup\n", ""),
       [](const std::string& job) { return TwoPagesWith(job, "/a 1 def\n/b 2 def\n"); }},
      {"pages without a label or an ordinal", "%!PS-Adobe-3.0\n%%Page:\n%%Page: ? ?\n%%Page: (iii) 3\n%%EOF\n",
       [](const std::string& job) {
         // The ordinal is the page's place in the document, while a label that is given is kept:
         // "? ?" as the second page becomes "? 2". A page with neither gets its place for both.
         return Pages(job) == 3 && Count(job, "%%Page: 1 1\n") == 1 && Count(job, "%%Page: ? 2\n") == 1 &&
                Count(job, "%%Page: (iii) 3\n") == 1;
       }},
      {"two documents one behind the other", Document("", "") + Document("", ""), nullptr},
      {"PostScript without structuring comments", "%!\n/x 1 def showpage\n%%Page: 1 1\n", nullptr},
      {"not PostScript", "%PDF-1.4\n%%Page: 1 1\n", nullptr},
  };
  for (const Hostile& row : rows) {
    std::wstring why;
    const std::string job = Print(row.document, &why, row.before);
    bool as_expected;
    if (row.expect) {
      as_expected = !job.empty() && row.expect(job);
      Tally(as_expected ? Outcome::kCorrectJob : Outcome::kOther, row.name);
    } else {
      // An empty job alone is not enough: the reason must name DSC, so that a failure from another
      // cause, such as a printer that will not open, does not count as a refusal of the document.
      as_expected = job.empty() && why.find(L"DSC") != std::wstring::npos;
      Tally(as_expected ? Outcome::kCleanError : Outcome::kOther, row.name);
    }
    EXPECT_TRUE(as_expected) << row.name << ": " << std::string(why.begin(), why.end());
  }
}

// A job that is refused, whatever refuses it, leaves the file at its spool
// path as it was: the user's own document given as the spool file too, an
// older job's output.
TEST(DocumentTest, RefusedJobsLeaveWhatStoodAtTheSpoolPath) {
  // The cases share this path, and the first uses it as its spool file too, so the clean-up at the
  // end of that round removes the input. Each round therefore writes it afresh.
  const std::wstring input = TempPath(L"badinput_refused.ps");
  const std::string document = Document("", "");
  const std::string mine = "%!PS-Adobe-3.0\n% the user's own file\n";
  struct Case {
    const char* name;
    std::string input;
    std::vector<std::wstring> settings;
    bool spool_is_input;
  };
  // The first two cases are refused for a setting while the document is good, the last two for the
  // document itself, so both kinds of refusal are held to leaving the spool file alone.
  const Case cases[] = {
      {"a refused setting, the document as its own spool file", document, {L"copies=0"}, true},
      {"an unknown setting", document, {L"nosuchsetting=1"}, false},
      {"a refused document", "%PDF-1.4\n", {}, false},
      {"an unclosed embedded document", Document("%%BeginDocument: x.eps\n", ""), {}, false},
  };
  for (const Case& c : cases) {
    const std::wstring spool = c.spool_is_input ? input : TempPath(L"badinput_refused.prn");
    ASSERT_TRUE(WriteText(input, c.input));
    // When the spool file is the input, writing the other text here would replace the document
    // under test.
    if (!c.spool_is_input) {
      ASSERT_TRUE(WriteText(spool, mine));
    }
    PrintRequest request;
    request.input = input;
    request.spool_path = spool;
    request.settings = c.settings;
    std::wstring error;
    EXPECT_FALSE(PrintWithSettings(request, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    // The whole contents are compared, so a host that emptied or began the spool file before it
    // had accepted the job would fail here.
    EXPECT_EQ(ReadAll(spool), c.spool_is_input ? c.input : mine) << c.name;
    DeleteFileW(spool.c_str());
  }
  DeleteFileW(input.c_str());
}

}  // namespace

namespace {

// Documents are read as a stream: a device is refused unread, and a page
// too large to hold is refused by its number, never read into memory whole,
// as is a file whose parts outside its pages are too large to hold.
TEST(DocumentTest, DocumentsAreReadAsAStream) {
  const std::wstring spool = TempPath(L"badinput_stream.prn");
  auto print = [&](const std::wstring& input, std::wstring* error) {
    PrintRequest request;
    request.input = input;
    request.spool_path = spool;
    const bool printed = PrintWithSettings(request, error);
    DeleteFileW(spool.c_str());
    return printed;
  };
  std::wstring error;
  // Where Z: stands for the root of a Unix file system, as under Wine, this path is a source of
  // zero bytes without end, and a host that read on to its end would not return.
  EXPECT_FALSE(print(L"Z:\\dev\\zero", &error));
  EXPECT_NE(error.find(L"DSC"), std::wstring::npos) << std::string(error.begin(), error.end());

  // 1 GiB of zero bytes in a sparse file, as one page's drawing and (a
  // file that only begins like a document) behind its header.
  const struct {
    const char* head;
    // The gap ends at 1 GiB but begins behind the 41 bytes of the first header, so page 1 falls
    // just short of 1024 MiB and is reported, rounded down, as 1023. The second header opens no
    // page, so its zeros count towards the parts outside the pages, limited to 64 MiB.
    const wchar_t* refusal;
  } cases[] = {
      {"%!PS-Adobe-3.0\n%%EndComments\n%%Page: 1 1\n", L"page 1 holds 1023 MiB"},
      {"%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n", L"more than the 64 MiB they may hold together"},
  };
  const std::wstring big = TempPath(L"badinput_stream.ps");
  for (const auto& c : cases) {
    ASSERT_TRUE(WriteText(big, c.head));
    // Opening the existing file keeps the header just written, where creating it anew would empty
    // it.
    HANDLE file = CreateFileW(big.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER at{};
    // Moving the pointer past the end does not itself lengthen the file. The write that follows
    // does, and the gap reads as zero bytes. The shift is done in 64 bits to suit the offset's
    // type.
    at.QuadPart = LONGLONG{1} << 30;
    ASSERT_TRUE(SetFilePointerEx(file, at, nullptr, FILE_BEGIN));
    // The leading line end closes the run of zeros, so that the page comment stands at the start
    // of a line.
    const char tail[] = "\n%%Page: 2 2\n%%Trailer\n%%EOF\n";
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(file, tail, sizeof tail - 1, &written, nullptr));
    // The handle shares the file with nobody, so it has to be closed before the host can open the
    // document.
    CloseHandle(file);
    EXPECT_FALSE(print(big, &error));
    EXPECT_NE(error.find(c.refusal), std::wstring::npos) << std::string(error.begin(), error.end());
  }
  DeleteFileW(big.c_str());
}

}  // namespace
