// The host's report written to a standard stream as UTF-8, so a text the
// driver shows (a message box's typographic quotes, a device's name) reaches
// the caller whole instead of ending the output at its first character
// outside the console's code page.
#pragma once

#include <cstdio>
#include <string>

void WriteReport(const std::wstring& text, FILE* stream);
