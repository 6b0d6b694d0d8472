// Version texts from ZEPLOR_D.XQF, ZEPLOR__.XQF, ZEPLOR_M.XQF and the
// constraint database header.
#include "dproc/uni/model/attach/version_texts.h"

#include <cwchar>
#include <iterator>

#include "common/features/xqf_items.h"
#include "common/loader/sibling_path.h"
#include "common/oemdev/oemdev_text.h"
#include "common/xqf/xqf_walk.h"
#include "dproc/uni/model/attach/ui_library.h"

namespace {

struct VersionEntry {
  const WCHAR* compiled;
  const char* key;  // item key in its file, null for the constraint header
};

constexpr VersionEntry kVersions[static_cast<size_t>(VersionText::Count)] = {
    {L"1.2.6", "Ver_driver"}, {L"6", "Ver_Basic"},   {L"6", "Ver_UISetup"},
    {L"6", "Ver_Localize"},   {L"6", "Ver_Command"}, {L"5", nullptr},
};

struct VersionTexts {
  WCHAR rows[static_cast<size_t>(VersionText::Count)][kVersionTextChars];
};

constexpr VersionTexts CompiledVersionTexts() {
  VersionTexts texts{};
  for (size_t i = 0; i < std::size(kVersions); ++i) SetFieldTextW(texts.rows[i], kVersions[i].compiled);
  return texts;
}

// Constant initialised: loading the library runs no code for the texts.
constinit VersionTexts g_texts = CompiledVersionTexts();
// The other files' versions have been read in this attach.
bool g_otherFilesRead = false;

// Walks the item chain of `items` and takes the text of every item whose key
// names one of `wanted` into that version text.
void TakeVersionItems(XQFHANDLE* file, const XqfItems& items, const VersionText* wanted, size_t count) {
  ForEachChainItem(file, items, [&](const xqf::ItemHead& head) {
    char key[260];
    if (!ReadItemKey(file, head.key, key, sizeof key)) {
      return;
    }
    for (size_t i = 0; i < count; ++i) {
      const size_t slot = static_cast<size_t>(wanted[i]);
      if (XqfNameEquals(key, kVersions[slot].key)) {
        ReadItemText(file, head.textW, g_texts.rows[slot], kVersionTextChars);
      }
    }
  });
}

XQFHANDLE* OpenBeside(HMODULE module, const WCHAR* fileName) {
  WCHAR path[MAX_PATH * 2];
  return BuildSiblingPath(module, fileName, path, ARRAYSIZE(path)) ? XqfOpen(path) : nullptr;
}

}  // namespace

const WCHAR* GetVersionText(VersionText which) {
  // ZEPLOR__.XQF, ZEPLOR_M.XQF and the rules are opened only when a version
  // is first asked for, not at attach.
  MakeOnFirstUse(&g_otherFilesRead, [] {
    ReadDriverVersion(UiLibrary().self);
    ReadMacroFileVersion(UiLibrary().self);
    const char* key = nullptr;
    const char* value = nullptr;
    if (kConstraintHeaderSource(&key, &value)) SetConstraintVersion(key, value);
  });
  const auto i = static_cast<size_t>(which);
  return i < static_cast<size_t>(VersionText::Count) ? g_texts.rows[i] : L"";
}

void ResetVersionTexts() {
  g_otherFilesRead = false;
  g_texts = CompiledVersionTexts();
}

void ReadVersionSection(XQFHANDLE* file) {
  XqfItems items;
  if (file == nullptr || !XqfOpenItems(file, "Version", &items)) {
    return;
  }
  const VersionText wanted[] = {VersionText::Basic, VersionText::UISetup, VersionText::Localize};
  TakeVersionItems(file, items, wanted, ARRAYSIZE(wanted));
}

void ReadDriverVersion(HMODULE module) {
  XQFHANDLE* file = OpenBeside(module, L"ZEPLOR__.XQF");
  XqfItems items;
  if (file != nullptr && XqfOpenItems(file, "Version", &items)) {
    const VersionText wanted[] = {VersionText::Driver};
    TakeVersionItems(file, items, wanted, ARRAYSIZE(wanted));
  }
  XqfClose(file);
}

void ReadMacroFileVersion(HMODULE module) {
  XQFHANDLE* file = OpenBeside(module, L"ZEPLOR_M.XQF");
  const DWORD section = file != nullptr ? XqfFindMacroSection(file, "Version") : 0;
  XqfItems items;
  if (section != 0 && XqfOpenMacroItemsAt(file, section, &items)) {
    const VersionText wanted[] = {VersionText::Command};
    TakeVersionItems(file, items, wanted, ARRAYSIZE(wanted));
  }
  XqfClose(file);
}

void SetConstraintVersion(const char* key, const char* value) {
  if (key == nullptr || value == nullptr || !XqfNameEquals(key, "Ver_Cst")) {
    return;
  }
  WCHAR text[512];
  if (MultiByteToWideChar(CP_ACP, 0, value, -1, text, ARRAYSIZE(text)) > 0) {
    WCHAR* target = g_texts.rows[static_cast<size_t>(VersionText::Constraint)];
    wcsncpy(target, text, kVersionTextChars - 1);  // at most 31 characters
    target[kVersionTextChars - 1] = L'\0';
  }
}

void LoadVersionTexts(const DEVICEDATAREAD& data) { ReadVersionSection(data.file); }
