// The composite method page of the Copy Protect dialog (template 2145, or
// the reduced 192 for the model's dialog type 2): the copy-protect pattern
// (effect, placement, background pattern, colour) or the pattern string
// stamp (placement, colour), each colour with its adjustment dialog.
// Written against PAGEENV.
#pragma once

#include <windows.h>

#include "dproc/uni/pages/stamps/copyprotect/copy_protect_page.h"

class CompositeMethodPage : public CopyProtectPage {
 public:
  using CopyProtectPage::CopyProtectPage;
  void Init();
  bool Leave();
  INT_PTR Command(WORD code, WORD id);

 private:
  bool Full() const;
  void Fill() override;
  void ShowAll() override;
  void Refresh() override;
  void OnMethod(bool pattern);
  void OnDefault();
};

// Frames of the effect and placement pictures by value, and the preview
// picture pair of the method.
int MethodListFrame(LPARAM value);
int MethodPreviewImage(bool pattern);

const DWORD* CompositeMethodHelpIds();
