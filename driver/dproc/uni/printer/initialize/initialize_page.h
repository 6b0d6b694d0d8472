// The Initialize page (template 161), a document page for callers outside
// the driver that build their own sheet with the library's page procedures:
// user attestation, department administration and e-mail notification,
// each with its setting dialog (158, 160, 159), and the access number,
// written against PAGEENV. It edits the session's current OEMDEV; the
// passwords stay enciphered there.
#pragma once

#include <memory>
#include <string>

#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_text.h"
#include "dproc/uni/pages/protocol/doc_page.h"

inline constexpr int kInitializePageId = 161;
inline constexpr int kAttestationDialog = 158;
inline constexpr int kEmailDialog = 159;
inline constexpr int kDepartmentDialog = 160;

enum : int {
  kAttestationBox = 1866,
  kAttestationButton = 1867,
  kDepartmentBox = 1229,
  kDepartmentButton = 1220,
  kAccessNumberLabel = 1868,
  kAccessNumber = 1875,
  kAccessNumberRange = 1869,
  kEmailNotifyBox = 1218,
  kEmailButton = 1233,
  kDriverVersionButton = 1865,
  kInitializeDefault = 1032,
};

inline constexpr int kAccessNumberChars = static_cast<int>(FieldChars(&OEMDEV::szAccessNumber));

class InitializePage final : public DocPage {
 public:
  explicit InitializePage(PAGEENV& env) : env_(env) {}

  void Init() override;
  void Refresh() override;
  // The access number is checked only while its edit is shown: a stored
  // number no one can see or change never holds the user on the page.
  int Validate() override;
  void Apply() override {}
  INT_PTR Command(WORD code, WORD id, bool* keepFocus) override;

  void UpdateStates();

 private:
  void ShowFlags();
  // The flag boxes as the record keeps the flags.
  void ShowFlagBoxes();
  // Reads the edit into the record; with `validating`, a number the rule
  // refuses is told. True when the number may stay.
  bool CheckAccessNumber(bool validating);
  INT_PTR OnFlag(int box);
  INT_PTR OnDefault();

  PAGEENV& env_;
};

std::unique_ptr<DocPage> MakeInitializePage(PAGEENV& env);
const DWORD* InitializePageHelpIds();

// An access number: empty, or four characters whose leading digits make 2 to 9999.
bool IsValidAccessNumber(const std::string& text);
