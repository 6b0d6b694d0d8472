#include "caller_session.h"

#include "common/plugin_devmode/printer_values.h"

// The session kinds a caller may hand its pages: what the page record's
// lParam points at.
void* BuildSession(const std::wstring& kind, HANDLE printer, CallerSession* s) {
  s->sheet.cbSize = sizeof s->sheet;
  s->sheet.hPrinter = printer;
  s->sheet.pPrinterName = s->printerName.data();
  s->sheet.pPublicDM = &s->publicDm;
  s->sheet.pOEMDM = &s->oem;
  s->commonUi.cbSize = sizeof s->commonUi;
  s->commonUi.hPrinter = printer;
  s->commonUi.pPrinterName = s->printerName.data();
  s->commonUi.pPublicDM = &s->publicDm;
  s->commonUi.pOEMDM = &s->oem;
  s->doc.head = {1, kSessionKindDocument};
  s->doc.uipsParam = &s->sheet;
  s->doc.cuipParam = &s->commonUi;
  s->doc.sheet = nullptr;
  s->doc.page = INVALID_HANDLE_VALUE;
  if (!GetDevOptionPrinterData(&s->doc.devOption, printer)) s->doc.devOption = DEVOPTION{};
  if (kind == L"document") return &s->doc;
  if (kind == L"empty") {
    // No property sheet behind the pages (valid byte 0), only the caller's
    // own settings record, which they edit.
    s->doc = DOCSESSION{};
    s->doc.uipsParam = &s->sheet;
    return &s->doc;
  }
  s->prn.head = {1, kSessionKindPrinter};
  s->prn.printer = printer;
  s->prn.devOption = s->doc.devOption;
  s->prn.devOptionAtOpen = s->doc.devOption;
  s->prn.parent = &s->doc;
  s->prn.currentOEMDev = s->oem;
  if (kind == L"printer") return &s->prn;
  if (kind == L"outside") {
    // An outside caller's own printer sheet: the printer session's layout
    // with the kind byte 0, and no sheet of the plug-in behind it.
    s->prn.head.kind = 0;
    s->prn.parent = nullptr;
    return &s->prn;
  }
  return nullptr;
}

const DEVOPTION* SessionDevOption(const std::wstring& kind, const CallerSession& s) {
  return kind == L"document" ? &s.doc.devOption : kind == L"empty" ? nullptr : &s.prn.devOption;
}

OEMDEV* SessionOEMDev(const std::wstring& kind, CallerSession& s) {
  return kind == L"document" || kind == L"empty" ? &s.oem : &s.prn.currentOEMDev;
}

