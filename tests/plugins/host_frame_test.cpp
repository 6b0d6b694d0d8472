// The host stand-in's frame: its probe command over both plug-ins and what
// it refuses, and its rendering helper writing into the job's spool file.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "com_ref.h"
#include "host_command.h"
#include "host_device.h"
#include "host_driver_ps.h"
#include "plugin_cases.h"

namespace {

using ::testing::HasSubstr;

// Runs the host's probe command in process and compares its exit code and printed text, then
// drives the rendering helper against a real temporary file. The exit code is 0 for a probed
// plug-in, 1 for a module that is refused or fails to load, and 2 for a command line that only
// earns the usage text. The helper finds its output through the HostDevice around the DEVOBJ it is
// given, so the spool test covers both a device with a job and devices the helper must turn down.
struct CommandCase {
  std::vector<std::wstring> args;
  int exit_code;
  const wchar_t* says;
};

TEST(HostCommand, ProbesBothPluginsAndRefusesOthers) {
  const CommandCase cases[] = {
      {{L"probe", L"ZEPLOR_C.DLL"}, 0, L"ZEPLOR_C.DLL: user-interface plug-in"},
      {{L"probe", L"ZEPLOR_G.DLL", L"--driver-folder", DriverFolder()}, 0, L"ZEPLOR_G.DLL: rendering plug-in"},
      {{L"probe", L"ZEPLOR_U.DLL"}, 1, L"not an in-process COM server"},
      {{L"probe", L"NOSUCH.DLL"}, 1, L"cannot load"},
      {{L"probe", L"..\\bin\\ZEPLOR_C.DLL"}, 1, L"not a plain file name"},
      {{L"probe"}, 2, L"usage:"},
      {{L"print", L"ZEPLOR_G.DLL"}, 2, L"usage:"},
  };
  // The text is matched as a substring, so the rest of the output may change freely; the whole of
  // it is printed when the exit code is wrong.
  for (const CommandCase& c : cases) {
    std::wstring out;
    EXPECT_EQ(RunHostCommand(c.args, &out), c.exit_code) << testing::PrintToString(out);
    EXPECT_THAT(out, HasSubstr(c.says));
  }
}

TEST(HostCommand, ProbeReportsIdentityAndUnloading) {
  std::wstring out;
  ASSERT_EQ(RunHostCommand({L"probe", L"ZEPLOR_C.DLL"}, &out), 0);
  // The quoted text is the number's bytes from the lowest up: 0x53 S, 0x50 P, 0x4C L, 0x58 X.
  EXPECT_THAT(out, HasSubstr(L"signature 0x584C5053 \"SPLX\""));
  EXPECT_THAT(out, HasSubstr(L"version 1"));
  EXPECT_THAT(out, HasSubstr(L"while held: S_FALSE"));
  EXPECT_THAT(out, HasSubstr(L"after release: S_OK"));
}

std::wstring TempFile() {
  WCHAR folder[MAX_PATH];
  WCHAR path[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  // With 0 as the unique number, Windows picks a free name and creates the empty file, so the
  // caller has a file to delete.
  GetTempFileNameW(folder, L"zsp", 0, path);
  return path;
}

std::string ReadFileBytes(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  // Reads at most 4096 bytes and trims to what arrived; a longer file would be cut without notice.
  std::string bytes(4096, '\0');
  DWORD got = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
  CloseHandle(file);
  bytes.resize(got);
  return bytes;
}

TEST(HostDriverPS, WriteSpoolBufAppendsToTheJobOfItsDevice) {
  std::wstring path = TempFile();
  {
    // The job lives in an inner block so that it is destroyed before the file is read back.
    // ReadFileBytes shares the file for reading only, and such an open fails while a writer still
    // has it.
    auto job = SpoolJob::Create(path);
    ASSERT_NE(job, nullptr);
    HostDevice device;
    // The device holds a plain pointer to the job; being declared later, it is destroyed first.
    device.job = job.get();
    ComRef<HostDriverPS> helper(new HostDriverPS());
    char first[] = "%!PS-Adobe-3.0\n";
    char second[] = "showpage\n";
    DWORD written = 0;
    // The 15 counts the 14 visible characters and the newline, not the terminating null, which
    // must not reach the file.
    EXPECT_EQ(helper->DrvWriteSpoolBuf(&device.devobj, first, 15, &written), S_OK);
    EXPECT_EQ(written, 15u);
    EXPECT_EQ(helper->DrvWriteSpoolBuf(&device.devobj, second, 9, &written), S_OK);
    // A null buffer is accepted with length 0 and reports 0 bytes; the same null with length 15 is
    // refused below.
    EXPECT_EQ(helper->DrvWriteSpoolBuf(&device.devobj, nullptr, 0, &written), S_OK);
    EXPECT_EQ(written, 0u);

    // What is not the host's device, or lacks data or a result, is refused.
    DEVOBJ foreign{};
    // The size is filled in properly, so the refusal cannot be put down to a malformed DEVOBJ.
    foreign.dwSize = sizeof foreign;
    HostDevice no_job;
    EXPECT_EQ(helper->DrvWriteSpoolBuf(&foreign, first, 15, &written), E_INVALIDARG);
    EXPECT_EQ(helper->DrvWriteSpoolBuf(nullptr, first, 15, &written), E_INVALIDARG);
    EXPECT_EQ(helper->DrvWriteSpoolBuf(&no_job.devobj, first, 15, &written), E_INVALIDARG);
    EXPECT_EQ(helper->DrvWriteSpoolBuf(&device.devobj, nullptr, 15, &written), E_INVALIDARG);
    EXPECT_EQ(helper->DrvWriteSpoolBuf(&device.devobj, first, 15, nullptr), E_INVALIDARG);
  }
  // Both texts in call order and nothing else: the refused calls added no bytes.
  EXPECT_EQ(ReadFileBytes(path), "%!PS-Adobe-3.0\nshowpage\n");
  DeleteFileW(path.c_str());
}

}  // namespace
