// A job that records a new overlay form, killed while the form is being
// listed: the host stand-in records the form through the user-interface
// plug-in and is killed at each write of the user's form list its trace
// names, before the job's pages reach the form file. A later job that lays
// the form the list then names is refused, naming the form file; it never
// prints an empty overlay as if all were well. Recorded whole, the same job
// lays the form.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "support/temp_files.h"
#include "support/test_printers.h"
#include "support/trace_stop.h"

namespace {

constexpr WCHAR kRecordingPrinter[] = L"lumero M5X Recording Crash";
// The form file dialog's file name box and the driver part's form name; the
// Watermarks/Forms page's overlay switch and form list.
constexpr int kFileNameBox = 1148;
constexpr int kFormNameBox = 1281;
constexpr int kOverlaySwitch = 1205;
constexpr int kFormList = 1326;

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

TraceStopRun Host(const std::wstring& arguments, const std::string& killAt = "") {
  return RunUntilTrace(L"zeplorhost.exe " + arguments, killAt);
}

bool Says(const TraceStopRun& run, const std::string& text) {
  for (const std::string& line : run.lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// The user's values of the printer (the form list among them) as before
// any form was recorded.
void ForgetUserValues() {
  const std::wstring key = L"Software\\VELMORA\\" + std::wstring(kModelDriver) + L"\\" + kRecordingPrinter;
  RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
}

TEST(FormRecordingCrash, AFormWhoseRecordingDiedIsRefusedByTheJobsThatLayIt) {
  ASSERT_EQ(Host(L"install " + Quoted(kRecordingPrinter)).exitCode, 0u);
  const std::wstring document = TempPath(L"recording_crash.ps");
  ASSERT_TRUE(WriteText(document,
                        "%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%EndProlog\n%%Page: 1 1\n"
                        "0 640 612 80 rectfill\nshowpage\n%%EOF\n"));
  const std::wstring form = TempPath(L"recording_crash.vfo");
  const std::wstring spool = TempPath(L"recording_crash.prn");
  const std::wstring laid = TempPath(L"recording_crash_laid.prn");
  const std::wstring devmode = TempPath(L"recording_crash.dm");
  const std::wstring record = L"job " + Quoted(kRecordingPrinter) + L" " + Quoted(document) + L" " + Quoted(spool) +
                              L" createform=1 --dialog " + std::to_wstring(kFileNameBox) + L" " +
                              Quoted(std::to_wstring(kFileNameBox) + L":type=" + form) + L" " +
                              std::to_wstring(kFormNameBox) + L":type=K3 ok";
  const std::wstring lay = L"job " + Quoted(kRecordingPrinter) + L" " + Quoted(document) + L" " + Quoted(laid) +
                           L" --devmode " + Quoted(devmode);

  // Recorded whole: the form is chosen on the page, and a job lays it.
  ForgetUserValues();
  DeleteFileW(form.c_str());
  const TraceStopRun whole = Host(record);
  ASSERT_TRUE(whole.started);
  ASSERT_EQ(whole.exitCode, 0u);
  // The writes that list the new form (the list had none): the stage, the
  // new entry, the count, the stage removed.
  std::vector<std::string> points;
  for (const std::string& line : whole.lines) {
    const size_t at = line.find("form list: ");
    if (at == std::string::npos) continue;
    if (line.find("staged (1 forms)") != std::string::npos) points.clear();
    points.push_back(line.substr(at));
  }
  ASSERT_EQ(points.size(), 4u) << ::testing::PrintToString(points);
  ASSERT_NE(points.front().find("staged (1 forms)"), std::string::npos);
  const TraceStopRun chosen =
      Host(L"drive " + Quoted(kRecordingPrinter) + L" --page 4 --devmode " + Quoted(devmode) + L" " +
           std::to_wstring(kOverlaySwitch) + L":check=1 " +
           Quoted(std::to_wstring(kFormList) + L":text=recording_crash.vfo (K3)") + L" ok");
  ASSERT_EQ(chosen.exitCode, 0u);
  DeleteFileW(laid.c_str());
  const TraceStopRun printed = Host(lay);
  EXPECT_EQ(printed.exitCode, 0u);
  EXPECT_NE(ReadText(laid).find("%%Start:SoftOverlayForm"), std::string::npos) << "a whole form is laid";

  for (const std::string& point : points) {
    SCOPED_TRACE(point);
    ForgetUserValues();
    DeleteFileW(form.c_str());
    const TraceStopRun killed = Host(record, point);
    ASSERT_TRUE(killed.killed);
    DeleteFileW(laid.c_str());
    const TraceStopRun job = Host(lay);
    EXPECT_NE(job.exitCode, 0u) << "a job whose form died while it was recorded does not print";
    EXPECT_EQ(GetFileAttributesW(laid.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(Says(job, "job refused: the overlay form file")) << "the refusal names the form file";
    EXPECT_TRUE(Says(job, "holds no recorded form")) << "the form the list names is only its head";
  }
  ForgetUserValues();
  DeleteFileW(form.c_str());
}

}  // namespace
