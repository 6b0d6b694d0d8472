// The Basic page's control handlers, its questions and its Default button.
#include <cstring>
#include <memory>

#include "common/oemdev/record_facts.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/settings/duplex_rules.h"
#include "common/settings/paper_geometry.h"
#include "common/settings/sheet_rules.h"
#include "dproc/uni/model/settings/page_paper_list.h"
#include "dproc/uni/pages/paper/basic_page.h"
#include "dproc/uni/pages/paper/basic_texts.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/host_settings_push.h"
#include "dproc/uni/pages/protocol/page_defaults.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/constraints/constraint_marks.h"

namespace {

// Walks the media rows until the one with an empty keyword, which ends the table. The value and
// one of the two keywords must meet in the same row; a row with the value but another keyword does
// not stop the search. Case is ignored, and a null table gives false.
bool IsOhpMedia(const DEVDESC& desc, int16_t media) {
  for (const CMDROW* row = desc.MediaTypeRows; row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == media &&
        (_stricmp(row->head.keyword, "OHP") == 0 || _stricmp(row->head.keyword, "OHP2") == 0)) {
      return true;
    }
  }
  return false;
}

int Checked(const DlgView& v, int id) { return v.GetCheck(id) == BST_CHECKED ? 1 : 0; }

// The held size of one side (id, millimetres, inches) while its change is
// being confirmed: the preview draws these until they are released.
void HoldSizes(SESSIONWORK* work, bool output, int16_t id, OEMSIZE16 mm, OEMSIZE32 in, bool hold) {
  if (work == nullptr) return;
  VIEWHOLD& h = work->viewHold;
  const uint8_t flag = hold ? 1 : 0;
  // On release the caller's values are dropped and zeros stored, so a held size left over from an
  // earlier change cannot show up again.
  if (!hold) {
    id = 0;
    mm = {};
    in = {};
  }
  (output ? h.outPaperSize : h.paperSize) = {flag, id};
  (output ? h.outUserPaperMM : h.userPaperMM) = {flag, mm};
  (output ? h.outUserPaperIN : h.userPaperIN) = {flag, in};
}

// True when the rules refuse the user defined size of a paper list after
// marking it unavailable (the User Defined Paper dialog then stays shut).
bool UserSizeRefused(PAGEENV& env, const PAPERENTRY* list, int count, int control) {
  // The first user defined row settles the answer; a null list or one without such a row counts as
  // not refused.
  for (int i = 0; list != nullptr && i < count; ++i) {
    if (list[i].paperId == kUserDefinedPaper) {
      // The order matters: the rules run, with whatever message they bring, only when the row is
      // already marked as constrained. A free row costs no pass here, and the caller's own pass
      // follows later.
      return SheetRowConstrained(GetSessionWork(env.context), &list[i].row.head) != 0 &&
             env.services.RunConstraints(control) == kPassRefused;
    }
  }
  return false;
}

}  // namespace

// Lets through every other call made while Enter is down, counted separately for each guard: the
// first gives true, the second false, the third true. One key press that arrives as two
// notifications thus opens its dialog once. Calls without Enter pass and leave the flag as it was.
bool EnterGuards::Pass(EnterGuard guard, bool enterDown) {
  if (!enterDown) return true;
  bool& flag = flags_[static_cast<int>(guard)];
  flag = !flag;
  return flag;
}

// A page built without guards lets everything through. The key state is read at the moment of the
// call.
bool BasicPage::PassEnterGuard(EnterGuard guard) {
  return guards_ == nullptr || guards_->Pass(guard, env_.services.EnterKeyDown());
}

// True means the caller may go on, either because nothing conflicts or because the person agreed
// and interleaving was switched off. False means the question was not answered with Yes; the
// record is then unchanged.
bool BasicPage::ConfirmOhpInterleave() {
  OEMDEV& oem = *env_.oem;
  if (IsEmptySession(env_.context) || !Has(DevSwitch::OHP_Interleave) || !Has(DevSwitch::OHPPrint) || oem.bOHP == 0) {
    return true;
  }
  const int16_t media = GetTrayMediaType(env_.desc, oem.nDefaultSource, oem);
  // The conflict needs uncollated output, at least two copies and OHP media in the chosen tray.
  // Three uncollated copies on OHP bring the question; one copy, or three collated ones, return
  // true at once.
  if (oem.bCollate != 0 || oem.nCopies <= 1 || !IsOhpMedia(env_.desc, media)) return true;
  const BOXTEXTS box = ChangeQuestion({kOhpInterleaveRow});
  if (env_.view.ShowMessage(box.text, box.caption, MB_ICONQUESTION | MB_YESNO) != IDYES) return false;
  oem.bOHP = 0;
  ReportChange(env_, true);
  UpdateStates();
  return true;
}

// The silent counterpart of ConfirmOhpInterleave: from two uncollated copies on, interleaving is
// switched off without a question, and neither the tray's media nor the device switches are looked
// at.
void ClearOhpInterleaveForCopies(PAGEENV& env) {
  if (IsEmptySession(env.context)) return;
  OEMDEV& oem = *env.oem;
  if (oem.nCopies < 2 || oem.bCollate != 0 || oem.bOHP == 0) return;
  oem.bOHP = 0;
  ReportChange(env, true);
  // A temporary page is enough here, because the record is reached through env and not kept in the
  // page.
  BasicPage(env).UpdateStates();
  env.view.Invalidate();
}

void BasicPage::AfterChange() {
  UpdateStates();
  env_.view.Invalidate();
}

// Answers 1 for a notification that was dealt with and 0 for any other. keepFocus is only ever set
// to true in here, so the caller must clear it beforehand.
INT_PTR BasicPage::Command(WORD code, WORD id, bool* keepFocus) {
  switch (id) {
    case IDC_BASIC_PORTRAIT:
    case IDC_BASIC_LANDSCAPE:
      return code == BN_CLICKED ? OnOrientation() : 0;
    case IDC_BASIC_PAPER_SIZE:
      return code == CBN_SELENDOK ? OnPaperSize() : 0;
    case IDC_BASIC_OUT_PAPER_SIZE:
      return code == CBN_SELENDOK ? OnOutPaperSize() : 0;
    case IDC_BASIC_MEDIA_TYPE:
      return code == CBN_SELENDOK ? OnMediaType() : 0;
    case IDC_BASIC_IN_TRAY:
      return code == CBN_SELENDOK ? OnInTray() : 0;
    case IDC_BASIC_JOB_RETENTION:
      return code == CBN_SELENDOK ? OnJobRetention() : 0;
    case IDC_BASIC_ZOOM_AUTO:
    case IDC_BASIC_ZOOM_MANUAL:
      return code == BN_CLICKED ? OnZoomMode(id == IDC_BASIC_ZOOM_MANUAL) : 0;
    case IDC_BASIC_ZOOM_VALUE:
      // Each keystroke goes into the record at once, but the rules wait for EN_KILLFOCUS, so a
      // half typed number such as the 1 of 150 is not judged.
      if (code == EN_CHANGE) {
        const int16_t old = env_.oem->nScale;
        TakeZoomValue();
        ReportChange(env_, env_.oem->nScale != old);
        return 1;
      }
      if (code == EN_KILLFOCUS) {
        // When the person declines the change, the focus goes back to the field and keepFocus
        // tells the caller to leave it there; the hints are shown only when the focus may move on.
        if (env_.services.RunConstraints(IDC_BASIC_ZOOM_VALUE) == kPassDeclined) {
          env_.view.Focus(IDC_BASIC_ZOOM_VALUE);
          *keepFocus = true;
        } else {
          env_.services.ShowHints();
        }
        return 1;
      }
      return 0;
    case IDC_BASIC_COPIES:
      if (code == EN_CHANGE) {
        // The limit tracker hears the new length before the value is handled, since OnCopiesChange
        // may rewrite the field.
        if (copiesLimit_ != nullptr) copiesLimit_->Changed(env_.view.GetText(IDC_BASIC_COPIES).size());
        return OnCopiesChange(keepFocus);
      }
      // More digits than the field holds, typed or pasted: the field keeps
      // what fits, and the person is told the range rather than left with
      // a smaller number than the one typed; once, not at every further key.
      if (code == EN_MAXTEXT) {
        if (copiesLimit_ == nullptr || copiesLimit_->Reached(env_.view.GetText(IDC_BASIC_COPIES).size())) {
          WarnCopiesRange();
        }
        return 1;
      }
      // Nothing is left to do when the focus leaves: unlike the zoom field, this one has its rules
      // run at each change.
      return code == EN_KILLFOCUS ? 1 : 0;
    case IDC_BASIC_COLLATE:
    case IDC_BASIC_JOB_OFFSET:
    case IDC_BASIC_PAPER_OPTION1:
    case IDC_BASIC_PAPER_OPTION2:
      return code == BN_CLICKED ? OnCheck(id) : 0;
    case IDC_BASIC_FULL_BLEED:
      if (code != BN_CLICKED) return 0;
      // This box skips the rules and the comparison with the old value: any click marks the sheet
      // as changed.
      env_.oem->wBasicCheck = static_cast<int16_t>(Checked(env_.view, id));
      env_.view.SheetChanged();
      return 1;
    case IDC_BASIC_USER_SETTING:
      if (code != BN_CLICKED) return 0;
      OpenSubDialog(env_, kUserSettingDialog);
      AfterChange();
      return 1;
    case IDC_BASIC_PAPER_SETTING:
      return code == BN_CLICKED ? OnPaperSettings(kPaperSettingDialog) : 0;
    case IDC_BASIC_PAPER_SETTING_AUTO:
      return code == BN_CLICKED ? OnPaperSettings(kPaperSettingAutoDialog) : 0;
    case IDC_BASIC_AUTHENTICATION: {
      if (code != BN_CLICKED) return 0;
      // The apply flag is up just while the authentication dialog runs and must be down again
      // before the page reports a change or refreshes.
      SetApplyFlag(env_.context, 1);
      const INT_PTR answer = env_.services.RunSubDialog(kAuthenticationDialog);
      SetApplyFlag(env_.context, 0);
      if (answer == IDOK) env_.view.SheetChanged();
      AfterChange();
      return 1;
    }
    case IDC_BASIC_DEFAULT:
      return code == BN_CLICKED ? OnDefault() : 0;
    default:
      return 0;
  }
}

INT_PTR BasicPage::OnOrientation() {
  OEMDEV& oem = *env_.oem;
  SESSIONWORK* work = GetSessionWork(env_.context);
  // The normalisers follow the new orientation before the rules see it; a
  // refusal puts the whole record back, their changes included, so that a
  // refused change leaves no trace.
  const auto before = std::make_unique<OEMDEV>(oem);
  const uint8_t old = oem.nOrientation;
  // The old orientation is held for the preview while the rules may still be asking; it is
  // released once they have answered.
  if (work != nullptr) work->viewHold.orientation = {1, old};
  TakeOrientation();
  // This first run is on trial, so that the rules judge the record as it would end up. It runs
  // again below if the change stands, because the rules may have altered fields in between.
  if (oem.nOrientation != old) RunOrientationNormalizers(false);
  RunChangeRules(env_, IDC_BASIC_PORTRAIT, [&] {
    // Four places must go back together: the record, the public DEVMODE, the host's item and the
    // two buttons. Leaving one out would let them disagree about the orientation.
    oem = *before;
    if (DEVMODEW* dm = GetCurPublicDM(env_.context)) dm->dmOrientation = old;
    env_.services.SetHostItemByName(DMPUB_ORIENTATION, MAKEINTRESOURCEW(old == 1 ? 64753 : 64754));
    env_.view.SetCheck(IDC_BASIC_PORTRAIT, CheckState(old == 1));
    env_.view.SetCheck(IDC_BASIC_LANDSCAPE, CheckState(old == 2));
  });
  if (work != nullptr) work->viewHold.orientation = {0, 0};
  // Compared after the rules, so a change that was put back equals the old value and is not
  // reported.
  if (oem.nOrientation != old) {
    RunOrientationNormalizers(false);
    ReportChange(env_, true);
  }
  AfterChange();
  return 1;
}

// Skipped is kept apart from Cancelled: the guard stopped a repeated Enter and no dialog was
// shown, so the callers put nothing back for it.
DialogOutcome BasicPage::OpenUserPaper(bool output) {
  const EnterGuard guard = output ? EnterGuard::OutPaperSize : EnterGuard::PaperSize;
  if (!PassEnterGuard(guard)) return DialogOutcome::Skipped;
  SESSIONWORK* work = GetSessionWork(env_.context);
  if (work != nullptr) {
    // Both sides share one dialog template; this flag carries which side is being edited, so it
    // must be set before the dialog opens.
    work->flags = output ? (work->flags | kWorkUserPaperOutput) : (work->flags & ~kWorkUserPaperOutput);
  }
  return OpenSubDialog(env_, kUserPaperDialog) == IDOK ? DialogOutcome::Ok : DialogOutcome::Cancelled;
}

// Stores the choice in the record first, then lets the dialog and the rules judge it. The old id
// and both old sizes are kept from the start, since the dialog can overwrite the sizes while the
// id stays the same.
INT_PTR BasicPage::OnPaperSize() {
  OEMDEV& oem = *env_.oem;
  SESSIONWORK* work = GetSessionWork(env_.context);
  const int16_t oldId = oem.nPaperSize;
  const OEMSIZE16 oldMM = oem.sizInUserDefPaperMM;
  const OEMSIZE32 oldIN = oem.sizInUserDefPaperIN;
  HoldSizes(work, false, oldId, oldMM, oldIN, true);
  auto putBack = [&] {
    oem.nPaperSize = oldId;
    oem.sizInUserDefPaperMM = oldMM;
    oem.sizInUserDefPaperIN = oldIN;
  };
  LPARAM id = 0;
  SelectedValue(env_.view, IDC_BASIC_PAPER_SIZE, &id);
  oem.nPaperSize = static_cast<int16_t>(id);
  bool opened = false;
  bool runRules = true;
  // The user defined entry is handled before the test for an unchanged id, so choosing it again
  // opens its dialog once more and the size can be edited. Choosing any other entry again ends
  // without a pass of the rules.
  if (id == kUserDefinedPaper) {
    if (work != nullptr && UserSizeRefused(env_, work->inPapers, work->inPaperCount, IDC_BASIC_PAPER_SIZE)) {
      putBack();
      SelectByValue(env_.view, IDC_BASIC_PAPER_SIZE, oldId);
      runRules = false;
    } else {
      const DialogOutcome outcome = OpenUserPaper(false);
      opened = outcome == DialogOutcome::Ok;
      // After Cancel the old id is back in both record and list, and the rules still run below on
      // that state. A skipped dialog keeps the user defined id.
      if (outcome == DialogOutcome::Cancelled) {
        oem.nPaperSize = oldId;
        SelectByValue(env_.view, IDC_BASIC_PAPER_SIZE, oldId);
      }
    }
  } else if (id == oldId || !TakePaperSize()) {
    HoldSizes(work, false, 0, {}, {}, false);
    return 1;
  }
  if (runRules) {
    const int answer = env_.services.RunConstraints(IDC_BASIC_PAPER_SIZE);
    if (PassUndoesChange(answer)) {
      putBack();
      // After an accepted dialog more than the list may show the refused size, so the whole page
      // is filled again; otherwise reselecting the old row is enough.
      if (opened) {
        Refresh();
      } else {
        SelectByValue(env_.view, IDC_BASIC_PAPER_SIZE, oldId);
      }
    } else if (answer == kPassDone && opened) {
      // Once the rules have passed a size from the dialog, the inches are derived again from the
      // millimetres, so both units describe the same paper.
      const bool mfp = env_.desc.PaperFigureMFP != 0;
      oem.sizInUserDefPaperIN.cx = UserSizeInch(oem.sizInUserDefPaperMM.cx, mfp);
      oem.sizInUserDefPaperIN.cy = UserSizeInch(oem.sizInUserDefPaperMM.cy, mfp);
    }
  }
  // The hold ends on this path whatever the outcome, and before the redraw, so the preview then
  // draws the record itself. The early return above releases it too.
  HoldSizes(work, false, 0, {}, {}, false);
  env_.services.ShowHints();
  if (oem.nPaperSize != oldId) {
    RunOrientationNormalizers(false);
    ReportChange(env_, true);
    if (oem.bScaleAuto != 0) {
      // Zero or less means no zoom could be worked out, and the field keeps its text. A result of
      // 71 with 71 already shown writes nothing either.
      const int zoom = CalcAutoZoom(env_.desc, oem);
      if (zoom > 0 && std::to_wstring(zoom) != env_.view.GetText(IDC_BASIC_ZOOM_VALUE)) {
        env_.view.SetText(IDC_BASIC_ZOOM_VALUE, std::to_wstring(zoom));
      }
    }
  }
  AfterChange();
  return 1;
}

// The output side of OnPaperSize, with one difference in flow: there is no early return for an
// unchanged choice, so the sizes are taken and the rules run unless the user size was refused.
INT_PTR BasicPage::OnOutPaperSize() {
  OEMDEV& oem = *env_.oem;
  SESSIONWORK* work = GetSessionWork(env_.context);
  const int16_t oldId = oem.nOutPaperSize;
  const OEMSIZE16 oldMM = oem.sizOutUserDefPaperMM;
  const OEMSIZE32 oldIN = oem.sizOutUserDefPaperIN;
  HoldSizes(work, true, oldId, oldMM, oldIN, true);
  auto putBack = [&] {
    oem.nOutPaperSize = oldId;
    oem.sizOutUserDefPaperMM = oldMM;
    oem.sizOutUserDefPaperIN = oldIN;
  };
  LPARAM id = 0;
  SelectedValue(env_.view, IDC_BASIC_OUT_PAPER_SIZE, &id);
  bool refused = false;
  bool opened = false;
  if (id == kUserDefinedPaper) {
    if (work != nullptr &&
        UserSizeRefused(env_, work->outPapers, work->outPaperCount, IDC_BASIC_OUT_PAPER_SIZE)) {
      refused = true;
      SelectByValue(env_.view, IDC_BASIC_OUT_PAPER_SIZE, oldId);
    } else {
      // The id is stored before the dialog opens. After Cancel only the list is set back here;
      // TakeOutPaperSize below then runs with the old row selected.
      oem.nOutPaperSize = kUserDefinedPaper;
      const DialogOutcome outcome = OpenUserPaper(true);
      opened = outcome == DialogOutcome::Ok;
      if (outcome == DialogOutcome::Cancelled) SelectByValue(env_.view, IDC_BASIC_OUT_PAPER_SIZE, oldId);
    }
  }
  if (!refused) {
    TakeOutPaperSize();
    // The automatic zoom depends on the output size, so it is worked out after the new size is
    // taken and shown before the rules run.
    if (oem.bScaleAuto != 0) {
      const int zoom = CalcAutoZoom(env_.desc, oem);
      if (zoom > 0) env_.view.SetText(IDC_BASIC_ZOOM_VALUE, std::to_wstring(zoom));
    }
    const int answer = env_.services.RunConstraints(IDC_BASIC_OUT_PAPER_SIZE);
    if (PassUndoesChange(answer)) {
      putBack();
      // The sizes were already applied for the refused paper, so they are applied again once the
      // old id and dimensions are back in the record.
      ApplySizes();
      if (opened) {
        Refresh();
      } else {
        SelectByValue(env_.view, IDC_BASIC_OUT_PAPER_SIZE, oldId);
      }
    } else if (answer == kPassDone && opened) {
      const bool mfp = env_.desc.PaperFigureMFP != 0;
      oem.sizOutUserDefPaperIN.cx = UserSizeInch(oem.sizOutUserDefPaperMM.cx, mfp);
      oem.sizOutUserDefPaperIN.cy = UserSizeInch(oem.sizOutUserDefPaperMM.cy, mfp);
    }
  }
  HoldSizes(work, true, 0, {}, {}, false);
  env_.services.ShowHints();
  ReportChange(env_, oem.nOutPaperSize != oldId);
  AfterChange();
  return 1;
}

INT_PTR BasicPage::OnMediaType() {
  OEMDEV& oem = *env_.oem;
  const int16_t old = oem.nMediaType;
  if (!TakeMediaType()) return 1;
  // A refusal needs just the field and the list restored; the comparison that follows then finds
  // no change to report.
  RunChangeRules(env_, IDC_BASIC_MEDIA_TYPE, [&] {
    oem.nMediaType = old;
    SelectByValue(env_.view, IDC_BASIC_MEDIA_TYPE, old);
  });
  ReportChange(env_, oem.nMediaType != old);
  AfterChange();
  return 1;
}

INT_PTR BasicPage::OnInTray() {
  OEMDEV& oem = *env_.oem;
  SESSIONWORK* work = GetSessionWork(env_.context);
  const int16_t oldTray = oem.nDefaultSource;
  const int16_t oldMedia = oem.nMediaType;
  if (work != nullptr) work->viewHold.inTray = {1, oldTray};
  TakeInTray();
  // The media follows the tray only on devices with the tray setting and without the detailed
  // media choice; elsewhere the two stay independent.
  const bool trayMedia = Has(DevSwitch::PaperSourceTraySetting) && !Has(DevSwitch::MediaTypeDetail);
  auto mediaFromTray = [&] {
    // The automatic tray has no media of its own, so the present one stays. An index of 10 or more
    // is no usable entry of PTInfoEach and also leaves the media alone.
    if (oem.nDefaultSource == kTrayAuto) return;
    const int index = GetTrayEntryIndex(oem.nDefaultSource, oem);
    if (index < 10) oem.nMediaType = oem.PTInfoEach[index].nPaperType2;
  };
  // Done before the rules, so that they judge the new tray together with the media lying in it.
  if (trayMedia) {
    mediaFromTray();
    ShowMedia();
  }
  RunChangeRules(env_, IDC_BASIC_IN_TRAY, [&] {
    oem.nDefaultSource = oldTray;
    // The old media is restored by hand for the automatic tray, which mediaFromTray passes over.
    // For a named tray the second pass below fetches the media again.
    if (Has(DevSwitch::PaperSourceTraySetting) && oldTray == kTrayAuto) oem.nMediaType = oldMedia;
    if (DEVMODEW* dm = GetCurPublicDM(env_.context)) dm->dmDefaultSource = oldTray;
    SelectByValue(env_.view, IDC_BASIC_IN_TRAY, oldTray);
  });
  if (work != nullptr) work->viewHold.inTray = {0, 0};
  ReportChange(env_, oem.nDefaultSource != oldTray || oem.nMediaType != oldMedia);
  // The rules may have left another tray than the one chosen, so the media is taken again from the
  // tray that now stands.
  if (trayMedia) {
    mediaFromTray();
    ShowMedia();
  }
  AfterChange();
  return 1;
}

INT_PTR BasicPage::OnJobRetention() {
  OEMDEV& oem = *env_.oem;
  const uint8_t old = oem.nOutputMethod;
  // Shared by two cases: the rules refusing the method, and a secured job ending up without a
  // password.
  auto putBack = [&] {
    oem.nOutputMethod = old;
    SelectByValue(env_.view, IDC_BASIC_JOB_RETENTION, old);
  };
  TakeJobRetention();
  RunChangeRules(env_, IDC_BASIC_JOB_RETENTION, putBack);
  // Tested after the rules, so a secured job they refused does not ask for a password. A password
  // already in the record is kept without opening the dialog.
  if (oem.nOutputMethod == kSecuredJob && oem.nJobPasswordLen <= 0) {
    // A secured job needs its password: the User Setting dialog asks for
    // it, and a secured job left without one falls back to the old method.
    SESSIONWORK* work = GetSessionWork(env_.context);
    bool kept = false;
    if (PassEnterGuard(EnterGuard::SecuredJob)) {
      if (work != nullptr) work->flags |= kWorkUserSettingOpen;
      // OK alone is not enough: the dialog can be confirmed with an empty password, and the old
      // method then returns. The same happens when the guard stops the call.
      kept = OpenSubDialog(env_, kUserSettingDialog) == IDOK && oem.nJobPasswordLen > 0;
      if (work != nullptr) work->flags &= ~kWorkUserSettingOpen;
    }
    if (!kept) putBack();
  }
  ReportChange(env_, oem.nOutputMethod != old);
  AfterChange();
  return 1;
}

// Manual zoom cannot stand beside a booklet or a poster. True means that neither was set or that
// they have been switched off; False means the person kept them and the buttons are back on
// automatic.
bool BasicPage::ConfirmManualZoom() {
  OEMDEV& oem = *env_.oem;
  const bool booklet = !IsEmptySession(env_.context) && IsBooklet(oem) && Has(DevSwitch::BookletPrint);
  const bool poster = IsPosterNup(oem) && Has(DevSwitch::Poster);
  if (!booklet && !poster) return true;
  const DEVOPTION* opt = GetCurDevOption(env_.context);
  // With messages turned off in the device options, the question is left out and the booklet or
  // poster is switched off straight away.
  if (opt != nullptr && opt->DisplayConstMsg != 0) {
    std::initializer_list<int> both = {kManualZoomBookletRow, kManualZoomPosterRow};
    std::initializer_list<int> one = {booklet ? kManualZoomBookletRow : kManualZoomPosterRow};
    const BOXTEXTS box = ChangeQuestion(booklet && poster ? both : one);
    if (env_.view.ShowMessage(box.text, box.caption, MB_ICONQUESTION | MB_YESNO) != IDYES) {
      // The record has not been touched yet, so setting the two buttons back is all that a No
      // needs.
      env_.view.SetCheck(IDC_BASIC_ZOOM_AUTO, BST_CHECKED);
      env_.view.SetCheck(IDC_BASIC_ZOOM_MANUAL, BST_UNCHECKED);
      env_.view.Focus(IDC_BASIC_ZOOM_AUTO);
      return false;
    }
  }
  if (booklet) {
    // One sided has to reach the record, the public DEVMODE and the host's duplex item alike, or
    // the host would go on showing the booklet's duplex.
    oem.nDuplex = kDuplexOneSided;
    if (DEVMODEW* dm = GetCurPublicDM(env_.context)) dm->dmDuplex = DMDUP_SIMPLEX;
    env_.services.SetHostItemByName(DMPUB_DUPLEX, MAKEINTRESOURCEW(9015));
  }
  if (poster) oem.bNup = 0;
  return true;
}

INT_PTR BasicPage::OnZoomMode(bool manual) {
  if (manual && !ConfirmManualZoom()) return 1;
  OEMDEV& oem = *env_.oem;
  const uint8_t old = oem.bScaleAuto;
  // The mode is read from the Automatic button and not from the argument, which serves just to
  // decide whether the question is needed.
  oem.bScaleAuto = static_cast<uint8_t>(Checked(env_.view, IDC_BASIC_ZOOM_AUTO));
  ReportChange(env_, oem.bScaleAuto != old);
  if (oem.bScaleAuto != 0) {
    const int zoom = CalcAutoZoom(env_.desc, oem);
    if (zoom > 0) env_.view.SetText(IDC_BASIC_ZOOM_VALUE, std::to_wstring(zoom));
  }
  AfterChange();
  return 1;
}

INT_PTR BasicPage::OnCopiesChange(bool* keepFocus) {
  OEMDEV& oem = *env_.oem;
  const uint16_t old = oem.nCopies;
  if (!TakeCopies()) return 1;
  // The page writing the value the rules last saw (its set-up, a return to
  // it) changes nothing they read: their last pass stands.
  if (oem.nCopies == old && env_.services.LastPassHolds()) return 1;
  const int answer = env_.services.RunConstraints(IDC_BASIC_COPIES);
  // Only a declined pass restores the old number; any other answer leaves what the rules made of
  // it.
  if (answer == kPassDeclined) {
    env_.view.Focus(IDC_BASIC_COPIES);
    // The record goes back before the field is rewritten, so that a change notification raised by
    // the rewriting finds both in agreement.
    oem.nCopies = old;
    ShowCopies(old);
    *keepFocus = true;
    return 1;
  }
  env_.services.ShowHints();
  ReportChange(env_, oem.nCopies != old);
  AfterChange();
  return 1;
}

INT_PTR BasicPage::OnCheck(int id) {
  OEMDEV& oem = *env_.oem;
  // Draws the box from the value handed over. The lambdas below read the record when they are
  // called, so they show the restored value and not the one clicked.
  auto show = [this, id](uint8_t value) { env_.view.SetCheck(id, CheckState(value != 0)); };
  const auto value = static_cast<uint8_t>(Checked(env_.view, id));
  switch (id) {
    case IDC_BASIC_COLLATE: {
      const uint8_t old = oem.bCollate;
      if (!TakeCollate()) return 1;
      // Collate is also known to the host, so a refusal must push the old value out again; the
      // other boxes just redraw themselves.
      RunChangeRules(env_, id, [&] {
        oem.bCollate = old;
        show(old);
        PushCollate(env_);
      });
      ReportChange(env_, oem.bCollate != old);
      break;
    }
    case IDC_BASIC_JOB_OFFSET:
      ChangeField(env_, &OEMDEV::bJobOffset, value, id, [&] { show(oem.bJobOffset); });
      break;
    case IDC_BASIC_PAPER_OPTION1:
      ChangeField(env_, &OEMDEV::bPaperOption1, value, id, [&] { show(oem.bPaperOption1); });
      break;
    // Command sends four ids here, so what remains is the second paper option.
    default:
      ChangeField(env_, &OEMDEV::bPaperOption2, value, id, [&] { show(oem.bPaperOption2); });
      break;
  }
  AfterChange();
  return 1;
}

INT_PTR BasicPage::OnPaperSettings(int templateId) {
  OEMDEV& oem = *env_.oem;
  // The dialog may have changed the paper type of the tray in use, so the record's media is read
  // again from that tray. The automatic tray and the other template leave it alone.
  if (OpenSubDialog(env_, templateId) == IDOK && templateId == kPaperSettingDialog &&
      !Has(DevSwitch::MediaTypeDetail) && oem.nDefaultSource != kTrayAuto) {
    const int index = GetTrayEntryIndex(oem.nDefaultSource, oem);
    if (index < 10) oem.nMediaType = oem.PTInfoEach[index].nPaperType2;
  }
  Refresh();
  return 1;
}

INT_PTR BasicPage::OnDefault() {
  DlgView& v = env_.view;
  v.Focus(IDC_BASIC_DEFAULT);
  OEMDEV& oem = *env_.oem;
  // A sheet without a default record (an outside caller's own) has nothing
  // to go back to.
  const OEMDEV* defaults = GetDefaultOEMDev(env_.context);
  if (defaults == nullptr) return 1;
  // The steps below work from a copy, so the values compared and set stay the same from the first
  // field to the last.
  const OEMDEV d = *defaults;
  bool any = false;
  // True means the field really changed. Controls are therefore rewritten only where needed, and
  // any remembers whether there is something to report at the end.
  auto set = [&](auto OEMDEV::*field, auto value) {
    if (oem.*field == value) return false;
    oem.*field = value;
    any = true;
    return true;
  };
  auto copy = [&](auto OEMDEV::*field) { return set(field, d.*field); };
  if (copy(&OEMDEV::wBasicCheck)) v.SetCheck(IDC_BASIC_FULL_BLEED, CheckState(oem.wBasicCheck != 0));
  if (copy(&OEMDEV::nPaperSize)) {
    SelectByValue(v, IDC_BASIC_PAPER_SIZE, oem.nPaperSize);
    TakePaperSize();
  }
  if (copy(&OEMDEV::nOutPaperSize)) SelectByValue(v, IDC_BASIC_OUT_PAPER_SIZE, oem.nOutPaperSize);
  copy(&OEMDEV::byUnitInUserDefPaper);
  copy(&OEMDEV::byUnitOutUserDefPaper);
  if (copy(&OEMDEV::nDefaultSource)) SelectByValue(v, IDC_BASIC_IN_TRAY, oem.nDefaultSource);
  if (copy(&OEMDEV::nMediaType)) ShowMedia();
  // The text is compared too, because the record can already hold the default while the field does
  // not show it: with 1 in both records and an empty field, the 1 is still written back.
  if (copy(&OEMDEV::nCopies) || v.GetText(IDC_BASIC_COPIES) != std::to_wstring(oem.nCopies)) {
    any = true;
    ShowCopies(oem.nCopies);
  }
  if (copy(&OEMDEV::bCollate)) {
    v.SetCheck(IDC_BASIC_COLLATE, CheckState(oem.bCollate != 0));
    PushCollate(env_);
  }
  if (copy(&OEMDEV::bJobOffset)) v.SetCheck(IDC_BASIC_JOB_OFFSET, CheckState(oem.bJobOffset != 0));
  if (copy(&OEMDEV::nOrientation)) {
    v.SetCheck(IDC_BASIC_PORTRAIT, CheckState(oem.nOrientation == 1));
    v.SetCheck(IDC_BASIC_LANDSCAPE, CheckState(oem.nOrientation == 2));
    RunOrientationNormalizers(false);
  }
  if (copy(&OEMDEV::bScaleAuto)) {
    v.SetCheck(IDC_BASIC_ZOOM_AUTO, CheckState(oem.bScaleAuto != 0));
    v.SetCheck(IDC_BASIC_ZOOM_MANUAL, CheckState(oem.bScaleAuto == 0));
  }
  // Worked out only now, because the zoom depends on the paper sizes and the orientation restored
  // above.
  const int zoom = CalcAutoZoom(env_.desc, oem);
  // With automatic zoom a result of 71 is stored as 71, while a result of 0 keeps the present
  // scale. With manual zoom the default record's scale is taken.
  const int16_t scale = oem.bScaleAuto != 0 ? (zoom > 0 ? static_cast<int16_t>(zoom) : oem.nScale) : d.nScale;
  if (set(&OEMDEV::nScale, scale)) v.SetText(IDC_BASIC_ZOOM_VALUE, std::to_wstring(oem.nScale));
  if (copy(&OEMDEV::nOutputMethod)) SelectByValue(v, IDC_BASIC_JOB_RETENTION, oem.nOutputMethod);
  if (copy(&OEMDEV::bPaperOption1)) v.SetCheck(IDC_BASIC_PAPER_OPTION1, CheckState(oem.bPaperOption1 != 0));
  if (copy(&OEMDEV::bPaperOption2)) v.SetCheck(IDC_BASIC_PAPER_OPTION2, CheckState(oem.bPaperOption2 != 0));
  if (any) {
    // Staple and punch positions are adjusted once all fields are back, so they are judged against
    // the final orientation and paper and not a mixture of old and new.
    NormalizeStaplePosition(env_.desc, &oem);
    NormalizePunchPosition(env_.desc, &oem);
    ReportDefaults(env_, true);
  }
  AfterChange();
  return 1;
}
