// The Configure page's device authentication and encryption key: the
// authentication and account-track choices the device reports, the key it
// holds shown in the page's key edit, and the edit's key stored enciphered
// in the printer's DEVOPTION.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/cipher/device_key.h"
#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/oemdev/oemdev.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"

// The key's check box and edit; only some page templates have them.
inline constexpr int kDeviceKeyCheck = 2187;
inline constexpr int kDeviceKeyEdit = 2188;

// What the page learnt of the device's key; the texts are wiped when it goes.
struct DEVICEKEYWORK {
  bool fetched = false;                       // the device answered with its key
  int16_t origin = kKeyOriginNone;            // where the device's key came from
  char key[kDeviceKeyTextMax + 1] = {};       // the device's key text
  char shownKey[kDeviceKeyTextMax + 1] = {};  // the edit's key when last stored
  DEVICEKEYWORK() = default;
  DEVICEKEYWORK(const DEVICEKEYWORK&) = delete;
  DEVICEKEYWORK& operator=(const DEVICEKEYWORK&) = delete;
  ~DEVICEKEYWORK() {
    SecureZeroMemory(key, sizeof key);
    SecureZeroMemory(shownKey, sizeof shownKey);
  }
};

struct AUTHKEYANSWER {
  bool authFetched = false;     // the device named its authentication or account track
  bool selectionChanged = false;  // a choice of those options changed
  bool keyFetched = false;      // the device answered with its key
  bool keyChanged = false;      // the key state, or the key of a page with the key edit, differs from the printer's
};

// The model has a device encryption key (its key box and edit are shown).
bool HasDeviceKey(const DEVDESC& desc);

// Asks the device at `host` for its authentication and account track (the
// options' choices follow it; on a model with the intervening server a
// changed choice drops the middle-server copy) and, on a model with a device
// key, for the key: its origin and text go into `work`, the key state into
// `opt` (1 for a key the user defined), the check box follows the state. The
// key itself is not stored here: the page shows it and stores it with
// StoreDevEncryptionKey. The caller refills its lists and tells the sheet.
AUTHKEYANSWER AcquireAuthAndEncryption(DlgView& view, HANDLE printer, const DEVDESC& desc, const char* host,
                                       DEVOPTION* opt, OEMDEV* oem, DEVICEKEYWORK* work);

// Puts the key into the page's key edit (its characters masked): the
// device's key when it answered with a factory or user key, else, when the
// device was not asked, the printer's stored key. Nothing without the edit
// or a device key on the model.
void ShowDevEncryptionKey(DlgView& view, HANDLE printer, const DEVDESC& desc, const DEVOPTION& opt,
                          const DEVICEKEYWORK& work);

// Stores the edit's key (at most 20 characters) enciphered into `opt`; an
// empty edit clears the key. A page without the key edit stores nothing, so
// the key the printer has is kept. False, `opt` unchanged, when the key is
// longer than a device key or cannot be enciphered.
bool StoreDevEncryptionKey(DlgView& view, HANDLE printer, const DEVDESC& desc, DEVOPTION* opt, DEVICEKEYWORK* work);

// Keeps the key the edit shows now as the key shown at activation.
void RememberShownKey(DlgView& view, DEVICEKEYWORK* work);

// Whether the edit's key differs from the key shown at activation.
bool KeyEditChanged(DlgView& view, const DEVICEKEYWORK& work);
