// The system's file dialog for preset files (.VSF), with the driver's own
// part below it (template 169): the preset's name and comment, read from a
// chosen file and confirmed by the user on import, shown read-only on
// export. Its title, labels and filter are the model's display texts. The
// import check runs before the dialog lets the file go.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "dproc/uni/presets/dialogs/preset_file.h"
#include "dproc/uni/presets/store/preset_list.h"

inline constexpr int kFilePartName = 1901;
inline constexpr int kFilePartComment = 1906;

struct EasySetFileRequest {
  int mode = 0;  // 1 import, 0 export
  HWND owner = nullptr;
  WCHAR path[MAX_PATH] = {};
  WCHAR name[32] = {};
  WCHAR comment[256] = {};
  std::vector<std::wstring> personalNames;  // names a typed name must not repeat
  std::vector<std::wstring> sharedNames;    // names a typed name repeats only when the person agrees
  PresetFileDriver driver{};
};

// The file name an export offers for a preset: its name with the characters
// a file name cannot hold made "_", and ".VSF".
std::wstring OfferedExportName(const WCHAR* presetName);

// Runs the open (import) or save (export) dialog; an export starts on
// OfferedExportName of the request's name when its path is empty; true when the user
// confirmed a file, whose path (and, on import, the accepted name and
// comment) are then in the request.
bool ShowEasySetFileDialog(EasySetFileRequest* request);
// The file dialog's filter list of the mode's display table: the text's
// "|" become NULs and two NULs end the list; just the two NULs when the
// model's data has no filter.
std::wstring EasySetFileFilterList(int mode);
// True when the path names an existing file that is not a folder.
bool EasySetFileExists(const WCHAR* path);
