// The session behind the pages of one open property sheet, shared by the
// library that builds it (the user-interface plug-in) and the libraries that
// read it through the accessors (the user-interface library, the device
// library). One declaration, so every library agrees on every offset.
//
// Every session record begins with SESSIONHEAD. The document session lives
// inside the plug-in object, the printer session in the host's heap; an empty
// session (valid byte 0, laid out as a document session) stands in for a
// window without one.
#pragma once

#include <windows.h>
#include <prsht.h>
#include <compstui.h>

#include <cstddef>
#include <cstdint>

#include "common/devoption/devoption.h"
#include "common/oemdev/oemdev.h"

// Host records (declared with the plug-in boundary); only pointers here.
typedef struct _OEMCUIPPARAM OEMCUIPPARAM;
typedef struct _OEMUIPSPARAM OEMUIPSPARAM;
struct IPrintOemDriverUI;
// Records of the pages.
struct WMKINFO;
struct WMORDER;
struct PAPERENTRY;

// A page keeps its context in DWLP_USER: for a property page the page record
// the plug-in handed to the host, whose lParam is the session record.
using PAGECONTEXT = PROPSHEETPAGEW;

inline constexpr uint8_t kSessionKindDocument = 1;
inline constexpr uint8_t kSessionKindPrinter = 2;
inline constexpr size_t kCustomPaperDataBytes = 682;
inline constexpr size_t kDeviceHostChars = 64;

// Bits of SESSIONWORK::flags that pages use to tell each other what is open,
// being written or already read for the session.
inline constexpr uint32_t kWorkUserSettingOpen = 0x08;      // Basic page: User Setting dialog open for a secured job
inline constexpr uint32_t kWorkWatermarkSharingOn = 0x20;   // Watermark Setting dialog: "Sharing" ticked
inline constexpr uint32_t kWorkWatermarkSharingOff = 0x40;  // Watermark Setting dialog: "Sharing" cleared
inline constexpr uint32_t kWorkConstraintEditWrite = 0x80;  // a constraint pass wrote a numeric edit
inline constexpr uint32_t kWorkUserPaperOutput = 0x100;     // User Defined Paper dialog: the output size is edited
inline constexpr uint32_t kWorkDeviceReadNotStored = 0x400;  // the document sheet's read of the device differs from the printer's stored options in a tray or unit jobs depend on
inline constexpr uint32_t kWorkTraysGivenUpNoted = 0x800;  // the document sheet's apply told of the kept trays it gave up (once a sheet: every page's apply calls it)
inline constexpr uint32_t kWorkAuthenticationRead = 0x10000;  // the user's stored authentication values read into the settings (cleared when an apply hands the record out without them)

// Held values of the paper view: one (flag byte, value) slot per setting that
// a page keeps while a change is being confirmed; the paper view's pages add
// their slots here.
template <typename T>
struct HELDVALUE {
  uint8_t held;  // 1 while a value is held
  T value;
};
// The first five slots are read by the printer view, the others by the paper
// view; the paper-size handlers hold the user sizes with PaperSize or
// OutPaperSize, the N-up handlers NupStyle with Nup_op.
struct VIEWHOLD {
  HELDVALUE<int16_t> inTray;         // nDefaultSource
  HELDVALUE<int16_t> outputTray;     // nOutBin
  HELDVALUE<uint8_t> centerStaple;   // bCenterStapleFold
  HELDVALUE<uint8_t> folding;        // bFolding
  HELDVALUE<uint8_t> foldingOp;      // nFoldingMode
  HELDVALUE<uint8_t> orientation;    // nOrientation
  HELDVALUE<int16_t> paperSize;      // nPaperSize
  HELDVALUE<int16_t> outPaperSize;   // nOutPaperSize
  HELDVALUE<uint8_t> nup;            // bNup
  HELDVALUE<uint8_t> nupOp;          // nNup
  HELDVALUE<uint8_t> combination;    // bLayout
  HELDVALUE<uint8_t> combinationOp;  // nLayoutMode
  HELDVALUE<uint8_t> doubleSides;    // nDuplex
  HELDVALUE<uint8_t> binding;        // nBinding
  HELDVALUE<uint8_t> staple;         // bStaple
  HELDVALUE<uint8_t> stapleOp;       // nStapleMode
  HELDVALUE<uint8_t> holePunch;      // bPunch
  HELDVALUE<uint8_t> holePunchOp;    // nPunchNum
  HELDVALUE<OEMSIZE16> userPaperMM;     // sizInUserDefPaperMM
  HELDVALUE<OEMSIZE32> userPaperIN;     // sizInUserDefPaperIN
  HELDVALUE<OEMSIZE16> outUserPaperMM;  // sizOutUserDefPaperMM
  HELDVALUE<OEMSIZE32> outUserPaperIN;  // sizOutUserDefPaperIN
  HELDVALUE<uint8_t> nupStyle;          // nPageLayout
};

// The per-page list editing state: its first word tells whether it is filled,
// then ten 48-byte tray rows in DEVOPTION's tray-row form.
struct PERPAGEWORK {
  int32_t filled;
  DEVOPTTRAY trayRows[kDevOptionTrays];
};

// Colour profiles the printer holds: consecutive entries, owned by whoever
// fills the list (the quality settings), empty until then.
struct PROFILEENTRYLIST {
  PROFILEENTRY* rows;
  int32_t count;
};

// Resolution rows the watermark fit measures (the first ones of the model's list).
inline constexpr size_t kResolutionFitRows = 32;

// The colour-adjust view while a host shows it: the host's window, its
// current tab (0 based) and the window of each of its pages, in the order
// 147, 148, 149, 162, 189 (null until the page records it). The host records
// itself; each page records its own window when it opens.
inline constexpr size_t kColAdjViewPages = 5;
struct COLADJVIEWSTATE {
  HWND host;
  int32_t tab;
  HWND pages[kColAdjViewPages];
};

// Work area of one session, zeroed when the session is created. Pages add the
// fields they own at the end.
struct SESSIONWORK {
  void* overlayRecord;  // the session's overlay record, null when none
  int32_t overlayChosen;
  WMKINFO* sharedWatermarks;
  int32_t sharedWatermarkCount;
  WMKINFO* personalWatermarks;
  int32_t personalWatermarkCount;
  WMORDER* watermarkOrder;
  int32_t watermarkOrderCount;
  char deviceHost[kDeviceHostChars];
  int32_t hostResolved;
  int32_t deviceRead;  // kDeviceRead* (common/session/device_read.h): what the last read of the device found
  uint8_t customPaperData[kCustomPaperDataBytes];
  void* presetList;
  void* perPageLists;  // the session's copies of the per-page lists (ZEPLOR_U's), null until first used
  int32_t printerView;  // preview pane shows the printer
  int32_t paperListsBuilt;
  PAPERENTRY* inPapers;
  int32_t inPaperCount;
  PAPERENTRY* outPapers;
  int32_t outPaperCount;
  int32_t excelJobCtrl;
  VIEWHOLD viewHold;
  uint32_t flags;  // kWork* bits
  int32_t authWarningShown;
  void* constraintMarks;  // the sheet's constraint marks of option rows (ZEPLOR_U's, null until a pass)
  char logonName[81];     // the logon user's name, ANSI, as the User Setting dialog shows it
  PROFILEENTRYLIST rgbProfiles;         // the printer's RGB source profiles (read by the Color Setting dialog)
  PROFILEENTRYLIST simulationProfiles;  // its simulation profiles
  PROFILEENTRYLIST destinationProfiles; // its destination profiles
  uint32_t watermarkListsUnread;  // kWatermarkList* bits: that stored list could not be read, so is not written back
  void* watermarkPreview;         // the Watermarks/Forms page's preview record, null while the page is not open
  void* fontNames;                // the session's font name list, null until the Watermarks/Forms page fills it
  // The Quality pages' watermark fit, in the order of the model's resolution
  // rows: the largest size of the watermark each one prints, and the rows
  // that cannot print it at its own size (bit i: row i).
  uint16_t resolutionFitSizes[kResolutionFitRows];
  uint32_t resolutionFitMarks;
  // Which stamp opened the date and time format dialog (1 copy protection,
  // 2 the date/time/page stamp) and the distribution number dialog (1 copy
  // protection, 2 header and footer); set by the opener just before.
  int32_t dateTimeCaller;
  int32_t distributionCaller;
  uint32_t stampDeviceRead;  // kStampRead* bits: what this session asked the device about its stamps, and its answer
  // Bit i: the stored colour profile list i (RGB source, simulation,
  // destination) could not be read, so the session's copy is not written back.
  uint32_t profileListsUnread;
  COLADJVIEWSTATE colAdjView;  // the colour-adjust view's host and pages
  // The trays the kept settings named when the document sheet opened that
  // the printer does not have, by use (the tray rule's DROPPEDTRAYS order:
  // the job's, front cover, back cover, separator, interleaf); 0 where none
  // was dropped. The pages' stop icons say why they show another tray.
  int16_t droppedTrays[5];
};

// The device's own stamp settings as this session read them: an answer is
// kept for the session; a read that failed (no address, no connection, a
// refused log-in or question) is asked again at the page's next activation
// (not at the activation that follows the page's opening at once: a silent
// device does not hold the opening up twice). The four facts of the answer.
inline constexpr uint32_t kStampReadFactsAsked = 1;         // the facts (and presets) were asked for
inline constexpr uint32_t kStampReadPresetsAsked = 2;       // the header and footer presets were asked for
inline constexpr uint32_t kStampReadNoAnswer = 4;           // no session with the device could be opened
inline constexpr uint32_t kStampReadRefused = 8;            // the device refused or gave an unusable answer
inline constexpr uint32_t kStampFactCopyProtect = 0x10;     // the device adds copy protection to every job
inline constexpr uint32_t kStampFactHeaderFooter = 0x20;    // ... its header and footer
inline constexpr uint32_t kStampFactDateTime = 0x40;        // ... its date stamp
inline constexpr uint32_t kStampFactPageNumber = 0x80;      // ... its page numbers
inline constexpr uint32_t kStampReadNoHost = 0x100;         // the printer has no device address: nothing to ask
inline constexpr uint32_t kStampReadOpeningFailed = 0x200;  // the page's opening asked and failed: its first activation does not ask again
inline constexpr uint32_t kStampReadFailed = kStampReadNoAnswer | kStampReadRefused | kStampReadNoHost;

inline constexpr uint32_t kWatermarkListShared = 1;
inline constexpr uint32_t kWatermarkListPersonal = 2;

struct SESSIONHEAD {
  uint8_t valid;  // 1; 0 only in the empty session
  uint8_t kind;   // kSessionKind*
};

// Printing preferences of a document or of the printer's defaults.
struct DOCSESSION {
  SESSIONHEAD head;
  HWND sheet;  // property-sheet handle
  HANDLE page;
  PFNCOMPROPSHEET sheetFunction;
  OEMCUIPPARAM* cuipParam;
  IPrintOemDriverUI* driverUI;
  OEMUIPSPARAM* uipsParam;
  OEMDEV defaultOEMDev;
  OEMDEV scratchOEMDev;  // what a sub-dialog puts back on Cancel
  HMODULE dialogModule;  // ZEPLOR_S, held while the sheet lives
  HMODULE uiModule;      // ZEPLOR_U, likewise
  int32_t hfPsCompatible;
  int32_t hfImageMode;
  int32_t changed;
  int32_t applied;
  DEVOPTION devOption;
  SESSIONWORK work;
  PERPAGEWORK perPage;
  OEMDEV savedOEMDev;  // snapshot taken when the apply flag is set
  int32_t applyFlag;
};

// What the Settings page edits for the account: user, host text, account
// number, back to back.
#pragma pack(push, 1)
struct ACCOUNTRECORD {
  char userName[81];
  WCHAR host[17];
  char accountNumber[5];
};
#pragma pack(pop)

// Printer properties.
struct PRNSESSION {
  SESSIONHEAD head;
  HANDLE printer;
  DEVOPTION devOption;
  DEVOPTION devOptionAtOpen;  // taken when the sheet opens
  int32_t changed;
  int32_t applied;
  ACCOUNTRECORD account;
  SESSIONWORK work;
  DOCSESSION* parent;  // the document session of the same plug-in object
  OEMDEV currentOEMDev;
  OEMDEV savedOEMDev;
  int32_t applyFlag;
  // "DevOption" as the sheet read it at opening and as it last stored it:
  // an apply writes only what the sheet changed since.
  DEVOPTION devOptionAsRead;
};

// What SendApplyNow hands to the option callbacks as the callback's user data.
struct APPLYRECORD {
  HWND sheet;
  ULONG_PTR zero;
  OEMUIPSPARAM* uipsParam;
  PFNCOMPROPSHEET sheetFunction;
  DEVOPTION* devOption;    // printer sheets only
  ACCOUNTRECORD* account;  // printer sheets only
};

static_assert(offsetof(SESSIONHEAD, kind) == 1);
static_assert(offsetof(DOCSESSION, head) == 0 && offsetof(PRNSESSION, head) == 0);
static_assert(sizeof(ACCOUNTRECORD) == 81 + 34 + 5);
static_assert(offsetof(PRNSESSION, devOptionAtOpen) == offsetof(PRNSESSION, devOption) + kDevOptionSize,
              "the second DEVOPTION copy sits directly behind the first");
static_assert(offsetof(APPLYRECORD, zero) == 8 && offsetof(APPLYRECORD, uipsParam) == 16);

// Sheet flags of the host (OEMUIPSPARAM::dwFlags) that the accessors read.
inline constexpr DWORD kSheetPrinterNoPermission = 0x01;  // printer properties are read-only
inline constexpr DWORD kSheetAdvanced = 0x10;             // the advanced (job) settings are shown
inline constexpr DWORD kSheetNoPermission = 0x20;         // document settings are read-only
inline constexpr DWORD kSheetUserDefault = 0x40;          // the printer's defaults are being edited
