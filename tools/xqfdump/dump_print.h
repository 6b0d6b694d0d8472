// Output helpers of the dump: UTF-8 text on standard output.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

std::string Utf8(const WCHAR* text);
std::string Quoted(const std::string& text);
void Out(const std::string& line);
void HexLines(const uint8_t* bytes, size_t n, size_t base, const char* indent);
