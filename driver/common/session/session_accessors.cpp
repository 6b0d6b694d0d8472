// Session accessors: which record answers for which kind of session.
#include "common/session/session_accessors.h"
#include "common/session/session_default_devoption.h"

#include <cstring>

#include "common/host/oem_records.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/oemdev/oemdev_validate.h"

namespace {

OEMCUIPPARAM* CommonUi(const DOCSESSION* doc) { return doc->cuipParam; }
OEMUIPSPARAM* Sheet(const DOCSESSION* doc) { return doc->uipsParam; }

enum class Kind { kNone, kDocument, kPrinter, kEmpty };

struct Session {
  Kind kind = Kind::kNone;
  DOCSESSION* doc = nullptr;  // the document or the empty session
  PRNSESSION* prn = nullptr;
};

// The kind byte of an outside caller's sheet (valid byte 1).
constexpr uint8_t kSessionKindOutside = 0;

DOCSESSION g_emptySession;  // all zero; valid byte 0
PAGECONTEXT g_emptyContext;
SESSIONDEFAULTS g_defaults;

Session Resolve(PAGECONTEXT* context) {
  Session s;
  if (context == nullptr || context->lParam == 0) {
    return s;
  }
  auto* head = reinterpret_cast<SESSIONHEAD*>(context->lParam);
  if (head->valid == 0) {
    // Only the empty session and a not yet opened document session carry
    // valid byte 0; both have the document layout.
    if (head->kind == 0 || head->kind == kSessionKindDocument) {
      s.kind = Kind::kEmpty;
      s.doc = reinterpret_cast<DOCSESSION*>(head);
    }
  } else if (head->kind == kSessionKindDocument) {
    s.kind = Kind::kDocument;
    s.doc = reinterpret_cast<DOCSESSION*>(head);
  } else if (head->kind == kSessionKindPrinter || head->kind == kSessionKindOutside) {
    // A sheet an application outside the driver builds with our page
    // procedures (kind byte 0) has the printer session's layout and answers
    // as a printer session does, with or without a parent document session.
    s.kind = Kind::kPrinter;
    s.prn = reinterpret_cast<PRNSESSION*>(head);
  }
  return s;
}

// The document session that answers for the sheet: the session itself, or
// the printer session's parent (null when it has none).
DOCSESSION* SheetDocument(const Session& s) {
  if (s.kind == Kind::kDocument) {
    return s.doc;
  }
  if (s.kind == Kind::kPrinter && s.prn->parent != nullptr && s.prn->parent->head.valid != 0 &&
      s.prn->parent->head.kind == kSessionKindDocument) {
    return s.prn->parent;
  }
  return nullptr;
}

// Document session or empty session: the record whose own slots answer.
DOCSESSION* DocumentSlots(const Session& s) {
  return s.kind == Kind::kDocument || s.kind == Kind::kEmpty ? s.doc : nullptr;
}

// Owner of the slots a printer session shares with its parent (scratch,
// per-page and default settings): the parent, or the record itself.
DOCSESSION* SharedSlots(const Session& s) { return s.kind == Kind::kPrinter ? SheetDocument(s) : DocumentSlots(s); }

HANDLE SessionPrinter(const Session& s) {
  switch (s.kind) {
    case Kind::kDocument:
      return Sheet(s.doc) != nullptr ? Sheet(s.doc)->hPrinter : nullptr;
    case Kind::kPrinter:
      return s.prn->printer;
    case Kind::kEmpty:
      return nullptr;
    case Kind::kNone:
      break;
  }
  return INVALID_HANDLE_VALUE;
}

}  // namespace

OEMDEV* GetCurOEMDev(PAGECONTEXT* context) {
  const Session s = Resolve(context);
  // An application that shows a page or dialog with no property sheet
  // behind it (the empty session) may hand its own settings record with the
  // session; the session of the driver's own windows without a context
  // carries none.
  if (s.kind == Kind::kDocument || s.kind == Kind::kEmpty) {
    return Sheet(s.doc) != nullptr ? static_cast<OEMDEV*>(Sheet(s.doc)->pOEMDM) : nullptr;
  }
  return s.kind == Kind::kPrinter ? &s.prn->currentOEMDev : nullptr;
}

BOOL IsEmptySession(PAGECONTEXT* context) { return Resolve(context).kind == Kind::kEmpty; }

DOCSESSION* GetSheetDocSession(PAGECONTEXT* context) { return SheetDocument(Resolve(context)); }

HANDLE GetCurPrinter(PAGECONTEXT* context) { return SessionPrinter(Resolve(context)); }

const WCHAR* GetEmptySessionPrinterName(PAGECONTEXT* context) {
  const Session s = Resolve(context);
  if (s.kind != Kind::kEmpty || Sheet(s.doc) == nullptr) return nullptr;
  return Sheet(s.doc)->pPrinterName;
}

DWORD GetSheetFlags(PAGECONTEXT* context) {
  const DOCSESSION* doc = SheetDocument(Resolve(context));
  return doc != nullptr && Sheet(doc) != nullptr ? Sheet(doc)->dwFlags : 0;
}

BOOL IsDocPermitted(PAGECONTEXT* context) {
  const Session s = Resolve(context);
  if (s.kind == Kind::kNone || s.kind == Kind::kEmpty) {
    return s.kind == Kind::kNone;
  }
  return (GetSheetFlags(context) & kSheetNoPermission) == 0;
}

BOOL IsPrnPermitted(PAGECONTEXT* context) {
  const Session s = Resolve(context);
  if (s.kind == Kind::kNone || s.kind == Kind::kEmpty) {
    return s.kind == Kind::kNone;
  }
  return (GetSheetFlags(context) & kSheetPrinterNoPermission) == 0;
}

BOOL IsJobSettingsMode(PAGECONTEXT* context) {
  const Session s = Resolve(context);
  if (s.kind == Kind::kNone || s.kind == Kind::kEmpty) {
    return TRUE;
  }
  const DWORD flags = GetSheetFlags(context);
  return (flags & kSheetAdvanced) != 0 || (flags & kSheetUserDefault) == 0;
}

DEVMODEW* GetCurPublicDM(PAGECONTEXT* context) {
  const DOCSESSION* doc = SheetDocument(Resolve(context));
  return doc != nullptr && CommonUi(doc) != nullptr ? CommonUi(doc)->pPublicDM : nullptr;
}

BOOL IsSessionChanged(PAGECONTEXT* context) {
  const Session s = Resolve(context);
  if (s.kind == Kind::kDocument) {
    return s.doc->changed;
  }
  return s.kind == Kind::kPrinter ? s.prn->changed : 0;
}

SESSIONWORK* GetSessionWork(PAGECONTEXT* context) {
  const Session s = Resolve(context);
  if (s.kind == Kind::kPrinter) {
    return &s.prn->work;
  }
  DOCSESSION* doc = DocumentSlots(s);
  return doc != nullptr ? &doc->work : nullptr;
}

OEMDEV* GetScratchOEMDev(PAGECONTEXT* context) {
  DOCSESSION* doc = SharedSlots(Resolve(context));
  return doc != nullptr ? &doc->scratchOEMDev : nullptr;
}

DEVOPTION* GetCurDevOption(PAGECONTEXT* context) {
  const Session s = Resolve(context);
  if (s.kind == Kind::kDocument) {
    return &s.doc->devOption;
  }
  return s.kind == Kind::kPrinter ? &s.prn->devOption : nullptr;
}

DEVOPTION* GetSessionDefaultDevOption(PAGECONTEXT* context) {
  const Session s = Resolve(context);
  return s.kind == Kind::kPrinter ? &s.prn->devOptionAtOpen : nullptr;
}

PERPAGEWORK* GetPerPageWork(PAGECONTEXT* context) {
  DOCSESSION* doc = SharedSlots(Resolve(context));
  return doc != nullptr ? &doc->perPage : nullptr;
}

OEMDEV* GetSavedOEMDev(PAGECONTEXT* context) {
  const Session s = Resolve(context);
  if (s.kind == Kind::kPrinter) {
    return &s.prn->savedOEMDev;
  }
  DOCSESSION* doc = DocumentSlots(s);
  return doc != nullptr ? &doc->savedOEMDev : nullptr;
}

int32_t GetApplyFlag(PAGECONTEXT* context) {
  const Session s = Resolve(context);
  if (s.kind == Kind::kPrinter) {
    return s.prn->applyFlag;
  }
  const DOCSESSION* doc = DocumentSlots(s);
  return doc != nullptr ? doc->applyFlag : 0;
}

void SetApplyFlag(PAGECONTEXT* context, int32_t value) {
  const Session s = Resolve(context);
  if (s.kind == Kind::kPrinter) {
    s.prn->applyFlag = value;
  } else if (DOCSESSION* doc = DocumentSlots(s)) {
    doc->applyFlag = value;
  } else {
    return;
  }
  OEMDEV* saved = GetSavedOEMDev(context);
  const OEMDEV* current = GetCurOEMDev(context);
  if (value != 0 && saved != nullptr && current != nullptr && saved != current) {
    std::memcpy(saved, current, sizeof *saved);
  }
}

BOOL ReadDefaultOEMDev(HANDLE printer, OEMDEV* out) {
  if (printer == nullptr || printer == INVALID_HANDLE_VALUE) {
    return FALSE;
  }
  OEMDEV record;
  DWORD type = 0;
  DWORD size = 0;
  if (GetPrinterDataW(printer, const_cast<LPWSTR>(L"DefaultOEMDEV"), &type, reinterpret_cast<BYTE*>(&record),
                      sizeof record, &size) != ERROR_SUCCESS ||
      size != sizeof record) {
    return FALSE;
  }
  if (out != nullptr) {
    std::memcpy(out, &record, sizeof record);
    SanitizeOEMDev(out);  // stored data is outside input: no handle value, bounded texts
  }
  return TRUE;
}

OEMDEV* GetDefaultOEMDev(PAGECONTEXT* context) {
  const Session s = Resolve(context);
  DOCSESSION* doc = SharedSlots(s);
  if (doc == nullptr) {
    return nullptr;
  }
  OEMDEV* slot = &doc->defaultOEMDev;
  const HANDLE printer = SessionPrinter(s);
  if (ReadDefaultOEMDev(printer, slot)) {
    return slot;
  }
  if (g_defaults.refreshDefaultPaper != nullptr) {
    g_defaults.refreshDefaultPaper();
  }
  if (g_defaults.builtinDefault != nullptr) {
    std::memcpy(slot, g_defaults.builtinDefault, sizeof *slot);
  } else {
    InitBuiltinOEMDev(slot);
  }
  if (g_defaults.isMonoDriverPrinter != nullptr && printer != nullptr && g_defaults.isMonoDriverPrinter(printer)) {
    slot->nColorMode = 1;
  }
  return slot;
}

void SendApplyNow(PAGECONTEXT* context) {
  const Session s = Resolve(context);
  DOCSESSION* doc = SheetDocument(s);
  if (doc == nullptr) {
    return;
  }
  APPLYRECORD apply{};
  apply.sheet = doc->sheet;
  apply.uipsParam = doc->uipsParam;
  apply.sheetFunction = doc->sheetFunction;
  if (s.kind == Kind::kPrinter) {
    apply.devOption = &s.prn->devOption;
    apply.account = &s.prn->account;
  }
  OEMCUIPPARAM* commonUi = CommonUi(doc);
  if (commonUi != nullptr && commonUi->OEMCUIPCallback != nullptr) {
    CPSUICBPARAM param{};
    param.cbSize = sizeof param;
    param.Reason = CPSUICB_REASON_APPLYNOW;
    param.UserData = reinterpret_cast<ULONG_PTR>(&apply);
    commonUi->OEMCUIPCallback(&param, commonUi);
  }
  int32_t* changed = s.kind == Kind::kPrinter ? &s.prn->changed : &doc->changed;
  int32_t* applied = s.kind == Kind::kPrinter ? &s.prn->applied : &doc->applied;
  if (*changed != 0) {
    *applied = 1;
  }
}

void SetSessionDefaults(const SESSIONDEFAULTS* defaults) {
  g_defaults = defaults != nullptr ? *defaults : SESSIONDEFAULTS{};
}

PAGECONTEXT* GetEmptyPageContext() {
  std::memset(&g_emptyContext, 0, sizeof g_emptyContext);
  g_emptyContext.lParam = reinterpret_cast<LPARAM>(&g_emptySession);
  return &g_emptyContext;
}
