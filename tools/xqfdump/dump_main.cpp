// xqfdump FILE...: prints each device data file's sections, items, texts and
// values as the libraries' reader sees them (it reads only through the
// reader). The form follows the file name: ZEPLOR_M* is the macro file,
// ZEPLOR_C* the constraint database, anything else the section form;
// --xqf, --macro and --constraint before a file override that.
#include <windows.h>

#include <cstdio>
#include <string>

#include "dump_forms.h"
#include "dump_print.h"

namespace {

std::string Upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return s;
}

enum class Form { Xqf, Macro, Constraint, ByName };

Form FormOfName(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  std::string name = Upper(slash == std::string::npos ? path : path.substr(slash + 1));
  if (name.rfind("ZEPLOR_M", 0) == 0) return Form::Macro;
  if (name.rfind("ZEPLOR_C", 0) == 0) return Form::Constraint;
  return Form::Xqf;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  int failures = 0;
  Form forced = Form::ByName;
  for (int i = 1; i < argc; ++i) {
    std::wstring arg = argv[i];
    if (arg == L"--xqf" || arg == L"--macro" || arg == L"--constraint") {
      forced = arg == L"--xqf" ? Form::Xqf : arg == L"--macro" ? Form::Macro : Form::Constraint;
      continue;
    }
    std::string name = Utf8(argv[i]);
    XQFHANDLE* h = XqfOpen(argv[i]);
    if (!h) {
      std::fprintf(stderr, "%s: cannot be opened\n", name.c_str());
      ++failures;
      continue;
    }
    Form form = forced == Form::ByName ? FormOfName(name) : forced;
    switch (form) {
      case Form::Macro:
        DumpMacroFile(h, name);
        break;
      case Form::Constraint:
        DumpConstraintFile(h, name);
        break;
      default:
        DumpSectionFile(h, name);
        break;
    }
    XqfClose(h);
    Out("");
    forced = Form::ByName;
  }
  std::fflush(stdout);
  return failures ? 1 : 0;
}
