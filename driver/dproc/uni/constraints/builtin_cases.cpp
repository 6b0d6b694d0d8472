// Constraints that hang on facts of the queue and the host rather than on
// settings alone: booklet and poster against RAW-only queues, EMF spooling
// and a manual zoom; staple and punch positions against the binding edge;
// what switching EMF spooling on means for a printer connection.
#include <cstring>

#include "dproc/uni/constraints/constraint_marks.h"
#include "common/resid/control_ids.h"
#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/devoption/devoption_list.h"
#include "dproc/uni/constraints/pass_state.h"
#include "common/oemdev/oemdev.h"
#include "common/oemdev/record_facts.h"
#include "common/settings/sheet_rules.h"

namespace {

// Controls the built-in cases name. 1159 and 1610 are in no template of this
// model; 2189 and 2190 are check boxes of the Settings page's attestation
// template, but no feature row names them (they are not bound settings of
// the record), so their follow-ups, like those of 1159, find no bound row.
constexpr int32_t kCtlEmfSpool = IDC_SETTINGS_EMF_SPOOL;
constexpr int32_t kCtlOverlay = IDC_WO_OVERLAY;
constexpr int32_t kCtlOvlCreate = IDC_WO_CREATE_FORM;
constexpr int32_t kCtlUserAuthentication = 1159;
constexpr int32_t kCtlAccountTrack = 2189;
constexpr int32_t kCtlDepartment = 2190;
constexpr int32_t kCtlFinishingDetail = 1610;


// The row of the position list whose value is `value`, or null.
const POSITIONROW* FindPosition(const POSITIONROW* rows, int32_t value) {
  for (int i = 0; rows != nullptr && rows[i].head.keyword[0] != '\0'; ++i) {
    if (rows[i].head.value == value) return &rows[i];
  }
  return nullptr;
}

// Group of a binding code in a position row: 15 left, 16 right, 17 top.
int BindingGroup(int code) { return code >= kBindingLeft && code <= kBindingTop ? code - kBindingLeft : -1; }

// Question row and replacement position of a position row for a binding.
int PositionFollowUp(const POSITIONROW* rows, int32_t current, int code, int32_t* replacement) {
  const POSITIONROW* row = FindPosition(rows, current);
  int group = BindingGroup(code);
  if (row == nullptr || group < 0 || row->positions[group * 4] == 0) return 0;
  *replacement = row->positions[group * 4 + 2];
  return row->positions[group * 4 + 3];
}

// The option rows the booklet and poster choices are marked on.
struct LAYOUTOPTIONS {
  OPTIONITEM* booklet;
  OPTIONITEM* poster[3];
};

OPTIONITEM* FindOptionRow(const FEATURETABLE_RT& table, const char* feature, const char* option) {
  for (const UIFEATURE& row : table.rows) {
    if (!RowKeywordIs(row, feature)) continue;
    int n = CountRowOptions(row.options);
    for (int i = 0; i < n; ++i) {
      if (_stricmp(RowOption(row.options, i)->keyword, option) == 0) return RowOption(row.options, i);
    }
    return nullptr;
  }
  return nullptr;
}

}  // namespace

int Pass::CheckFinishingPosition() {
  if (in.oem == nullptr) return 0;
  const OEMDEV& oem = *in.oem;
  const POSITIONROW* row = nullptr;
  if (in.changedControl == IDC_FINISH_STAPLE_OP) {
    row = FindPosition(e.Desc().StapleRows, oem.nStapleMode);
  } else if (in.changedControl == IDC_FINISH_PUNCH_OP) {
    row = FindPosition(e.Desc().HolePunchRows, oem.nPunchNum);
  }
  int group = BindingGroup(GetBindingEdge(e.Desc(), oem.nOrientation, oem));
  if (row == nullptr || group < 0 || row->positions[group * 4 + 1] == 0) return 0;
  AddLine(refusal, refusalRows, MsgBlock::Constraint, row->positions[group * 4 + 1], false);
  return 1;
}

int Pass::CheckSpoolLayoutChoice(bool checking) {
  bool fourBind = e.Desc().sw(DevSwitch::BindingEdge) != 0;
  if (((in.changedControl == IDC_FINISH_STAPLE_OP || in.changedControl == IDC_FINISH_PUNCH_OP) && !fourBind) ||
      in.changedControl == kCtlFinishingDetail) {
    return checking ? CheckFinishingPosition() : 0;
  }
  LAYOUTOPTIONS o{FindOptionRow(e.table, "DoubleSides", "Booklet"),
                  {FindOptionRow(e.table, "Nup_op", "2x2"), FindOptionRow(e.table, "Nup_op", "3x3"),
                   FindOptionRow(e.table, "Nup_op", "4x4")}};
  // Only the pass's own marking step writes the marks, after the rules'
  // availability: a choice the rules made unavailable stays so, and the
  // marks this case set in an earlier pass are cleared unless a rule holds.
  auto mark = [&](OPTIONITEM* option) {
    if (!checking && option != nullptr) SetRowConstrained(option, 1);
  };
  auto markBooklet = [&](int32_t) { mark(o.booklet); };
  auto markPoster = [&](int32_t) {
    for (OPTIONITEM* p : o.poster) mark(p);
  };
  if (!checking) {
    for (OPTIONITEM* option : {o.booklet, o.poster[0], o.poster[1], o.poster[2]}) {
      if (option != nullptr && !MarkedByRules(option)) SetRowConstrained(option, 0);
    }
  }
  int32_t booklet = e.Desc().sw(DevSwitch::BookletPrint);
  bool posterFeature = e.Desc().sw(DevSwitch::Poster) != 0;
  const OEMDEV* oem = in.oem;
  int added = 0;

  bool spoolFault = facts.rawOnly || (!in.standalone && !ui.HostEmfSpoolOn());
  if (facts.rawOnly && in.standalone) {
    markPoster(1);
    return 0;
  }
  if (spoolFault) {
    // The queue takes RAW data only, or the host spools RAW: the driver's
    // own booklet and poster pages cannot be made.
    int posterRow = facts.rawOnly ? 31 : 30;
    int bookletRow = facts.rawOnly ? 71 : 70;
    if (checking && oem != nullptr) {
      if (in.changedControl == IDC_LAYOUT_NUP_OP && IsPosterNup(*oem)) {
        AppendHintLine(refusal, kPassTextChars, ui.MessageRow(MsgBlock::Constraint, posterRow));
        refusalRows.push_back(posterRow);
        added = 1;
      }
      if (in.changedControl == IDC_LAYOUT_DOUBLE_SIDES && IsBooklet(*oem) && booklet == 1) {
        AddLine(refusal, refusalRows, MsgBlock::Constraint, bookletRow, false);
        added = 1;
      }
    }
    if (booklet != 0) markBooklet(1);
    markPoster(1);
    return added;
  }
  if (oem == nullptr || oem->bScaleAuto != 0) return 0;
  // A manual zoom does not combine with pages the driver lays out itself.
  if (checking) {
    if (in.changedControl == IDC_LAYOUT_NUP_OP && IsPosterNup(*oem) && posterFeature) {
      AddLine(refusal, refusalRows, MsgBlock::Constraint, 72, false);
      added = 1;
    }
    if (in.changedControl == IDC_LAYOUT_DOUBLE_SIDES) {
      if (in.standalone) {
        markPoster(1);
        return 0;
      }
      if (IsBooklet(*oem) && booklet != 0) {
        AddLine(refusal, refusalRows, MsgBlock::Constraint, 72, false);
        added = 1;
      }
    }
  }
  markPoster(1);
  if (!in.standalone && booklet != 0) markBooklet(1);
  return added;
}

void Pass::AddFollowUp(FOLLOWUPLIST* list, int32_t controlId, int32_t value) {
  // Rows are found by control id over the whole table; only bound rows.
  for (int i = 0; i < e.table.Count(); ++i) {
    if (Row(i).controlId == controlId) {
      if (Row(i).bound != nullptr) list->records.push_back({controlId, i, value});
      return;
    }
  }
}

int Pass::CollectBuiltinFollowUps() {
  int added = 0;
  int32_t newStaple = 0, newPunch = 0;
  const OEMDEV* oem = in.oem;
  if (oem != nullptr &&
      (in.changedControl == IDC_LAYOUT_BINDING_EDGE || oem->nBinding == kBindingAuto)) {
    int code = GetBindingEdge(e.Desc(), oem->nOrientation, *oem);
    // The position of a finisher that is on asks before it moves.
    auto follow = [&](int row, const POSITIONROW* rows, int32_t current, uint8_t on, int32_t* replacement) {
      if (row < 0 || row >= e.table.Count() || Row(row).pending != -1) return;
      int32_t value = 0;
      int q = PositionFollowUp(rows, current, code, &value);
      if (q == 0) return;
      *replacement = value;
      if (on != 0) {
        AddLine(question, questionRows, MsgBlock::Change, q, false);
        added = 1;
      }
    };
    follow(e.table.roles.stapleOp, e.Desc().StapleRows, oem->nStapleMode, oem->bStaple, &newStaple);
    follow(e.table.roles.holePunchOp, e.Desc().HolePunchRows, oem->nPunchNum, oem->bPunch, &newPunch);
  }

  enum { kNone, kOverlayA, kOverlayB, kSecurityOff } followUp = kNone;
  const DEVOPTION* opt = in.devOption;
  if (facts.collected && facts.connection && in.standalone && oem != nullptr && opt != nullptr) {
    auto optional = [&](int row) {
      if (ui.MessageRow(MsgBlock::Change, row)[0] != L'\0')
        AddLine(question, questionRows, MsgBlock::Change, row, true);
    };
    // The overlay question always has its heading, so it is never asked
    // empty when the model's data leave its own line out.
    auto headed = [&](int row) {
      AddHeading(question, MsgBlock::Change, true);
      optional(row);
    };
    if (facts.nt6OrLater) {
      if (in.changedControl == kCtlEmfSpool && opt->EMFSpool != 0 && oem->bOverlay != 0) {
        headed(153);
        added = 1;
        followUp = kOverlayA;
      } else if ((in.changedControl == 1149 || in.changedControl == IDC_WO_WATERMARK || in.changedControl == kCtlFinishingDetail) &&
                 oem->bOverlay != 0 && (oem->bWmk != 0 || oem->CoverPrinter.bSeparator != 0)) {
        headed(160);
        added = 1;
        followUp = kOverlayB;
      }
    } else if (in.changedControl == kCtlEmfSpool && opt->EMFSpool != 0) {
      const DEVOPTITEM* list = e.deviceOptions;
      bool auth = IsDevOptionValue(opt, list, "DevUserAuthentication", "DevUserAuthentic_Engin") ||
                  IsDevOptionValue(opt, list, "DevUserAuthentication", "DevUserAuthentic_GeneralSV") ||
                  IsDevOptionValue(opt, list, "DevUserAuthentication", "DevUserAuthentic_InterSV");
      bool track = IsDevOptionValue(opt, list, "DevAccountTrack", "DevAccountTrack_Ena") != 0;
      if (auth || track || opt->AuthVerifyDevice != 0 || opt->AuthPromptOnPrint != 0) {
        AddLine(question, questionRows, MsgBlock::Change, 152, true);
        optional(153);
        if (auth) optional(155);
        if (track) optional(156);
        if (opt->AuthVerifyDevice != 0) optional(157);
        if (opt->AuthPromptOnPrint != 0) optional(158);
        added = 1;
        followUp = kSecurityOff;
      }
    }
  }

  FOLLOWUPLIST& list = followUps;
  if (newStaple != 0) AddFollowUp(&list, IDC_FINISH_STAPLE_OP, newStaple);
  if (newPunch != 0) AddFollowUp(&list, IDC_FINISH_PUNCH_OP, newPunch);
  if (followUp == kOverlayA || followUp == kOverlayB) AddFollowUp(&list, kCtlOverlay, 0);
  if (followUp == kSecurityOff) {
    AddFollowUp(&list, kCtlOvlCreate, 0);
    AddFollowUp(&list, kCtlOverlay, 0);
    AddFollowUp(&list, kCtlUserAuthentication, 0);
    // Authentication and account tracking are turned off only when the
    // user agrees, never while the question is still open.
    list.securityOff = true;
    AddFollowUp(&list, kCtlAccountTrack, 0);
    AddFollowUp(&list, kCtlDepartment, 0);
  }
  return added;
}

void Pass::CollectBuiltinFollowUps2(FOLLOWUPLIST* list) {
  if (facts.collected && (facts.nt6OrLater || !facts.connection)) return;
  if (in.standalone && e.Desc().sw(DevSwitch::EMFSpool) != 0 && in.devOption != nullptr &&
      in.devOption->EMFSpool != 0) {
    AddFollowUp(list, kCtlUserAuthentication, 0);
    if (facts.collected && !facts.nt6OrLater && facts.connection) {
      AddFollowUp(list, kCtlOvlCreate, 0);
      AddFollowUp(list, kCtlOverlay, 0);
    }
  }
}

int Pass::ApplyBuiltinFollowUps(const FOLLOWUPLIST& list) {
  int answer = 0;
  if (list.securityOff && in.devOption != nullptr) {
    SetDevOptionValue(in.devOption, e.deviceOptions, "DevUserAuthentication", "DevUserAuthentic_Dis");
    SetDevOptionValue(in.devOption, e.deviceOptions, "DevAccountTrack", "DevAccountTrack_Dis");
  }
  for (const FOLLOWUP& f : list.records) {
    UIFEATURE& row = Row(f.row);
    switch (f.controlId) {
      case IDC_FINISH_STAPLE_OP:
      case IDC_FINISH_PUNCH_OP:
      case 1081: {
        StoreFeatureValue(row, f.value);
        int count = ui.ItemCount(f.controlId, false);
        for (int i = 0; i < count; ++i) {
          const OPTIONITEM* item = ItemOption(row, f.controlId, false, i);
          if (item != nullptr && item->value == f.value) ui.SelectItem(f.controlId, false, i);
        }
        answer = 1;
        break;
      }
      case kCtlEmfSpool:
      case kCtlUserAuthentication:
      case kCtlOvlCreate:
      case kCtlOverlay:
      case kCtlAccountTrack:
      case kCtlDepartment:
        StoreFeatureValue(row, f.value);
        ui.SetCheck(f.controlId, f.value);
        break;
      default:
        break;
    }
  }
  return answer;
}
