// PageServices of a real page or dialog window: the library's constraint
// pass, hint area, modal dialogs and the host driver's option items.
#pragma once

#include "dproc/uni/pages/protocol/page_services.h"

class Win32PageServices final : public PageServices {
 public:
  Win32PageServices(HWND window, PAGECONTEXT* context, int pageId, DLGPROC (*dialogOf)(int templateId))
      : window_(window), context_(context), pageId_(pageId), dialogOf_(dialogOf) {}

  int RunConstraints(int controlId) override;
  int RunDeviceOptionConstraints(int controlId, int optionValue) override;
  bool LastPassHolds() override;
  void ShowHints() override;
  void ResetPresetSelection(PresetReset when) override;
  INT_PTR RunSubDialog(int templateId) override;
  bool EnterKeyDown() override;
  void SetSpinRange(int id, int low, int high) override;
  void SetHostItemByName(BYTE dmPubId, const WCHAR* name) override;
  void SetHostItemSel(BYTE dmPubId, LONG selection) override;
  void SetHostItemByResource(ULONG_PTR nameId, LONG selection) override;
  void SetHostCollate(bool on) override;
  void SetHostFormToLast() override;

 private:
  HWND window_;
  PAGECONTEXT* context_;
  int pageId_;
  DLGPROC (*dialogOf_)(int templateId);
};
