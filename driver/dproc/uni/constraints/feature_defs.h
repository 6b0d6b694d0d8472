// The static definition of every feature control that the constraint rules
// can name: which pages and dialogs show it, its control and companions, its
// stop icon. The run-time feature table is built from it at attach.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int32_t kCombo = 1;
inline constexpr int32_t kList = 2;
inline constexpr int32_t kRadio = 3;
inline constexpr int32_t kEdit = 4;
inline constexpr int32_t kCheck = 5;
inline constexpr int32_t kButton = 6;

inline constexpr int kFeaturePages = 10;
inline constexpr int kFeatureRelated = 10;
inline constexpr size_t kFeatureDefCount = 321;

struct UIFEATUREDEF {
  int32_t pages[kFeaturePages];  // PAGEIDs that show the control; 0 = free slot
  int32_t controlId;
  int32_t kind;  // kCombo .. kButton
  char keyword[32];
  char second[32];  // radio rows: the option this button stands for
  int32_t stopIconId;
  int32_t related[kFeatureRelated];  // enabled and disabled with the control; 0 ends
  int32_t supplied;                  // options and setting come from ZEPLOR_D
};

static_assert(sizeof(UIFEATUREDEF) == 160);
static_assert(offsetof(UIFEATUREDEF, keyword) == 48);
static_assert(offsetof(UIFEATUREDEF, stopIconId) == 112);

// 321 rows and the end row (empty keyword). The binding-edge row's keyword
// is renamed with the session's orientation, so the table is writable.
extern UIFEATUREDEF g_FeatureDefs[kFeatureDefCount + 1];
