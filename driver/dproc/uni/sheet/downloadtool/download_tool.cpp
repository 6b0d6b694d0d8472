/*
 * Finds an outside program through the registry, checks that its file exists and starts it. The
 * file name comes from the model's setting or a default; it completes the registry key and is then
 * joined to the folder read from that key. A step that fails hands on an empty string, and the
 * file check refuses an empty path, so such a failure ends as "not installed". Nothing is cached:
 * each lookup reads the registry again.
 */
#include "dproc/uni/sheet/downloadtool/download_tool.h"

#include <vector>

#include "common/contracts/dproc_funcs.h"
#include "common/handles/handles.h"
#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/sheet/controls/message_text.h"

namespace {

// The name becomes part of a registry key and of a file path, so a separator or a drive colon in
// it would make both point elsewhere.
bool IsPlainFileName(const std::wstring& name) {
  if (name.empty() || name == L"." || name == L"..") return false;
  return name.find_first_of(L"\\/:*?\"<>|") == std::wstring::npos;
}

// The "Path" value as text: a string value of at most kDLManagerFolderBytes.
std::wstring ReadFolderValue(HKEY key) {
  // Registry text need not be stored with a terminator. The spare zeroed WCHAR is not offered to
  // the query, so a value that fills all 1040 bytes still ends.
  std::vector<BYTE> bytes(kDLManagerFolderBytes + sizeof(WCHAR), 0);
  DWORD type = 0;
  DWORD size = kDLManagerFolderBytes;
  if (RegQueryValueExW(key, L"Path", nullptr, &type, bytes.data(), &size) != ERROR_SUCCESS) return {};
  // REG_EXPAND_SZ counts as no folder as well, since nothing here expands environment variables.
  if (type != REG_SZ) return {};
  const auto* text = reinterpret_cast<const WCHAR*>(bytes.data());
  return std::wstring(text, wcsnlen(text, size / sizeof(WCHAR)));
}

// A regular file (not a folder) at exactly this path, wildcards not taken.
bool IsFileAt(const std::wstring& path) {
  if (path.empty()) return false;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

std::wstring DLManagerFileName(const char* setting) {
  if (setting == nullptr || setting[0] == '\0') return kDLManagerDefaultName;
  // The scan stops after kSettingTextChars - 1 bytes even if no terminator has turned up.
  const int length = static_cast<int>(strnlen(setting, kSettingTextChars - 1));
  std::wstring name(static_cast<size_t>(length), L'\0');
  const int n = MultiByteToWideChar(CP_ACP, 0, setting, length, name.data(), length);
  // A failed conversion leaves an empty name, which the check below turns down.
  name.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return IsPlainFileName(name) ? name : std::wstring();
}

std::wstring JoinDLManagerPath(const std::wstring& folder, const std::wstring& name) {
  if (folder.empty() || name.empty()) return {};
  std::wstring path = folder;
  if (path.back() != L'\\') path += L'\\';
  path += name;
  // At most 519 characters pass, which leaves the 520th for the terminator; a longer path is
  // dropped, not cut.
  return path.size() < kDLManagerPathChars ? path : std::wstring();
}

LONG GetDLManagerPath(WCHAR* path) {
  if (path == nullptr) return ERROR_INVALID_PARAMETER;
  // The path is emptied before the lookup can fail, so callers may ignore the result and look at
  // the path alone.
  path[0] = L'\0';
  const std::wstring name = DLManagerFileName(UiLibrary().consumables.dlFileName);
  if (name.empty()) return ERROR_INVALID_NAME;
  RegKey opened;
  const std::wstring keyPath = std::wstring(kDLManagerAppPaths) + name;
  const LONG open = RegOpenKeyExW(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, KEY_QUERY_VALUE, opened.out());
  if (open != ERROR_SUCCESS) return open;
  const std::wstring full = JoinDLManagerPath(ReadFolderValue(opened.get()), name);
  wcsncpy_s(path, kDLManagerPathChars, full.c_str(), _TRUNCATE);
  // Success says only that the key could be opened; the path is still empty when the value was
  // missing, not a plain string or too long.
  return ERROR_SUCCESS;
}

extern "C" int WINAPI IsInstalledDLManager() {
  return Barrier("IsInstalledDLManager", 0, [&]() -> int {
    WCHAR path[kDLManagerPathChars];
    GetDLManagerPath(path);
    return IsFileAt(path) ? 1 : 0;
  });
}

bool StartDLManagerAt(const std::wstring& path) {
  if (!IsFileAt(path)) return false;
  // The program is named by its full path; the command line only repeats it
  // (quoted) as the program's own name, so the tool gets no arguments.
  std::wstring commandLine = L"\"" + path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into its command line, so it gets the buffer of a local string and
  // not a constant.
  if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return false;
  }
  // Both handles belong to the caller once the process runs; closing them does not end it.
  KernelHandle thread(process.hThread);
  KernelHandle started(process.hProcess);
  return true;
}

int RunDLManager() {
  if (IsInstalledDLManager() == 0) return 0;
  WCHAR path[kDLManagerPathChars];
  GetDLManagerPath(path);
  // The start looks at the file once more, so a tool removed since the first check gives 0 as
  // well.
  return StartDLManagerAt(path) ? 1 : 0;
}

bool RunDLManagerOrWarn(HWND owner) {
  if (RunDLManager() != 0) return true;
  constexpr int kCaptionRow = 8, kToolMissingRow = 410;
  HGLOBAL block = MessageBlocks()[static_cast<size_t>(MsgBlock::Message)];
  const auto* texts = block != nullptr ? static_cast<const MSGSTRBLOCK*>(GlobalLock(block)) : nullptr;
  ShowMessageBoxNum(texts, owner, kCaptionRow, kToolMissingRow, 0, MB_ICONWARNING, 0, 0);
  // The texts lie in the locked block, so it is released only after the message call has returned,
  // and only if the lock succeeded.
  if (texts != nullptr) GlobalUnlock(block);
  return false;
}
