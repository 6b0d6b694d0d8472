/*
 * One flag for each row of a fixed table records whether that section was missing when its file
 * was last noted. The flags are set file by file and then listed by a running index that skips the
 * sections found.
 */
#include "cps/umode/data/optional_sections.h"

#include <cwchar>
#include <iterator>

#include "common/xqf/xqf_walk.h"

namespace {

constexpr WCHAR kDeviceXqf[] = L"ZEPLOR_D.XQF";
constexpr WCHAR kMacroXqf[] = L"ZEPLOR_M.XQF";

// The row order is the order in which missing sections are listed, and a row's position is also
// its index in g_missing.
const OptionalSection kOptional[] = {
    {kDeviceXqf, "Country", SectionNeed::kNever, L"separator pages use the system's code page"},
    {kDeviceXqf, "SeparatorPage", SectionNeed::kNever, L"separator pages show their built-in captions and fonts"},
    {kDeviceXqf, "RegistryKeySetting", SectionNeed::kSecrets,
     L"the user's stored sign-in is looked for under the built-in vendor name"},
    {kDeviceXqf, "ColorSettingCommand", SectionNeed::kColour, L"no colour preset lines are written"},
    {kDeviceXqf, "UI_Encryption", SectionNeed::kSecrets, L"stored secrets are read without the model's cipher"},
    {kMacroXqf, "PJL_Encryption", SectionNeed::kSecrets, L"passwords are sent without the model's cipher key"},
};

bool g_missing[std::size(kOptional)] = {};

}  // namespace

void NoteMissingOptionalSections(const WCHAR* fileName, XQFHANDLE* file, bool macroForm) {
  for (size_t i = 0; i < std::size(kOptional); ++i) {
    const OptionalSection& s = kOptional[i];
    // Rows of the other file keep their flags, so the two files can be noted one after the other.
    if (std::wcscmp(s.file, fileName) != 0) continue;
    g_missing[i] = (macroForm ? XqfFindMacroSection(file, s.section) : XqfFindSection(file, s.section)) == 0;
  }
}

void ClearMissingOptionalSections() {
  for (bool& missing : g_missing) missing = false;
}

const OptionalSection* MissingOptionalSection(size_t i) {
  // The index counts down only at missing rows: with rows 1 and 4 missing, i = 1 drops to 0 at row
  // 1 and returns row 4.
  for (size_t k = 0; k < std::size(kOptional); ++k)
    if (g_missing[k] && i-- == 0) return &kOptional[k];
  return nullptr;
}
