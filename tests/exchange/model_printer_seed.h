// A printer of the model given the DEVMODE the host keeps for it: the
// public part, the host's own part and the model's default settings (through
// ZEPLOR_U's Prc_ResetDocDMode), with a change applied, stored as the user's
// and the printer's default.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <cstring>
#include <functional>
#include <vector>

#include "common/contracts/dproc_funcs.h"
#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_checksum.h"
#include "support/test_printers.h"

inline void SeedModelPrinter(const WCHAR* printerName, PFN_Prc_ResetDocDMode resetDoc,
                             const std::function<void(OEMDEV*)>& change) {
  constexpr WORD kHostPart = 256;
  HANDLE printer = OpenTestPrinterForWrite(printerName);
  const LONG size = DocumentPropertiesW(nullptr, printer, const_cast<WCHAR*>(printerName), nullptr, nullptr, 0);
  ASSERT_GT(size, 0);
  std::vector<BYTE> publicPart(size);
  auto* dm = reinterpret_cast<DEVMODEW*>(publicPart.data());
  ASSERT_EQ(DocumentPropertiesW(nullptr, printer, const_cast<WCHAR*>(printerName), dm, nullptr, DM_OUT_BUFFER), IDOK);
  std::vector<BYTE> whole(dm->dmSize + kHostPart + sizeof(OEMDEV));
  memcpy(whole.data(), publicPart.data(), dm->dmSize);
  auto* out = reinterpret_cast<DEVMODEW*>(whole.data());
  out->dmDriverExtra = static_cast<WORD>(kHostPart + sizeof(OEMDEV));
  auto* oem = reinterpret_cast<OEMDEV*>(whole.data() + out->dmSize + kHostPart);
  ASSERT_TRUE(resetDoc(out, oem, nullptr, printerName));
  if (change) change(oem);
  UpdateOEMDevChecksum(oem);
  PRINTER_INFO_9W user{out};
  PRINTER_INFO_8W global{out};
  ASSERT_TRUE(SetPrinterW(printer, 9, reinterpret_cast<BYTE*>(&user), 0));
  ASSERT_TRUE(SetPrinterW(printer, 8, reinterpret_cast<BYTE*>(&global), 0));
  ClosePrinter(printer);
}
