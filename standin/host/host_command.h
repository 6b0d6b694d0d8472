// The commands of zeplorhost.exe, the host stand-in's command line:
//   probe <plug-in file> [--driver-folder <folder>]
// The report goes to *out; the result is the program's exit code (0 done,
// 1 failed, 2 usage).
#pragma once

#include <string>
#include <vector>

int RunHostCommand(const std::vector<std::wstring>& args, std::wstring* out);
