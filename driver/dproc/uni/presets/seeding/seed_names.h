// The presets the model ships, as the device data lists them: section
// "EasySet" (preset id, file name beside the library) and one section
// "EasySetName_<id>" per preset with its display name and comment.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/xqf/xqf_reader.h"
#include "dproc/uni/presets/exchange/codec/settings_codec.h"

inline constexpr const char kSeedListSection[] = "EasySet";

struct SeedItem {
  std::string id;
  std::wstring fileName;
  bool first = false;  // the item the section names first: the printer's reset default
};

// The items of "EasySet" in offset-table order; empty without the section.
// Items without a key or a file name, or with a file name that leaves the
// library's folder (a path, a drive, ".."), are left out.
std::vector<SeedItem> LoadSeedItems(XQFHANDLE* file);
// One name record per item (empty name and comment without its section).
std::vector<EasySetNameRecord> LoadEasySetNames(XQFHANDLE* file, const std::vector<SeedItem>& items);
// The record of the shipped preset whose file name (the list's, case
// ignored) is the last part of `path`: id, name and comment. False when the
// model ships no preset of that file name.
bool FindShippedPresetName(XQFHANDLE* file, const WCHAR* path, EasySetNameRecord* record);
// Name and comment of "EasySetName_<record's id>" into the record.
void LoadEasySetName(XQFHANDLE* file, EasySetNameRecord* record);
// A comment of the device data as shown: "\n" a line break (CR LF), "\\" a
// backslash, "\r" nothing, another escaped character itself, a final
// backslash kept; at most 255 characters, a line break that does not fit
// ends it.
void UnescapeSeedComment(const WCHAR* text, WCHAR (&comment)[256]);
