// The Basic page (template 100): orientation, original and output paper
// size, zoom, input tray and media, job retention, copies, collate, job
// offset and the paper options, written against PAGEENV so that every
// handler runs headless on a recording view.
#pragma once

#include <memory>

#include "common/oemdev/record_facts.h"
#include "common/settings/paper_geometry.h"
#include "dproc/uni/pages/protocol/doc_page.h"
#include "dproc/uni/sheet/fields/field_limit_notice.h"

inline constexpr int kBasicPageId = 100;
inline constexpr int kUserDefinedPaper = 256;
inline constexpr uint8_t kSecuredJob = 3;
inline constexpr int kZoomMin = 25;
inline constexpr int kZoomMax = 400;
// Sub-dialogs the page opens.
inline constexpr int kUserPaperDialog = 151;
inline constexpr int kPaperSettingDialog = 130;
inline constexpr int kPaperSettingAutoDialog = 164;
inline constexpr int kUserSettingDialog = 131;
inline constexpr int kAuthenticationDialog = 2171;

enum class DialogOutcome { Skipped, Ok, Cancelled };

// The Enter-key guards of the page: one flag per dialog that a combo
// selection opens, flipped on every Enter-confirmed attempt, so the repeat
// of the selection that Enter sends as the dialog closes opens nothing.
// Kept with the page's window for its life.
enum class EnterGuard { PaperSize, OutPaperSize, SecuredJob };
class EnterGuards {
 public:
  // True when the dialog guarded by `guard` opens on this attempt.
  bool Pass(EnterGuard guard, bool enterDown);

 private:
  bool flags_[3] = {};
};

// What the page keeps with its window for its life.
struct BasicPageKeep {
  EnterGuards guards;
  FieldLimitNotice copiesLimit;  // Copies filled past its digits: told once
};

class BasicPage final : public DocPage {
 public:
  // `guards`: the Enter-key guards of the page's window; without them every
  // attempt opens its dialog. `copiesLimit`: the notice of the Copies field's
  // limit; without it every key past the limit is told.
  explicit BasicPage(PAGEENV& env, EnterGuards* guards = nullptr, FieldLimitNotice* copiesLimit = nullptr)
      : env_(env), guards_(guards), copiesLimit_(copiesLimit) {}

  void Init() override;
  void Refresh() override;
  int Validate() override;
  void Apply() override;
  INT_PTR Command(WORD code, WORD id, bool* keepFocus) override;

  // Dependent enable and show states.
  void UpdateStates();
  // The output size and margins from the chosen sizes.
  void ApplySizes();
  // The take-overs of one control into the record: false when refused.
  bool TakePaperSize();
  bool TakeOutPaperSize();
  bool TakeZoomValue();
  void TakeOrientation();
  bool TakeMediaType();
  void TakeInTray();
  bool TakeCopies();
  // The copies range warning, for a count the field cannot hold.
  void WarnCopiesRange();
  bool TakeCollate();
  void TakeJobRetention();
  // The question before copies, collate or media cut the OHP interleave:
  // false when the user keeps it (the caller undoes its change).
  bool ConfirmOhpInterleave();

 private:
  void FillLists();
  void SetControls();
  // Selects the size `field` holds in `list`, putting a size the list lacks right.
  void SelectStoredSize(int list, int16_t OEMDEV::*field);
  void ShowMedia();
  void ShowCopies(int copies);
  bool Has(DevSwitch s) const;
  void RunOrientationNormalizers(bool report);
  INT_PTR OnOrientation();
  INT_PTR OnPaperSize();
  INT_PTR OnOutPaperSize();
  INT_PTR OnMediaType();
  INT_PTR OnInTray();
  INT_PTR OnJobRetention();
  INT_PTR OnZoomMode(bool manual);
  bool ConfirmManualZoom();
  INT_PTR OnCopiesChange(bool* keepFocus);
  INT_PTR OnCheck(int id);
  INT_PTR OnPaperSettings(int templateId);
  INT_PTR OnDefault();
  DialogOutcome OpenUserPaper(bool output);
  void AfterChange();
  int RangeWarning(int textRow, int low, int high);
  bool PassEnterGuard(EnterGuard guard);

  PAGEENV& env_;
  EnterGuards* guards_;
  FieldLimitNotice* copiesLimit_;
  bool validating_ = false;
};

// The page of `env`'s window, with the Enter-key guards that window keeps.
std::unique_ptr<DocPage> MakeBasicPage(PAGEENV& env);
// The help topics of the page's controls.
const DWORD* BasicPageHelpIds();

// Called by the presets after a preset pushed copies and collate to the host.
void ClearOhpInterleaveForCopies(PAGEENV& env);
