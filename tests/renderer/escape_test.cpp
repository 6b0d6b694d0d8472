// The private escapes, the settings escapes, suppressed output, overlay-form
// recording and the injection points of a printed document.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cps/umode/pdev/held_output.h"
#include "render_fixture.h"

TEST_F(RenderTest, RecordAndSettingsAreCopiedOnlyIntoLargeEnoughBuffers) {
  auto job = Enable();
  std::vector<BYTE> out(sizeof(OEMDEV));
  // The two refusals have different causes: 847 bytes are too few even with a real buffer, and the
  // second call offers one byte more but no buffer.
  EXPECT_EQ(job->Escape(OEMESC_GET_PDEV, 0, nullptr, 847, out.data()), 0u);
  EXPECT_EQ(job->Escape(OEMESC_GET_PDEV, 0, nullptr, 848, nullptr), 0u);
  EXPECT_EQ(job->Escape(OEMESC_GET_OEMDEV, 0, nullptr, sizeof(OEMDEV) - 1, out.data()), 0u);
  ASSERT_EQ(job->Escape(OEMESC_GET_OEMDEV, 0, nullptr, sizeof(OEMDEV), out.data()), 1u);
  EXPECT_EQ(memcmp(out.data(), oem_.get(), sizeof(OEMDEV)), 0);
}

TEST_F(RenderTest, SettingsEscapesAreServedAndTakeOnlyTerminatedNames) {
  auto job = Enable();
  for (WORD code = 10000; code <= 10003; ++code) {
    DWORD query = code;
    EXPECT_EQ(job->Escape(QUERYESCSUPPORT, sizeof(query), &query, 0, nullptr), 1u) << code;
  }
  // Neither half is terminated within its 4096 bytes: the library sees a
  // printer name too long to be one and answers that it cannot be opened.
  std::vector<char> in(8192, 'a');
  // Two answers are checked apart: the escape returns 1 because it was served, and the library's
  // own code lands in result. Starting at -1 shows that result was really written.
  LONG result = -1;
  EXPECT_EQ(job->Escape(10000, static_cast<ULONG>(in.size()), in.data(), sizeof(result), &result), 1u);
  EXPECT_EQ(result, 1);
  // One byte less than the two 4096-byte halves, and the escape itself returns 0 without asking
  // for a name to be looked up.
  EXPECT_EQ(job->Escape(10001, static_cast<ULONG>(in.size()) - 1, in.data(), sizeof(result), &result), 0u);
}

TEST_F(RenderTest, ErrorTextEscapeCopiesTheLibrarysText) {
  auto job = Enable();
  DWORD query = 10004;
  EXPECT_EQ(job->Escape(QUERYESCSUPPORT, sizeof(query), &query, 0, nullptr), 1u);
  LONG code = 7;
  char text[64];
  ASSERT_EQ(job->Escape(10004, sizeof(code), &code, sizeof text, text), 1u);
  EXPECT_STREQ(text, "The settings file cannot be read.");
  // Eight bytes hold the 7 characters of "The set" and the terminator. The return value is 1 as
  // for the full text, so it does not tell a caller that the text was cut.
  char cut[8];
  ASSERT_EQ(job->Escape(10004, sizeof(code), &code, sizeof cut, cut), 1u);
  EXPECT_STREQ(cut, "The set");  // cut to the buffer, still ended
}

TEST_F(RenderTest, SuppressedJobKeepsItsPagesButDropsAllDrawing) {
  SpoolFile spool(L"zeplor_suppressed.prn");
  auto job = Enable(spool.printer());
  EXPECT_EQ(job->Escape(OEMESC_QUERY_SUPPRESS, 0, nullptr, 0, nullptr), 0u);
  // Suppression has to be set before Print. The page calls must still reach the host, once for
  // each of the 2 pages, while no stroke does; the spooled text then has its page comments but no
  // page body.
  EXPECT_EQ(job->Escape(OEMESC_SUPPRESS_OUTPUT, 0, nullptr, 0, nullptr), 1u);
  EXPECT_EQ(job->Escape(OEMESC_QUERY_SUPPRESS, 0, nullptr, 0, nullptr), 1u);
  ASSERT_TRUE(job->Print(Pages(2), L"cancelled", 5));
  const std::vector<ULONG> reached = job->host_calls();
  EXPECT_EQ(std::count(reached.begin(), reached.end(), INDEX_DrvStartPage), 2);
  EXPECT_EQ(std::count(reached.begin(), reached.end(), INDEX_DrvSendPage), 2);
  EXPECT_EQ(std::count(reached.begin(), reached.end(), INDEX_DrvStrokePath), 0);
  const std::string text = spool.Finish();
  EXPECT_NE(text.find("%%Page: 2 2"), std::string::npos);
  EXPECT_EQ(text.find("%page-body"), std::string::npos);
}

TEST_F(RenderTest, PrintedDocumentCallsCommandAtEveryInjectionPointInOrder) {
  SpoolFile spool(L"zeplor_injection.prn");
  auto job = Enable(spool.printer());
  ASSERT_TRUE(job->Print(Pages(2), L"doc", 5));
  // Seven points open the document, four repeat for each page and three close it: 7 + 2 * 4 + 3 =
  // 18 calls. Another page would add four more before PSINJECT_TRAILER.
  const std::vector<DWORD> expected = {
      PSINJECT_BEGINSTREAM,  PSINJECT_PSADOBE,    PSINJECT_COMMENTS,    PSINJECT_BEGINPROLOG,
      PSINJECT_ENDPROLOG,    PSINJECT_BEGINSETUP, PSINJECT_ENDSETUP,    PSINJECT_BEGINPAGESETUP,
      PSINJECT_ENDPAGESETUP, PSINJECT_SHOWPAGE,   PSINJECT_PAGETRAILER, PSINJECT_BEGINPAGESETUP,
      PSINJECT_ENDPAGESETUP, PSINJECT_SHOWPAGE,   PSINJECT_PAGETRAILER, PSINJECT_TRAILER,
      PSINJECT_EOF,          PSINJECT_ENDSTREAM};
  EXPECT_EQ(job->commands(), expected);
  const std::string text = spool.Finish();
  // The PostScript follows the PJL job header that the macro file makes.
  const std::string enter = "@PJL ENTER LANGUAGE=POSTSCRIPT\r\n";
  // Searching backwards from position 0 can match only at the very start, so this fails if
  // anything is written ahead of the PJL header.
  EXPECT_EQ(text.rfind("\x1B%-12345X@PJL", 0), 0u);
  EXPECT_NE(text.find(enter + "%!PS-Adobe-3.0\n"), std::string::npos);
  EXPECT_NE(text.find("%page-body 1\n"), std::string::npos);
  EXPECT_NE(text.find("%page-body 2\n"), std::string::npos);
}

TEST_F(RenderTest, WritePrinterAnswersTheProbeAndReportsAFailedWrite) {
  auto job = Enable();  // no printer behind the job
  DWORD written = 7;
  // The probe has no device, no data and a length of 0. It must succeed and also set the count,
  // which is why written starts at 7.
  EXPECT_EQ(host_->plugin()->WritePrinter(nullptr, nullptr, 0, &written), S_OK);
  EXPECT_EQ(written, 0u);
  char data[] = "x";
  EXPECT_EQ(host_->plugin()->WritePrinter(job->devobj(), data, 1, &written), E_FAIL);
  // The job that just failed to write one byte succeeds with none, since an empty write needs no
  // printer.
  EXPECT_EQ(host_->plugin()->WritePrinter(job->devobj(), data, 0, &written), S_OK);
}

// A recording job that is never handed its form file (played where no
// document events come) is held back only up to a bound: past it the job
// prints as an ordinary one, every byte in order, and a form file handed
// over afterwards is refused (it would record a cut form).
TEST_F(RenderTest, RecordingJobWithoutAFormFilePrintsOnceItsHoldIsFull) {
  oem_->bCreateForm = 1;
  SpoolFile spool(L"zeplor_unbounded_recording.prn");
  auto job = Enable(spool.printer());
  WCHAR folder[MAX_PATH], path[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  // With 0 as its number, GetTempFileNameW creates the file to reserve the name, so CREATE_ALWAYS
  // below opens an existing file and empties it.
  GetTempFileNameW(folder, L"frm", 0, path);
  HANDLE form = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(form, INVALID_HANDLE_VALUE);

  constexpr size_t kChunk = 1 << 20;
  // The division rounds down, so + 1 already passes the limit and + 2 passes it by more than a
  // whole chunk. The last write therefore starts after the hold has been given up.
  const size_t chunks = kHeldOutputLimit / kChunk + 2;
  std::string chunk(kChunk, ' ');
  for (size_t i = 0; i < chunks; ++i) {
    const std::string mark = "%chunk " + std::to_string(i) + "\n";
    // Each mark overwrites the one before it in the same buffer. The numbers only grow, so a new
    // mark is never shorter and leaves no old digits behind.
    std::copy(mark.begin(), mark.end(), chunk.begin());
    DWORD written = 0;
    ASSERT_EQ(host_->plugin()->WritePrinter(job->devobj(), chunk.data(), static_cast<DWORD>(kChunk), &written), S_OK)
        << i;
    ASSERT_EQ(written, kChunk);
  }
  // A refused handle stays with the caller: the record keeps INVALID_HANDLE_VALUE, and the test
  // closes the form itself further down.
  EXPECT_EQ(job->Escape(OEMESC_SET_FORMFILE, sizeof(form), &form, 0, nullptr), 0u);
  EXPECT_EQ(Record(*job).hFormFile, INVALID_HANDLE_VALUE);
  char tail[] = "%tail\n";
  DWORD written = 0;
  EXPECT_EQ(host_->plugin()->WritePrinter(job->devobj(), tail, 6, &written), S_OK);
  job->set_document(Pages(1));
  job->StartDoc(L"form", 1);
  job->EndDoc();
  CloseHandle(form);
  const std::string text = spool.Finish();
  size_t at = 0;
  for (size_t i = 0; i < chunks; ++i) {
    // Each search starts behind the previous hit, so a chunk printed too early is not found. The
    // line break in the mark keeps chunk 1 from matching chunk 10.
    const size_t found = text.find("%chunk " + std::to_string(i) + "\n", at);
    ASSERT_NE(found, std::string::npos) << "chunk " << i << " is printed, in order";
    at = found + 1;
  }
  EXPECT_NE(text.find("%tail\n", at), std::string::npos);
  // This open works only after the form handle is closed, because that handle was opened with
  // share mode 0.
  HANDLE read = CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(read, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetFileSize(read, nullptr), 0u) << "the form file refused records nothing";
  CloseHandle(read);
  DeleteFileW(path);
}

TEST_F(RenderTest, RecordingJobWritesFromTheHandedOverFormFileAndClosesItAtEndOfDocument) {
  oem_->bCreateForm = 1;
  auto job = Enable();
  WCHAR folder[MAX_PATH], path[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  GetTempFileNameW(folder, L"frm", 0, path);
  HANDLE form = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(form, INVALID_HANDLE_VALUE);

  char early[] = "dropped";
  DWORD written = 0;
  // Before the hand-over the write reports all 7 bytes as written, so the host carries on, though
  // they never reach the form.
  EXPECT_EQ(host_->plugin()->WritePrinter(job->devobj(), early, 7, &written), S_OK);
  EXPECT_EQ(written, 7u);
  // Seven bytes are one too few for a 64-bit handle. The refusal leaves the job able to take the
  // form in the next call.
  EXPECT_EQ(job->Escape(OEMESC_SET_FORMFILE, 7, &form, 0, nullptr), 0u);
  // From here the job owns the handle and closes it in EndDoc, so the test must not close it as
  // well.
  ASSERT_EQ(job->Escape(OEMESC_SET_FORMFILE, sizeof(form), &form, 0, nullptr), 1u);
  EXPECT_EQ(Record(*job).hFormFile, form);
  char kept[] = "kept";
  EXPECT_EQ(host_->plugin()->WritePrinter(job->devobj(), kept, 4, &written), S_OK);

  job->set_document(Pages(1));
  job->StartDoc(L"form", 1);
  job->EndDoc();
  EXPECT_EQ(Record(*job).hFormFile, INVALID_HANDLE_VALUE);
  DWORD flags = 0;
  EXPECT_FALSE(GetHandleInformation(form, &flags));  // closed with the document

  HANDLE read = CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(read, INVALID_HANDLE_VALUE);
  char buffer[64] = {};
  DWORD got = 0;
  ReadFile(read, buffer, sizeof(buffer), &got, nullptr);
  CloseHandle(read);
  DeleteFileW(path);
  // Everything the host wrote after the first page started (the trailer)
  // follows "kept"; nothing written before the hand-over.
  EXPECT_EQ(std::string(buffer, 4), "kept");
  EXPECT_EQ(std::string(buffer, got).find("dropped"), std::string::npos);
}
