/*
 * Finds a way to the printer and checks it before the device is used. CheckDeviceConnection clears
 * the link's results, has ResolveDevicePath pick a network host or, failing that, a USB queue, and
 * then, if asked to connect, lets the device library tell whether a device of the model answers.
 * Failures travel as path codes that PathRow turns into message rows for Fail to show. DEVICELINK
 * carries the outcome between calls, and a USB status table in it is held until ReleaseDeviceLink.
 */
#include "dproc/uni/printer/config/device_link.h"

#include <winspool.h>

#include <cstring>

#include "common/devaccess/printer_queue.h"
#include "common/handles/handles.h"
#include "dproc/uni/sheet/hints/hint_text.h"

namespace {

constexpr int kDeviceLinkCaptionRow = 7;
constexpr int kNoMonitorRow = 152;   // the device library's communication is off
constexpr int kOtherModelRow = 153;  // the device is not a device of the model
constexpr int kNoDeviceRow = 154;    // the device cannot be reached
constexpr int kSilentRow = 450;      // a network device that did not answer

// A USB printer that can answer: bidirectional, online, not paused, idle.
// A queue that cannot be read takes the USB way without these checks.
int UsbQueuePath(HANDLE printer) {
  switch (ReadUsbQueue(printer)) {
    case UsbQueue::NoBidi: return kPathNoBidi;
    case UsbQueue::Offline: return kPathOffline;
    case UsbQueue::Paused: return kPathPaused;
    case UsbQueue::JobsQueued: return kPathJobsQueued;
    default: return kPathFound;
  }
}

// Codes 1 to 4 have no row of their own and share 154, so a missing look-up and a printer that
// does not open read the same to the user.
int PathRow(int code) {
  switch (code) {
    case kPathNoBidi: return 290;
    case kPathOffline: return 291;
    case kPathPaused: return 292;
    case kPathJobsQueued: return 293;
    default: return kNoDeviceRow;
  }
}

// What the user is told where the model's data has no text of its own.
constexpr BUILTINTEXT kLinkRows[] = {
    {MsgBlock::Message, kDeviceLinkCaptionRow, L"Warning"},
    {MsgBlock::Message, kNoMonitorRow, L"The printer cannot be reached: the status monitor is not installed."},
    {MsgBlock::Message, kOtherModelRow, L"The printer at this address is not a printer of this model."},
    {MsgBlock::Message, kNoDeviceRow, L"The printer cannot be reached."},
    {MsgBlock::Message, kSilentRow, L"The printer did not answer. The settings on this page are unchanged."},
    {MsgBlock::Message, 290, L"The printer's port does not report status."},
    {MsgBlock::Message, 291, L"The printer is offline."},
    {MsgBlock::Message, 292, L"The printer is paused."},
    {MsgBlock::Message, 293, L"Jobs are waiting in this printer's queue."},
};

std::wstring LinkRow(int row) { return TooltipText(MessageRowOr(MsgBlock::Message, row, kLinkRows).c_str()); }

// Returns false in either case, so a check can report and leave in one statement; the box appears
// only when message is set.
bool Fail(DlgView& view, bool message, int row) {
  if (message) view.ShowMessage(LinkRow(row), LinkRow(kDeviceLinkCaptionRow), MB_OK | MB_ICONWARNING);
  return false;
}

}  // namespace

int ResolveDevicePath(const DDPROCFUNCS& dd, const WCHAR* printerName, const DEVOPTION* opt, bool* usb,
                      char (&host)[kResolvedHostBytes]) {
  // Cleared ahead of the first return, so each failure leaves an empty host and usb false.
  std::memset(host, 0, sizeof host);
  *usb = false;
  if (printerName == nullptr || opt == nullptr) return kPathNoArgument;
  if (dd.DDProc_GetPrinterIPAddress == nullptr) return kPathNoLookup;
  PrinterHandle owned;
  if (!OpenPrinterW(const_cast<LPWSTR>(printerName), owned.out(), nullptr)) return kPathNoPrinter;
  char answer[64] = {};
  DWORD needed = 0;
  if (dd.DDProc_GetPrinterIPAddress(printerName, opt, answer, sizeof answer, &needed)) {
    answer[sizeof answer - 1] = '\0';
    // At most sizeof host - 1 bytes go into the zeroed buffer, so the host stays terminated even
    // if the answer is longer.
    std::memcpy(host, answer, strnlen(answer, sizeof host - 1));
    return kPathFound;
  }
  // USB is considered only after the look-up gave no host.
  if (!IsNt6OrLater() || !IsPrinterOnUsbPort(owned.get())) return kPathNone;
  // For a paused queue this gives kPathPaused: usb stays false and CheckDeviceConnection shows row
  // 292.
  const int code = UsbQueuePath(owned.get());
  *usb = code == kPathFound;
  return code;
}

bool CheckDeviceConnection(DlgView& view, const DDPROCFUNCS& dd, HANDLE printer, const WCHAR* printerName,
                           const DEVOPTION* opt, DEVICELINK* link, bool connect, bool message) {
  link->connected = false;
  link->silent = false;
  link->otherModel = false;
  bool usb = false;
  const int code = ResolveDevicePath(dd, printerName, opt, &usb, link->host);
  if (code != kPathFound) return Fail(view, message, PathRow(code));
  link->usb = usb;
  // Only the network way needs the library's communication switched on; a USB queue skips this
  // test.
  if (!usb && (dd.DDProc_IsEnableBdcLib == nullptr || !dd.DDProc_IsEnableBdcLib())) {
    return Fail(view, message, kNoMonitorRow);
  }
  // True here means just that a way exists; connected stays false.
  if (!connect) return true;
  if (usb) {
    // The table of an earlier check must go back before the pointer to it is overwritten below.
    ReleaseDeviceLink(dd, link);
    link->usb = true;
    if (dd.DDProc_GetPrinterStatus_USB == nullptr || dd.DDProc_IsSupportModel_USB == nullptr) {
      return Fail(view, message, kNoDeviceRow);
    }
    link->usbTable = dd.DDProc_GetPrinterStatus_USB(printer);
    link->silent = link->usbTable == nullptr;
    if (link->usbTable == nullptr) return Fail(view, message, kNoDeviceRow);
    // On a mismatch the table stays in the link, so ReleaseDeviceLink is still due after this
    // failure.
    link->otherModel = !dd.DDProc_IsSupportModel_USB(printer, link->usbTable);
    if (link->otherModel) return Fail(view, message, kOtherModelRow);
  } else {
    int modelOk = 0;
    if (dd.DDProc_IsCommunicateDevice == nullptr) return Fail(view, message, kNoDeviceRow);
    // A host that does not answer is told as such: its address is known.
    if (!dd.DDProc_IsCommunicateDevice(link->host, &modelOk)) {
      link->silent = true;
      return Fail(view, message, kSilentRow);
    }
    // modelOk starts at 0, so a device that answers without setting it counts as another model.
    link->otherModel = modelOk == 0;
    if (link->otherModel) return Fail(view, message, kOtherModelRow);
  }
  link->connected = true;
  return true;
}

// Clearing the pointer makes a repeated call do nothing.
void ReleaseDeviceLink(const DDPROCFUNCS& dd, DEVICELINK* link) {
  if (link->usbTable != nullptr && dd.DDProc_DeletePrinterStatus_USB != nullptr) {
    dd.DDProc_DeletePrinterStatus_USB(link->usbTable);
  }
  link->usbTable = nullptr;
}

void TellDeviceSilent(DlgView& view) { Fail(view, true, kSilentRow); }
