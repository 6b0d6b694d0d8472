// The Font Setting dialog (template 121): how TrueType fonts reach the
// printer (the download format) and whether printer fonts replace them; in
// the empty session also the substitution table of up to 27 pairs of a
// TrueType font and the printer font that replaces it. Written against
// PAGEENV.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dproc/uni/pages/protocol/page_services.h"

inline constexpr size_t kSubstitutionPairs = 27;
inline constexpr size_t kPrinterFontRows = 50;
inline constexpr ULONG_PTR kHostTrueTypeItemName = 459;  // the host's TrueType download item
// The item data of a TrueType row without a substitute.
inline constexpr LPARAM kNoSubstitute = -1;

// A printer font of the font-data library: its name and its index byte.
struct PRINTERFONT {
  std::wstring name;  // at most 31 characters
  uint8_t index;
};

// The printer fonts the font-data library beside the library offers, at
// most 50; none when the library or one of its entry points is missing.
std::vector<PRINTERFONT> LoadPrinterFonts();

// The sum of the bytes of a 32-byte name field, as the substitution table
// keeps with each pair.
int32_t NameFieldSum(const char (&field)[32]);

struct FONTSETTINGSOURCES {
  std::vector<PRINTERFONT> (*printerFonts)();
  // The installed TrueType fonts by full name (the dialog's display context).
  std::vector<std::wstring> (*trueTypeFonts)(HWND dialog);
};
FONTSETTINGSOURCES SystemFontSources();

class FontSettingDialog {
 public:
  // `fonts`: the printer-font table of this opening, kept with the dialog's
  // window while it is open.
  FontSettingDialog(PAGEENV& env, const std::vector<PRINTERFONT>& fonts,
                    std::vector<std::wstring> (*trueTypeFonts)(HWND dialog))
      : env_(env), fonts_(fonts), trueTypeFonts_(trueTypeFonts) {}
  void Init();
  INT_PTR Command(WORD code, WORD id);
  bool Ok();
  // The printer font of a TrueType row's item data; empty for none.
  std::wstring SubstituteName(LPARAM data) const;

 private:
  bool InSession() const;
  void FillDownloadList();
  void FillTrueTypeList(int keepRow);
  void ShowSelectedRow();
  void ApplyEnableRule();
  bool StoreDownload();
  void OnDownload();
  void OnSubstituteCheck();
  void OnPrinterFont();
  void OnDefault();
  void RebuildTable();
  void Shorten();

  PAGEENV& env_;
  const std::vector<PRINTERFONT>& fonts_;
  std::vector<std::wstring> (*trueTypeFonts_)(HWND dialog);
};

const DWORD* FontSettingHelpIds();
