// The PJL status exchange with a printer on a USB port: a raw job names a
// file in the user's own temporary folder, the port's monitor writes the
// device's answer there, and the library reads it.
#pragma once

#include <windows.h>

#include <string>

#include "common/contracts/ddproc_records.h"

inline constexpr int kUsbAnswerTries = 5;
inline constexpr DWORD kUsbAnswerPauseMs = 1000;

// The job that asks the device to write its status to `path`.
std::string BuildUsbStatusJob(const char* path);

// Where the job goes and how the exchange waits; the export sends through
// the spooler and sleeps, a test hands its own.
struct UsbExchangeIo {
  // Sends the job as one raw document; false when it could not be sent.
  bool (*sendJob)(void* context, const std::string& job);
  void (*pause)(void* context, DWORD ms);
  void* context;
};

// The exchange: the answer file's path (ANSI, with no character lost in
// conversion), the job, the wait (up to five tries, a pause after each miss;
// a file the monitor still holds open for writing counts as a miss), the
// reading and removal of the file. Null when any step fails.
USBSTATUS_TABLE* RunUsbStatusExchange(const UsbExchangeIo& io);
