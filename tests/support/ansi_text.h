// A text in the system's ANSI code page, as the settings entry points take
// printer names and paths.
#pragma once

#include <windows.h>

#include <string>

inline std::string AnsiText(const std::wstring& text) {
  std::string out(text.size() * 3 + 1, '\0');
  out.resize(WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, out.data(), static_cast<int>(out.size()), nullptr,
                                 nullptr) - 1);
  return out;
}
