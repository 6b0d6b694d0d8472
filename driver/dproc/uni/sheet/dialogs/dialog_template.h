// The private copy of a dialog template that the modal dialogs run from on
// Windows NT 6.0 and later: twice the resource's size, zero-filled, and
// without the context-help button in a plain template.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

inline constexpr DWORD kContextHelpStyle = DS_CONTEXTHELP;  // 0x2000

// Whether the template is an extended one (its second word is 0xFFFF).
bool IsExtendedDialogTemplate(const uint8_t* bytes, size_t size);
// The copy; empty for a template too short to hold a header.
std::vector<uint8_t> PatchDialogTemplate(const uint8_t* bytes, size_t size);
