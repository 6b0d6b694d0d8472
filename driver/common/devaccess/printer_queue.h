// What the device requests ask of a printer before they talk to a USB
// device: its port and the state of its queue.
#pragma once

#include <windows.h>

#include <vector>

// The printer's information at `level` (sizing call first); empty when it
// cannot be read.
std::vector<BYTE> ReadPrinterInfo(HANDLE printer, DWORD level);

// 1 when the printer's port (the first of a pooled printer's) is the port of
// one of the system's USB printing devices (usb_print_ports.h).
BOOL IsPrinterOnUsbPort(HANDLE printer);

// The queue's status and attributes and whether a job waits; 0 when the
// printer's information cannot be read. Each out may be null.
BOOL GetPrinterQueueState(HANDLE printer, DWORD* status, DWORD* attributes, BOOL* jobsQueued);

// Windows NT 6 or later, where a printer without a network host may still
// be reached through its USB port.
bool IsNt6OrLater();

// Whether a USB printer's queue lets the driver talk to the device: it
// reports status (bidirectional), is online, not paused and idle. Unknown
// when the queue cannot be read (the caller goes on without the checks).
enum class UsbQueue { Ready, NoBidi, Offline, Paused, JobsQueued, Unknown };
UsbQueue ReadUsbQueue(HANDLE printer);

// The device's address: the host stored in DEVOPTION or the address of the
// printer's port, as its DEVOPTION chooses; empty when there is none.
struct DEVOPTION;
void GetDeviceAddress(HANDLE printer, const DEVOPTION* opt, char* buffer, size_t size);
