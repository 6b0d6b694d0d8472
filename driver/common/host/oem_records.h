// The records and constants that the Windows PostScript driver (the host)
// exchanges with its user-interface and rendering plug-ins, declared once for
// both plug-ins and for our stand-in of the host. MinGW has no declarations
// of the plug-in boundary; what its own headers do carry (property-sheet
// records in compstui.h, driver records in winddi.h, document and printer
// events in winddiui.h, the PostScript injection points PSINJECT_* in
// wingdi.h) is used from there.
//
// Layouts are those of the 64-bit host; the checks below keep them so.
#pragma once

#include <windows.h>
#include <winspool.h>
#include <compstui.h>
#include <winddi.h>
#include <winddiui.h>

#include <cstddef>

// --- GetInfo -----------------------------------------------------------------

// What the host asks a plug-in about itself (`dwMode` of GetInfo).
inline constexpr DWORD OEMGI_GETSIGNATURE = 1;
inline constexpr DWORD OEMGI_GETINTERFACEVERSION = 2;
inline constexpr DWORD OEMGI_GETVERSION = 3;
inline constexpr DWORD OEMGI_GETPUBLISHERINFO = 4;

// The answer to OEMGI_GETPUBLISHERINFO: how the plug-in publishes fonts.
typedef struct _PUBLISHERINFO {
  DWORD dwMode;  // OEM_MODE_* flags
  WORD wMinoutlinePPEM;
  WORD wMaxbitmapPPEM;
} PUBLISHERINFO, *PPUBLISHERINFO;

inline constexpr DWORD OEM_MODE_PUBLISHER = 0x00000001;

// `iDriverVersion` that a rendering plug-in's EnableDriver reports.
inline constexpr ULONG PRINTER_OEMINTF_VERSION = 0x00010000;

// --- Private part of the DEVMODE -----------------------------------------------

// Every plug-in's private DEVMODE part begins with this header.
typedef struct _OEM_DMEXTRAHEADER {
  DWORD dwSize;
  DWORD dwSignature;
  DWORD dwVersion;
} OEM_DMEXTRAHEADER, *POEM_DMEXTRAHEADER;

// `dwMode` of DevMode.
inline constexpr DWORD OEMDM_SIZE = 1;
inline constexpr DWORD OEMDM_DEFAULT = 2;
inline constexpr DWORD OEMDM_CONVERT = 3;
inline constexpr DWORD OEMDM_MERGE = 4;

typedef struct _OEMDMPARAM {
  DWORD cbSize;
  PVOID pdriverobj;
  HANDLE hPrinter;
  HANDLE hModule;
  PDEVMODEW pPublicDMIn;
  PDEVMODEW pPublicDMOut;
  PVOID pOEMDMIn;
  PVOID pOEMDMOut;
  DWORD cbBufSize;  // OEMDM_SIZE: the plug-in's answer
} OEMDMPARAM, *POEMDMPARAM;

// --- User-interface side -------------------------------------------------------

// The host's helper functions reachable from an OEMUIOBJ.
typedef BOOL(APIENTRY* PFN_DrvGetDriverSetting)(PVOID pdriverobj, PCSTR Feature, PVOID pOutput, DWORD cbSize,
                                                PDWORD pcbNeeded, PDWORD pdwOptionsReturned);
typedef BOOL(APIENTRY* PFN_DrvUpdateUISetting)(PVOID pdriverobj, PVOID pOptItem, DWORD dwPreviousSelection,
                                               DWORD dwMode);

typedef struct _OEMUIPROCS {
  PFN_DrvGetDriverSetting DrvGetDriverSetting;
  PFN_DrvUpdateUISetting DrvUpdateUISetting;
} OEMUIPROCS, *POEMUIPROCS;

// The host's handle on one user-interface context, passed to most methods.
typedef struct _OEMUIOBJ {
  DWORD cbSize;
  POEMUIPROCS pOemUIProcs;
} OEMUIOBJ, *POEMUIOBJ;

// `dwMode` of CommonUIProp.
inline constexpr DWORD OEMCUIP_DOCPROP = 1;
inline constexpr DWORD OEMCUIP_PRNPROP = 2;

typedef struct _OEMCUIPPARAM* POEMCUIPPARAM;
typedef LONG(APIENTRY* OEMCUIPCALLBACK)(PCPSUICBPARAM pCallbackParam, POEMCUIPPARAM pOemCUIPParam);

// The host's option items and the plug-in's own, for CommonUIProp.
typedef struct _OEMCUIPPARAM {
  DWORD cbSize;
  POEMUIOBJ poemuiobj;
  HANDLE hPrinter;
  PWSTR pPrinterName;
  HANDLE hModule;
  HANDLE hOEMHeap;
  PDEVMODEW pPublicDM;
  PVOID pOEMDM;
  DWORD dwFlags;
  POPTITEM pDrvOptItems;
  DWORD cDrvOptItems;
  POPTITEM pOEMOptItems;
  DWORD cOEMOptItems;
  PVOID pOEMUserData;
  OEMCUIPCALLBACK OEMCUIPCallback;
} OEMCUIPPARAM;

// What a plug-in's DocumentPropertySheets and DevicePropertySheets find in
// PROPSHEETUI_INFO.lParamInit.
typedef struct _OEMUIPSPARAM {
  DWORD cbSize;
  POEMUIOBJ poemuiobj;
  HANDLE hPrinter;
  PWSTR pPrinterName;
  HANDLE hModule;
  HANDLE hOEMHeap;
  PDEVMODEW pPublicDM;
  PVOID pOEMDM;
  PVOID pOEMUserData;
  DWORD dwFlags;  // DM_NOPERMISSION among others
  PVOID pOemEntry;
} OEMUIPSPARAM, *POEMUIPSPARAM;

// DevQueryPrintEx's question; the printer driver's own record, which MinGW
// lacks.
typedef struct _DEVQUERYPRINT_INFO {
  WORD cbSize;
  WORD Level;
  HANDLE hPrinter;
  DEVMODEW* pDevMode;
  LPWSTR pszErrorStr;
  DWORD cchErrorStr;
  DWORD cchNeeded;
} DEVQUERYPRINT_INFO, *PDEVQUERYPRINT_INFO;

// QueryColorProfile: the profile asked for, and how it is given back.
inline constexpr ULONG QCP_DEVICEPROFILE = 0;
inline constexpr ULONG QCP_SOURCEPROFILE = 1;
inline constexpr FLONG QCP_PROFILEMEMORY = 1;
inline constexpr FLONG QCP_PROFILEDISK = 2;

// What UpgradePrinter receives; the level-2 record begins the same way.
typedef struct _DRIVER_UPGRADE_INFO_1W {
  LPWSTR pPrinterName;
  LPWSTR pOldDriverDirectory;
} DRIVER_UPGRADE_INFO_1W, *PDRIVER_UPGRADE_INFO_1W;

// --- Rendering side ------------------------------------------------------------

// The plug-in's own per-PDEV record, opaque to the host.
typedef PVOID PDEVOEM;

// The host's device object: one per PDEV, passed to every rendering call.
typedef struct _DEVOBJ {
  DWORD dwSize;
  PDEVOEM pdevOEM;  // what the plug-in's EnablePDEV returned
  HANDLE hEngine;
  HANDLE hPrinter;
  HANDLE hOEM;
  PDEVMODEW pPublicDM;
  PVOID pOEMDM;
  PVOID pDrvProcs;
} DEVOBJ, *PDEVOBJ;

// --- Layout checks -------------------------------------------------------------

static_assert(sizeof(PUBLISHERINFO) == 8);
static_assert(sizeof(OEM_DMEXTRAHEADER) == 12);

static_assert(offsetof(OEMDMPARAM, pdriverobj) == 8);
static_assert(offsetof(OEMDMPARAM, pPublicDMIn) == 32);
static_assert(offsetof(OEMDMPARAM, pOEMDMOut) == 56);
static_assert(offsetof(OEMDMPARAM, cbBufSize) == 64);
static_assert(sizeof(OEMDMPARAM) == 72);

static_assert(sizeof(OEMUIPROCS) == 16);
static_assert(offsetof(OEMUIOBJ, pOemUIProcs) == 8);
static_assert(sizeof(OEMUIOBJ) == 16);

static_assert(offsetof(OEMCUIPPARAM, hOEMHeap) == 40);
static_assert(offsetof(OEMCUIPPARAM, dwFlags) == 64);
static_assert(offsetof(OEMCUIPPARAM, pDrvOptItems) == 72);
static_assert(offsetof(OEMCUIPPARAM, cDrvOptItems) == 80);
static_assert(offsetof(OEMCUIPPARAM, cOEMOptItems) == 96);
static_assert(offsetof(OEMCUIPPARAM, OEMCUIPCallback) == 112);
static_assert(sizeof(OEMCUIPPARAM) == 120);

static_assert(offsetof(OEMUIPSPARAM, pOEMDM) == 56);
static_assert(offsetof(OEMUIPSPARAM, pOEMUserData) == 64);
static_assert(offsetof(OEMUIPSPARAM, dwFlags) == 72);
static_assert(offsetof(OEMUIPSPARAM, pOemEntry) == 80);
static_assert(sizeof(OEMUIPSPARAM) == 88);

static_assert(offsetof(DEVQUERYPRINT_INFO, hPrinter) == 8);
static_assert(offsetof(DEVQUERYPRINT_INFO, cchNeeded) == 36);
static_assert(sizeof(DEVQUERYPRINT_INFO) == 40);

static_assert(offsetof(DEVOBJ, pdevOEM) == 8);
static_assert(offsetof(DEVOBJ, pPublicDM) == 40);
static_assert(offsetof(DEVOBJ, pOEMDM) == 48);
static_assert(sizeof(DEVOBJ) == 64);

// The platform records that cross the boundary with them.
static_assert(sizeof(OPTITEM) == 88);
static_assert(sizeof(DRVENABLEDATA) == 16);
static_assert(sizeof(DRVFN) == 16);
