// The run-time feature table: one row per feature control (one per device
// option in place of the "OptionSetting" definition), each tying a rule
// keyword to its control, its option list and, during a pass, the very
// setting it edits.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "dproc/uni/constraints/feature_defs.h"
#include "common/features/option_item.h"

struct DEVDESC;
struct DEVOPTITEM;

inline constexpr int kNoFeatureRow = 0xFFFF;  // FindControlFeatureRow: no row

// How a bound setting is read and written.
inline constexpr int32_t kWidthU8 = 4;
inline constexpr int32_t kWidthI16 = 5;
inline constexpr int32_t kWidthU16 = 6;
inline constexpr int32_t kWidthI32 = 8;
inline constexpr int32_t kWidthI8 = 9;
inline constexpr int32_t kWidthI32ReadOnly = 10;

struct UIFEATURE {
  int32_t controlId;
  int32_t related[kFeatureRelated];
  int32_t stopIconId;  // 0 when the model lacks the feature
  int32_t pages[kFeaturePages];
  int32_t kind;
  WCHAR keyword[32];
  WCHAR second[32];
  int32_t devOption;  // 1: made from a device option
  int32_t supplied;
  void* bound;  // the setting of the current pass, null = unbound
  int32_t width;
  int32_t pending;  // value a forced rule wants, -1 = none
  int32_t disabled;
  int32_t printerSide;  // stays 1 once bound to a printer-side setting
  OPTIONITEM* options;  // rows of options->rowSize bytes, empty keyword ends
};

// Rows that other steps look up by role.
struct FEATUREROLES {
  int paperSize = -1, outPaperSize = -1;
  int userPaperWidth = -1, userPaperLength = -1, outUserPaperWidth = -1, outUserPaperLength = -1;
  int colAdjSmoothing = -1, headerFooter = -1, resolution = -1;
  int stapleOp = -1, holePunchOp = -1, bindingEdge = -1;
};

struct FEATURETABLE_RT {
  std::vector<UIFEATURE> rows;  // without the end row
  FEATUREROLES roles;
  // Rows by keyword in lower case, so a pass binds without comparing every
  // row with every entry of the binding list.
  std::unordered_map<std::string, std::vector<int>> byKeyword;
  int Count() const { return static_cast<int>(rows.size()); }
  // Rows whose keyword equals `keyword` ignoring ASCII case; empty when none.
  const std::vector<int>& RowsNamed(const char* keyword) const;
};

// Rebuilds the keyword index (after the table is built or a row renamed).
void IndexFeatureKeywords(FEATURETABLE_RT* table);

using FeatureOptionsOfKeyword = OPTIONITEM* (*)(const char* keyword);

// Builds the table from the definitions and the device option list; the
// option lists come from the description (`desc`, may be null), the static
// option tables, or `supplied` for rows the device library supplies (may be
// null). False when memory fails (the table is then empty).
bool BuildFeatureTable(const UIFEATUREDEF* defs, const DEVOPTITEM* deviceOptions, const DEVDESC& desc,
                       FeatureOptionsOfKeyword supplied, FEATURETABLE_RT* table);

// The definition's stop icon, 0 when the model lacks the feature.
int32_t GetFeatureStopIconId(const UIFEATUREDEF& def, const DEVDESC& desc);

// First row whose keyword equals `keyword` (case kept, 32 characters) and
// whose second name fits; with the "4Bind" feature the binding-edge row also
// answers to its three printer names. -1 when none.
int FindFeatureRow(const FEATURETABLE_RT& table, const WCHAR* keyword, const WCHAR* second, const DEVDESC& desc);

// The row of the changed control on the page with id `pageId` (0 for a
// top-level dialog: any row with a free page slot), or for a pass about a
// device option the row of that option. kNoFeatureRow when none.
int FindControlFeatureRow(const FEATURETABLE_RT& table, int32_t pageId, int32_t controlId, int devOptionIndex,
                          const DEVOPTITEM* deviceOptions);

// Renames the binding-edge definition and run-time row ("BindingEdge_MFP",
// "BindingEdge_PRN_Portrait" or "BindingEdge_PRN_Landscape") and points the
// row at the matching option list. 0 for an unknown name.
int SetBindingEdgeRow(UIFEATUREDEF* defs, FEATURETABLE_RT* table, const DEVDESC& desc, const char* name);

// Keywords are printable ASCII: each byte is its own wide character (31 at most).
void WidenKeyword(const char* from, WCHAR (&to)[32]);
void NarrowKeyword(const WCHAR* from, char (&to)[32]);

// Wide keyword of a row compared with an ANSI keyword ignoring ASCII case.
bool RowKeywordIs(const UIFEATURE& row, const char* keyword);

// Rows of an option list before its end row.
int CountRowOptions(const OPTIONITEM* options);
// Option i of a list, addressed by the first row's stride.
OPTIONITEM* RowOption(OPTIONITEM* options, int i);

// The description's own option list of a feature (PaperSize, InTray,
// Staple_op, ...), or null for other features and without a description.
OPTIONITEM* DescriptionOptions(const DEVDESC& desc, const char* keyword);
