/*
 * Gathers what the printer picture needs from a page's session into one record. The session
 * overload looks up the model, option list, device options, settings and held values, and passes
 * them to the other overload, which writes the fields. The record keeps the option pointers, so
 * their targets must outlive its use. Without documentPage or settings the work ends after those.
 */
#include "dproc/uni/sheet/views/prn_view_info.h"

#include <cstring>

#include "common/session/session_accessors.h"
#include "dproc/uni/sheet/views/view_hold.h"
#include "dproc/uni/sheet/views/view_services.h"

void FillPrnViewInfo(bool documentPage, const DEVDESC& desc, const DEVOPTITEM* devOptionList,
                     const DEVOPTION* devOption, const OEMDEV* oem, const VIEWHOLD* hold, PRNVIEWINFO* record) {
  if (record == nullptr || devOption == nullptr) return;
  record->documentPage = documentPage ? 1 : 0;
  record->optionList = devOptionList;
  record->devOption = devOption;
  if (!documentPage || oem == nullptr) return;
  PRINTERVIEWVALUES v = GetPrinterViewValues(hold, *oem);
  if (desc.InTrayRows != nullptr) {
    // An empty keyword ends the table. The first row with the tray's value wins, and its keyword
    // is cut to leave room for the terminator.
    for (const INTRAYROW* row = desc.InTrayRows; row->head.keyword[0] != '\0'; ++row) {
      if (row->head.value != v.inTray) continue;
      size_t n = strnlen(row->head.keyword, sizeof(row->head.keyword));
      if (n >= sizeof(record->inTray)) n = sizeof(record->inTray) - 1;
      std::memcpy(record->inTray, row->head.keyword, n);
      record->inTray[n] = '\0';
      break;
    }
  }
  for (int i = 0; i < kPrnViewOutputSlots; ++i)
    if (kPrnViewOutputBins[i] == v.outputTray) record->outTrayFlags[i] = 1;
  record->centreStaple = v.centerStaple ? 1 : 0;
  // fold3 and fold5 stay 0 for other fold operations.
  if (v.folding) {
    record->fold3 = v.foldingOp == 3 ? 1 : 0;
    record->fold5 = v.foldingOp == 5 ? 1 : 0;
  }
}

void FillPrnViewInfo(BOOL documentPage, PAGECONTEXT* context, PRNVIEWINFO* record) {
  const VIEWSERVICES& services = ViewServices();
  const SESSIONWORK* work = GetSessionWork(context);
  FillPrnViewInfo(documentPage != FALSE, services.Desc(), services.devOptionList, GetCurDevOption(context),
                  GetCurOEMDev(context), work != nullptr ? &work->viewHold : nullptr, record);
}
