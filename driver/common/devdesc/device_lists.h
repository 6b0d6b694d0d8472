// Readers of the device description's list sections: each section's record
// items become option rows of the list's own shape.
#pragma once

#include "common/devdesc/devdesc.h"

// "PaperSize"; also fills the user paper fields of `desc` from "UserPaper".
PAPERROW* ReadPaperList(XQFHANDLE* h, DEVDESC* desc);
OUTPAPERROW* ReadOutPaperList(XQFHANDLE* h);
CMDROW* ReadMediaTypeList(XQFHANDLE* h);
INTRAYROW* ReadInTrayList(XQFHANDLE* h);
// Lists of 148-byte records with a command; `icon` is false for the lists
// whose rows show no warning icon.
CMDROW* ReadCommandList(XQFHANDLE* h, const char* section, bool icon);
WIDECMDROW* ReadWideCommandList(XQFHANDLE* h, const char* section);
POSITIONROW* ReadPositionList(XQFHANDLE* h, const char* section);
RESOLUTIONROW* ReadResolutionList(XQFHANDLE* h);
TABPAPERROW* ReadTabPaperList(XQFHANDLE* h);
COLLATEROW* ReadCollateList(XQFHANDLE* h);

// Lists of plain items (16-byte records) with a 48-character name; the value
// comes from `valueOf(key)`.
using ItemValueFn = int32_t (*)(const char* section, const char* key);
OPTIONITEM144* ReadNamedList(XQFHANDLE* h, const char* section, ItemValueFn valueOf);

// Media type by tray: the tray rows renamed by "MediaTypeList_Tray".
MEDIATYPETRAYROW* ReadMediaTypeTrayList(XQFHANDLE* h, const INTRAYROW* trays);

MACHINEINFOROW* ReadMachineInfo(XQFHANDLE* h, int32_t* rowCount);
void FreeMachineInfo(MACHINEINFOROW* rows, int32_t rowCount);

// Item values of the plain-item lists.
int32_t TrayPurposeValue(const char* section, const char* key);
int32_t DensityValue(const char* section, const char* key);
int32_t LastDigitValue(const char* section, const char* key);
int32_t BindingEdgeValue(const char* section, const char* key);
int32_t NoValue(const char* section, const char* key);
