// What the user-interface plug-in stores for a job under the user's own
// per-printer key and the renderer lays over its copy of the printer's
// DEVOPTION before it writes the PJL header: the job's device-option choices
// and the device encryption key as the user confirmed it.
#pragma once

#include <windows.h>

#include "common/devoption/devoption.h"
#include "common/host/oem_records.h"

inline constexpr DWORD kDeviceKeyBytes = 73;

// While a scope lives, the readers of the user's per-printer key on its
// thread (the stored entries, the option ids, the device key) share one
// open of it for `printer`, made when first asked for, instead of opening
// it each: a job's start opens it once.
class PrinterUserKeyScope {
 public:
  explicit PrinterUserKeyScope(HANDLE printer);
  ~PrinterUserKeyScope();
  PrinterUserKeyScope(const PrinterUserKeyScope&) = delete;
  PrinterUserKeyScope& operator=(const PrinterUserKeyScope&) = delete;

  // The scope's open of the key for `printer` (null when it does not open);
  // false when no scope lives for that printer on this thread.
  static bool Shared(HANDLE printer, HKEY* key);

 private:
  HANDLE printer_;
  HKEY key_ = nullptr;
  bool asked_ = false;
  PrinterUserKeyScope* outer_;
};

// The user's per-printer key opened for reading, never created here: the
// scope's shared open when one lives for the printer, else an open of its
// own, closed with it. Null when the key is not there.
class PrinterUserKey {
 public:
  explicit PrinterUserKey(HANDLE printer);
  ~PrinterUserKey();
  PrinterUserKey(const PrinterUserKey&) = delete;
  PrinterUserKey& operator=(const PrinterUserKey&) = delete;

  HKEY get() const { return key_; }
  // At most `size` bytes of `name`; the bytes read, or -1 when it cannot be read.
  long Read(const WCHAR* name, void* data, DWORD size) const;

 private:
  HKEY key_ = nullptr;
  bool own_ = false;
};

// Lays the user's "OptionIdList" over `opt` against the model's device
// options; 1 when the value was read, else 0 with `opt` unchanged.
BOOL ReadOptionIdList(PDEVOBJ devobj, DEVOPTION* opt);

// "EncryptionKeyChk", "EncryptionKeyData" (at most 73 bytes) and
// "EncryptionKeyLen" of the printer; 1 when all three were read (the
// outputs are written only then). The job id is not used.
BOOL ReadEncryptionKeyRegistry(HANDLE printer, DWORD jobId, DWORD* keyState, BYTE (&key)[kDeviceKeyBytes],
                               DWORD* keyLength);

// Lays the user's device encryption key over `opt` when all three values
// are there and the length fits the key's field; always 1.
BOOL ApplyUserEncryptionKey(PDEVOBJ devobj, DEVOPTION* opt);
