// Loading and freeing the constraint area's tables with the library.
#include "dproc/uni/constraints/constraints_attach.h"

#include <cstring>
#include <cwchar>
#include <vector>

#include "dproc/uni/model/attach/ui_library.h"
#include "common/devoption/library_defaults.h"
#include "common/features/feature_table.h"
#include "dproc/uni/constraints/constraint_engine.h"
#include "dproc/uni/constraints/feature_binding.h"
#include "dproc/uni/constraints/list_item_rows.h"
#include "common/loader/sibling_path.h"
#include "common/xqf/xqf_reader.h"

namespace {

CSTENGINE g_engine;
bool g_engineMade = false;  // the database read and the feature model built in this attach

OPTIONITEM* SuppliedOptions(const char* keyword) {
  const DDPROCFUNCS& dd = DDProc();
  return dd.DDProc_FeatureNameItemTable == nullptr ? nullptr : dd.DDProc_FeatureNameItemTable(keyword, FALSE);
}

}  // namespace

CSTENGINE& LibraryConstraintEngine() {
  MakeOnFirstUse(&g_engineMade, [] {
    LoadConstraintDatabase(UiLibrary().self);
    BuildFeatureModel();
  });
  return g_engine;
}

namespace {

// The DoubleSides items stand for option rows whose mapped value (the int32
// after the head) is what an item shows: the option value is that of the
// row whose mapped value is the item's, -1 for none.
int32_t MappedOptionValue(OPTIONITEM* options, int32_t itemValue) {
  if (itemValue < 0 || options == nullptr || options->rowSize < static_cast<int32_t>(sizeof(OPTIONITEM) + 4)) {
    return -1;
  }
  const int n = CountRowOptions(options);
  for (int i = 0; i < n; ++i) {
    const OPTIONITEM* o = RowOption(options, i);
    int32_t mapped;
    std::memcpy(&mapped, reinterpret_cast<const uint8_t*>(o) + sizeof(OPTIONITEM), sizeof mapped);
    if (mapped == itemValue) return o->value;
  }
  return -1;
}

// An item's option in the list of a feature bound to its control.
struct ITEMOPTION {
  OPTIONITEM* options = nullptr;  // the feature's list
  OPTIONITEM* option = nullptr;   // the item's row in it, null for none
  bool doubleSides = false;
  bool featureControl = false;    // some feature is bound to the control
};

// The engine's rows first: they are the ones a pass marks.
ITEMOPTION FindItemOption(int32_t controlId, LPARAM itemData) {
  ITEMOPTION found;
  if (g_engineMade) {
    for (const UIFEATURE& row : g_engine.table.rows) {
      if (row.controlId != controlId) continue;
      found.featureControl = true;
      if (OPTIONITEM* o = ListItemOption(row.options, controlId, itemData)) {
        found.options = row.options;
        found.option = o;
        found.doubleSides = wcsncmp(row.keyword, L"DoubleSides", 32) == 0;
        return found;
      }
    }
  }
  for (const UIFEATUREDEF* def = g_FeatureDefs; def->keyword[0] != '\0'; ++def) {
    if (def->controlId != controlId) continue;
    found.featureControl = true;
    OPTIONITEM* options = FindFeatureOptions(def->keyword);
    if (OPTIONITEM* o = ListItemOption(options, controlId, itemData)) {
      found.options = options;
      found.option = o;
      found.doubleSides = std::strcmp(def->keyword, "DoubleSides") == 0;
      return found;
    }
  }
  return found;
}

}  // namespace

int32_t FeatureItemValue(int32_t controlId, LPARAM itemData, bool* featureControl) {
  const ITEMOPTION found = FindItemOption(controlId, itemData);
  if (featureControl != nullptr) *featureControl = found.featureControl;
  if (found.option == nullptr) return -1;
  return found.doubleSides ? MappedOptionValue(found.options, found.option->value) : found.option->value;
}

const OPTIONITEM* FeatureItemOption(int32_t controlId, LPARAM itemData) {
  return FindItemOption(controlId, itemData).option;
}

void ClearFeatureBindingState() {
  for (UIFEATURE& row : g_engine.table.rows) {
    row.bound = nullptr;
    row.pending = -1;
  }
}

void LoadConstraintDatabase(HMODULE self) {
  g_engine.db = CONSTRAINTDB{};
  WCHAR path[MAX_PATH];
  if (!BuildSiblingPath(self, L"ZEPLOR_C.XQF", path, MAX_PATH)) return;
  XQFHANDLE* file = XqfOpen(path);
  if (file == nullptr) return;  // no rules: every page works without constraints
  DWORD size = XqfFileSize(file);
  std::vector<uint8_t> image;
  try {
    image.resize(size);
  } catch (const std::bad_alloc&) {
    XqfClose(file);
    return;
  }
  DWORD got = size == 0 ? 0 : XqfRead(file, image.data(), size, 0);
  XqfClose(file);
  image.resize(got);
  ParseConstraintDb(image.data(), image.size(), &g_engine.db);
}

void PointBindingEdgeFeature() {
  SelectBindingEdgeRow(g_FeatureDefs, nullptr, UiDevDesc(), &LibraryDefaults().oemDev);
}

void BuildFeatureModel() {
  CSTENGINE& e = g_engine;
  e.defs = g_FeatureDefs;
  e.desc = &UiDevDesc();
  e.deviceOptions = LibraryDefaults().optionList;
  e.builtinDefault = &LibraryDefaults().oemDev;
  BuildFeatureTable(g_FeatureDefs, e.deviceOptions, e.Desc(), &SuppliedOptions, &e.table);
  SelectBindingEdgeRow(g_FeatureDefs, &e.table, e.Desc(), &LibraryDefaults().oemDev);
  BuildConstraintWorkTable(&e);
}

void FreeConstraintTables() {
  g_engine.work.clear();
  g_engine.db = CONSTRAINTDB{};
}

void FreeFeatureModel() {
  g_engineMade = false;
  g_engine.table = FEATURETABLE_RT{};
  g_engine.desc = nullptr;
  g_engine.deviceOptions = nullptr;
}

bool GetConstraintHeader(const char** key, const char** value) {
  LibraryConstraintEngine();
  if (g_engine.db.header.versionKey[0] == '\0') return false;
  *key = g_engine.db.header.versionKey;
  *value = g_engine.db.header.versionText;
  return true;
}

bool AttachFeatureOptionRows(const char* keyword, void* rows, int count) {
  LibraryConstraintEngine();
  if (g_engine.table.rows.empty() || rows == nullptr || count <= 0) return false;
  bool attached = false;
  for (UIFEATURE& row : g_engine.table.rows) {
    if (RowKeywordIs(row, keyword)) {
      row.options = static_cast<OPTIONITEM*>(rows);
      attached = true;
    }
  }
  return attached;
}

void DetachFeatureOptionRows(const void* rows) {
  if (rows == nullptr) return;
  for (UIFEATURE& row : g_engine.table.rows) {
    if (row.options != rows) continue;
    // Back to the description's list: the session's list is being freed.
    char keyword[32];
    NarrowKeyword(row.keyword, keyword);
    row.options = DescriptionOptions(g_engine.Desc(), keyword);
  }
}
