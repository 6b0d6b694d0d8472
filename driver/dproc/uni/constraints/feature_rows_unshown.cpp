/*
 * Keeps the feature rows that have no control on this model's pages, each with the reason in
 * words. A row is identified by its keyword together with its second name, which is empty outside
 * radio groups. The lookup takes a feature definition and answers its entry, and the strings and
 * entries are constant data that callers only read.
 */
#include "dproc/uni/constraints/feature_rows_unshown.h"

#include <cstring>
#include <iterator>

namespace {

constexpr char kOneStringList[] =
    "The print items page lists the fixed and the registered strings in one list (the CP_FixedStamp_op and "
    "CP_RegistStamp_op rows): no buttons choose between them.";
constexpr char kAuthenticationElsewhere[] =
    "This model asks for the user and the department in the Authentication/Department dialog of the Basic page "
    "and in the attestation dialogs of the printer's pages: its Other page has no such switch.";

}  // namespace

// In the order of the feature table.
const FEATUREROWUNSHOWN kFeatureRowsUnshown[] = {
    {"PaperOption2", "",
     "The Basic page has one paper option check box (Paper Option 1); this model's device data switches both "
     "paper options off."},
    {"HF_Numbering", "",
     "Numbering is switched by the Numbering check box of the page (the Numbering row, the same setting); the "
     "Numbering dialog has no switch of its own."},
    {"CP_StampType", "CP_FixedStamp", kOneStringList},
    {"CP_StampType", "CP_RecordStamp", kOneStringList},
    {"CP_PatternOverWrite", "",
     "The copy protect pages of this model have no choice of printing the pattern over or behind the text, and "
     "the private settings record keeps none."},
    {"UserAuthentication", "", kAuthenticationElsewhere},
    {"UserAuthenticationSetting", "", kAuthenticationElsewhere},
    {"AccountTrack", "", kAuthenticationElsewhere},
    {"AccountTrackSetting", "", kAuthenticationElsewhere},
    {"DepartmentPassword", "",
     "The department password of the Other page: this model asks for it in the Department Setting dialog (the "
     "next DepartmentPassword row) and in the Authentication/Department dialog."},
};

// The list has no end row, so a loop over it needs this count.
const size_t kFeatureRowsUnshownCount = std::size(kFeatureRowsUnshown);

// Answers null both for a row that has a control and for one without a listed reason; the pointer
// refers to the static list.
const FEATUREROWUNSHOWN* UnshownFeatureRow(const UIFEATUREDEF& row) {
  if (row.controlId != 0) return nullptr;
  for (const FEATUREROWUNSHOWN& unshown : kFeatureRowsUnshown) {
    // Both names must match exactly: CP_StampType alone would not tell its two buttons apart.
    if (std::strcmp(unshown.keyword, row.keyword) == 0 && std::strcmp(unshown.second, row.second) == 0) {
      return &unshown;
    }
  }
  return nullptr;
}
