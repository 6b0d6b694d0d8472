// What the sign-in tests share: the model's cipher setting loaded as the
// libraries load it, and a user's hand on dialogs from another thread.
#pragma once

#include <windows.h>

#include <cwchar>

#include "common/cipher/encrypt_setting.h"
#include "common/xqf/xqf_reader.h"

// The model's "UI_Encryption" and key material from ZEPLOR_D.XQF beside the
// test program; false when the file or the material is missing.
inline bool LoadModelCipher() {
  XQFHANDLE* h = XqfOpen(L"ZEPLOR_D.XQF");
  if (h == nullptr) return false;
  const bool loaded = LoadEncryptionSetting(h) != FALSE;
  XqfClose(h);
  return loaded;
}

// A visible dialog (or message box) of the thread, or null.
inline HWND FindVisibleDialog(DWORD thread) {
  HWND found = nullptr;
  EnumThreadWindows(
      thread,
      [](HWND w, LPARAM out) {
        WCHAR cls[16] = {};
        GetClassNameW(w, cls, 16);
        if (std::wcscmp(cls, L"#32770") != 0 || !IsWindowVisible(w)) return TRUE;
        *reinterpret_cast<HWND*>(out) = w;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// A click on a dialog's button as the dialog manager reports it.
inline void PressButton(HWND dialog, int id) {
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}
