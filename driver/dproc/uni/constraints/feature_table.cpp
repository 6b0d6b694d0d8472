// Building the run-time feature table and finding its rows.
#include "dproc/uni/constraints/feature_table.h"

#include <cctype>
#include <cstring>
#include <cwchar>
#include <new>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/features/feature_table.h"
#include "common/features/option_tables.h"

// Copies at most 31 characters and then ends the string, so a longer keyword is cut. The cast
// through unsigned char stops sign extension: byte 0xE9 becomes 0x00E9, not 0xFFE9.
void WidenKeyword(const char* from, WCHAR (&to)[32]) {
  size_t i = 0;
  for (; i < 31 && from[i] != '\0'; ++i) to[i] = static_cast<unsigned char>(from[i]);
  to[i] = L'\0';
}

// Keeps the low byte of each character, so the text survives the round trip only for characters
// that WidenKeyword can make.
void NarrowKeyword(const WCHAR* from, char (&to)[32]) {
  size_t i = 0;
  for (; i < 31 && from[i] != 0; ++i) to[i] = static_cast<char>(from[i]);
  to[i] = '\0';
}

namespace {

bool Is(const char* a, const char* b) { return _stricmp(a, b) == 0; }

}  // namespace

// The description's own list of a feature, or null when it is not one of them.
OPTIONITEM* DescriptionOptions(const DEVDESC& d, const char* k) {
  struct Entry {
    const char* keyword;
    OPTIONITEM* rows;
  };
  // Turns a typed list into a pointer to its common head. A list the description lacks stays null,
  // and the caller must step through the others by rowSize, not by sizeof(OPTIONITEM).
  auto head = [](auto* rows) -> OPTIONITEM* { return rows == nullptr ? nullptr : &rows->head; };
  // The seven MediaType keywords share one list, so their table rows point at the very same option
  // rows.
  const Entry lists[] = {
      {"PaperSize", head(d.PaperSizeRows)},
      {"OutPaperSize", head(d.OutPaperSizeRows)},
      {"InTray", head(d.InTrayRows)},
      {"FCoverTray", head(d.FCoverTrayRows)},
      {"BCoverTray", head(d.BCoverTrayRows)},
      {"SeparatePageTray", head(d.SeparatePageTrayRows)},
      {"OHPIntTray", head(d.OHPIntTrayRows)},
      {"PIFrontCover_op", head(d.PIFrontCoverRows)},
      {"PIBackCover_op", head(d.PIBackCoverRows)},
      {"MediaType", head(d.MediaTypeRows)},
      {"MediaType_Tray1", head(d.MediaTypeRows)},
      {"MediaType_Tray2", head(d.MediaTypeRows)},
      {"MediaType_Tray3", head(d.MediaTypeRows)},
      {"MediaType_Tray4", head(d.MediaTypeRows)},
      {"MediaType_LCT", head(d.MediaTypeRows)},
      {"MediaType_Manual", head(d.MediaTypeRows)},
      {"Resolution", head(d.ResolutionRows)},
      {"Combination_op", head(d.CombinationRows)},
      {"Staple_op", head(d.StapleRows)},
      {"HolePunch_op", head(d.HolePunchRows)},
      {"Folding_op", head(d.FoldingRows)},
      {"OutputTray", head(d.OutputTrayRows)},
      {"OutputOrder", head(d.OutputOrderRows)},
      {"Collate", head(d.CollateRows)},
      {"OHP_Interleave_op", head(d.OHPInterleaveRows)},
      {"PaperArrangement", head(d.PaperArrangementRows)},
      {"NME_Density", head(d.DensityRows)},
      {"OvlForm_Location", head(d.OvlFormLocationRows)},
      {"Prof_Location", head(d.ProfLocationRows)},
  };
  for (const Entry& e : lists) {
    if (Is(e.keyword, k)) return e.rows;
  }
  return nullptr;
}

namespace {

// Must name the same keywords as DescriptionOptions. A null from that function can mean an
// unlisted keyword or a list the model lacks, and this test tells the two apart, so
// BuildFeatureTable does not turn to the static tables for a missing list.
bool IsDescriptionFeature(const char* k) {
  static const char* const kNames[] = {"PaperSize",         "OutPaperSize",     "InTray",          "FCoverTray",
                                       "BCoverTray",        "SeparatePageTray", "OHPIntTray",      "PIFrontCover_op",
                                       "PIBackCover_op",    "MediaType",        "MediaType_Tray1", "MediaType_Tray2",
                                       "MediaType_Tray3",   "MediaType_Tray4",  "MediaType_LCT",   "MediaType_Manual",
                                       "Resolution",        "Combination_op",   "Staple_op",       "HolePunch_op",
                                       "Folding_op",        "OutputTray",       "OutputOrder",     "Collate",
                                       "OHP_Interleave_op", "PaperArrangement", "NME_Density",
                                       "OvlForm_Location",  "Prof_Location"};
  for (const char* n : kNames) {
    if (Is(n, k)) return true;
  }
  return false;
}

// `row` is the index the definition's row is about to get in the table. Several rows can share a
// keyword, and the first one keeps the role.
void NoteRole(FEATUREROLES& r, const UIFEATUREDEF& def, int row) {
  struct Role {
    const char* keyword;
    int FEATUREROLES::*slot;
  };
  static const Role kRoles[] = {
      {"PaperSize", &FEATUREROLES::paperSize},
      {"OutPaperSize", &FEATUREROLES::outPaperSize},
      {"UserPaper_Width", &FEATUREROLES::userPaperWidth},
      {"UserPaper_Length", &FEATUREROLES::userPaperLength},
      {"OutUserPaper_Width", &FEATUREROLES::outUserPaperWidth},
      {"OutUserPaper_Length", &FEATUREROLES::outUserPaperLength},
      {"ColAdj_Smoothing", &FEATUREROLES::colAdjSmoothing},
      {"HeaderFooter", &FEATUREROLES::headerFooter},
      {"Resolution", &FEATUREROLES::resolution},
      {"Staple_op", &FEATUREROLES::stapleOp},
      {"HolePunch_op", &FEATUREROLES::holePunchOp},
  };
  for (const Role& role : kRoles) {
    if (Is(role.keyword, def.keyword) && r.*role.slot < 0) r.*role.slot = row;
  }
  // The binding-edge row is known by its control, not its keyword, because SetBindingEdgeRow
  // changes the keyword.
  if (def.controlId == 1046 && r.bindingEdge < 0) r.bindingEdge = row;
}

// An empty name on either side fits anything, so a caller without a second name gets the first row
// of the keyword, and a row without one accepts whatever name is given.
bool SecondFits(const WCHAR* given, const WCHAR* rowSecond) {
  return given == nullptr || given[0] == L'\0' || rowSecond[0] == L'\0' || wcsncmp(given, rowSecond, 32) == 0;
}

}  // namespace

namespace {

// Reads no further than 32 characters. The unsigned char cast is needed because tolower is
// undefined for negative values other than EOF.
std::string Lower(const char* keyword) {
  std::string k;
  for (size_t i = 0; i < 32 && keyword[i] != '\0'; ++i)
    k.push_back(static_cast<char>(tolower(static_cast<unsigned char>(keyword[i]))));
  return k;
}

}  // namespace

// The result refers into the index, or to a shared empty list, so it must not be kept across
// IndexFeatureKeywords.
const std::vector<int>& FEATURETABLE_RT::RowsNamed(const char* keyword) const {
  static const std::vector<int> kNone;
  auto it = byKeyword.find(Lower(keyword));
  return it == byKeyword.end() ? kNone : it->second;
}

// Rows are visited in table order, so the indexes under each keyword ascend and the first is the
// earliest row.
void IndexFeatureKeywords(FEATURETABLE_RT* table) {
  table->byKeyword.clear();
  for (int i = 0; i < table->Count(); ++i) {
    // One more than the 32 characters the loop may copy, so the zeroed last element always ends
    // the string.
    char keyword[33] = {};
    const WCHAR* wide = table->rows[static_cast<size_t>(i)].keyword;
    bool ascii = true;
    for (size_t c = 0; c < 32 && wide[c] != 0; ++c) {
      // A row with a character above 127 stays out of the index, since narrowing could give it
      // another row's key: 0x0141 would become 0x41, the letter A.
      if (wide[c] > 127) ascii = false;
      keyword[c] = static_cast<char>(wide[c]);
    }
    if (ascii) table->byKeyword[Lower(keyword)].push_back(i);
  }
}

bool RowKeywordIs(const UIFEATURE& row, const char* keyword) {
  for (size_t i = 0; i < 32; ++i) {
    WCHAR a = row.keyword[i];
    char b = keyword[i];
    // Rejecting these first keeps the lookup in step with the index, which leaves such rows out,
    // and keeps the value within the range tolower accepts.
    if (a > 127) return false;
    if (tolower(static_cast<int>(a)) != tolower(static_cast<unsigned char>(b))) return false;
    // The comparison above has passed, so both strings end here together and a mere prefix does
    // not match.
    if (b == '\0') return true;
  }
  return true;
}

// A null list counts as empty. So does one whose first row states a stride smaller than
// OPTIONITEM, for with such a stride, zero for instance, rows could not be walked properly.
int CountRowOptions(const OPTIONITEM* options) {
  if (options == nullptr || options->rowSize < static_cast<int32_t>(sizeof(OPTIONITEM))) return 0;
  return static_cast<int>(CountOptionRows(options, static_cast<size_t>(options->rowSize)));
}

// Reads the stride from the first row without checking the list or the index, so callers must
// first test for null and keep `i` below CountRowOptions.
OPTIONITEM* RowOption(OPTIONITEM* options, int i) {
  return OptionRowAt(options, static_cast<size_t>(options->rowSize), static_cast<size_t>(i));
}

int32_t GetFeatureStopIconId(const UIFEATUREDEF& def, const DEVDESC& desc) {
  // Without the model's data no feature is known to be missing.
  if (IsEmptyDevDesc(desc)) return def.stopIconId;
  struct Need {
    const char* keyword;
    DevSwitch feature;
  };
  // Maps keywords to the model switch they depend on; the three OHP keywords hang on one switch. A
  // keyword not named here keeps its definition's icon.
  static const Need kNeeds[] = {
      {"PaperOption1", DevSwitch::PaperOption1},       {"PaperOption2", DevSwitch::PaperOption2},
      {"OHP_Interleave", DevSwitch::OHP_Interleave},   {"OHP_Interleave_op", DevSwitch::OHP_Interleave},
      {"OHPIntTray", DevSwitch::OHP_Interleave},       {"TonerSave", DevSwitch::TonerSave},
      {"ColorSeparation", DevSwitch::ColorSeparation},
  };
  for (const Need& n : kNeeds) {
    if (Is(n.keyword, def.keyword) && desc.sw(n.feature) == 0) return 0;
  }
  return def.stopIconId;
}

// The rows keep pointers into the description, the device option list and the supplied lists, so
// these must outlive the table. `defs` must end with an empty keyword.
bool BuildFeatureTable(const UIFEATUREDEF* defs, const DEVOPTITEM* deviceOptions, const DEVDESC& desc,
                       FeatureOptionsOfKeyword supplied, FEATURETABLE_RT* table) {
  table->rows.clear();
  table->roles = FEATUREROLES{};
  try {
    for (const UIFEATUREDEF* def = defs; def->keyword[0] != '\0'; ++def) {
      UIFEATURE row{};
      std::memcpy(row.related, def->related, sizeof(row.related));
      std::memcpy(row.pages, def->pages, sizeof(row.pages));
      row.controlId = def->controlId;
      row.kind = def->kind;
      row.stopIconId = GetFeatureStopIconId(*def, desc);
      row.supplied = def->supplied;
      // Zero can be a value that a rule wants, so "none" has to be set explicitly after the zero
      // initialisation.
      row.pending = -1;
      // This definition is a template: three device options give three rows with its control,
      // pages and icon but their own keyword and choices. It adds no row of its own, and without
      // device options it yields none.
      if (Is(def->keyword, "OptionSetting")) {
        for (const DEVOPTITEM* o = deviceOptions; o != nullptr && o->head.keyword[0] != '\0'; ++o) {
          UIFEATURE opt = row;
          WidenKeyword(o->head.keyword, opt.keyword);
          opt.devOption = 1;
          opt.options = o->pChoices == nullptr ? nullptr : &o->pChoices->head;
          table->rows.push_back(opt);
        }
        continue;
      }
      WidenKeyword(def->keyword, row.keyword);
      WidenKeyword(def->second, row.second);
      // The order sets the precedence: a supplied row never falls back to the other sources, and a
      // description feature never falls back to the static tables, even when its list is null.
      if (def->supplied != 0) {
        row.options = supplied == nullptr ? nullptr : supplied(def->keyword);
      } else if (IsDescriptionFeature(def->keyword)) {
        row.options = DescriptionOptions(desc, def->keyword);
      } else {
        row.options = FindFeatureOptions(def->keyword);
      }
      // Must come before the push_back, while Count() is still the index the new row will get:
      // with 40 rows present, the role is noted as 40.
      NoteRole(table->roles, *def, table->Count());
      table->rows.push_back(row);
    }
    IndexFeatureKeywords(table);
  } catch (const std::bad_alloc&) {
    // The exception may come halfway through, so rows, index and roles are all reset; roles left
    // behind would point at rows that no longer exist.
    table->rows.clear();
    table->byKeyword.clear();
    table->roles = FEATUREROLES{};
    return false;
  }
  return true;
}

int FindFeatureRow(const FEATURETABLE_RT& table, const WCHAR* keyword, const WCHAR* second, const DEVDESC& desc) {
  if (keyword == nullptr) return -1;
  bool fourBind = desc.sw(DevSwitch::BindingEdge) != 0;
  // With the switch on, these names lead to the binding-edge row whatever keyword it bears at the
  // moment.
  bool bindingAlias = fourBind && (wcsncmp(keyword, L"BindingEdge_PRN_Portrait", 32) == 0 ||
                                   wcsncmp(keyword, L"BindingEdge_PRN_Landscape", 32) == 0 ||
                                   wcsncmp(keyword, L"BindingEdge_PS", 32) == 0);
  for (int i = 0; i < table.Count(); ++i) {
    const UIFEATURE& row = table.rows[static_cast<size_t>(i)];
    // Case counts here, unlike in RowsNamed and RowKeywordIs. A row reached by the alias must
    // still pass the second-name test.
    bool named = wcsncmp(row.keyword, keyword, 32) == 0 || (bindingAlias && i == table.roles.bindingEdge);
    if (named && SecondFits(second, row.second)) return i;
  }
  return -1;
}

int FindControlFeatureRow(const FEATURETABLE_RT& table, int32_t pageId, int32_t controlId, int devOptionIndex,
                          const DEVOPTITEM* deviceOptions) {
  if (devOptionIndex >= 0) {
    if (deviceOptions == nullptr || deviceOptions[0].head.keyword[0] == '\0') return kNoFeatureRow;
    // The first device option stands in when no option has the wanted value. The index is compared
    // with each option's own value, not with its position in the list.
    const DEVOPTITEM* pick = &deviceOptions[0];
    for (const DEVOPTITEM* o = deviceOptions; o->head.keyword[0] != '\0'; ++o) {
      if (o->head.value == devOptionIndex) {
        pick = o;
        break;
      }
    }
    for (int i = 0; i < table.Count(); ++i) {
      if (RowKeywordIs(table.rows[static_cast<size_t>(i)], pick->head.keyword)) return i;
    }
    return kNoFeatureRow;
  }
  // Control 0 is no control: the rows this model shows nowhere name it.
  if (controlId == 0) return kNoFeatureRow;
  for (int i = 0; i < table.Count(); ++i) {
    const UIFEATURE& row = table.rows[static_cast<size_t>(i)];
    if (row.controlId != controlId) continue;
    // Each page slot is tried, so a control shown on several pages leads to one row. With page id
    // 0 a row matches through an unused slot.
    for (int32_t page : row.pages) {
      if (page == pageId) return i;
    }
  }
  return kNoFeatureRow;
}

int SetBindingEdgeRow(UIFEATUREDEF* defs, FEATURETABLE_RT* table, const DEVDESC& desc, const char* name) {
  OPTIONITEM* options = nullptr;
  if (Is(name, "BindingEdge_PRN_Portrait") || Is(name, "BindingEdge_PRN_Landscape")) {
    // Both printer names share the static list, while the MFP name takes the description's list,
    // which may be null; the row then has no options.
    options = &g_opt_BindingEdge[0].head;
  } else if (Is(name, "BindingEdge_MFP")) {
    options = desc.BindingEdgeMFPRows == nullptr ? nullptr : &desc.BindingEdgeMFPRows->head;
  } else {
    return 0;
  }
  UIFEATUREDEF* def = defs;
  for (UIFEATUREDEF* d = defs; d->keyword[0] != '\0'; ++d) {
    if (d->controlId == 1046) {
      def = d;
      break;
    }
  }
  // strncpy adds no terminator when the name fills the space, so the last byte is set by hand.
  std::strncpy(def->keyword, name, sizeof(def->keyword) - 1);
  def->keyword[sizeof(def->keyword) - 1] = '\0';
  // Without a built table only the definition is renamed, and a table built from it later picks up
  // the new keyword.
  if (table != nullptr && table->roles.bindingEdge >= 0 && table->roles.bindingEdge < table->Count()) {
    UIFEATURE& row = table->rows[static_cast<size_t>(table->roles.bindingEdge)];
    WidenKeyword(name, row.keyword);
    row.options = options;
    try {
      // The index still files the row under its old keyword, so it has to be rebuilt after the
      // rename.
      IndexFeatureKeywords(table);
    } catch (const std::bad_alloc&) {
      // A half-built index would find some rows and miss others; an empty one makes RowsNamed
      // answer "none" alike for each keyword.
      table->byKeyword.clear();
    }
  }
  return 1;
}
