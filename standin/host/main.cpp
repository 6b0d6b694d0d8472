// zeplorhost.exe: the host stand-in's command line.
#include <windows.h>

#include <string>
#include <vector>

#include "host_command.h"
#include "report_output.h"

// Drops the program name, prints the report to stderr for code 2, and returns the command's code
// as exit code.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::wstring> args(argv + 1, argv + argc);
  std::wstring out;
  int code = RunHostCommand(args, &out);
  WriteReport(out, code == 2 ? stderr : stdout);
  return code;
}
