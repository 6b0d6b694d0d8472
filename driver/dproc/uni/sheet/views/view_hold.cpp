/*
 * Lets a preview draw held values in place of the record's. ScopedViewHold copies the whole
 * record, ApplyPaperViewHold overwrites the fields whose slots are held, and the destructor copies
 * the saved bytes back, so the paper view's held values stay in the record for the scope only.
 * GetPrinterViewValues instead picks its values out and leaves the record untouched.
 */
#include "dproc/uni/sheet/views/view_hold.h"

#include <cstdlib>
#include <cstring>

namespace {

template <typename T, typename F>
void Take(const HELDVALUE<T>& slot, F& field) {
  // The cast fits the slot's value to the field's own type.
  if (slot.held) field = static_cast<F>(slot.value);
}

template <typename T>
T Held(const HELDVALUE<T>* slot, T value) {
  return slot != nullptr && slot->held ? slot->value : value;
}

}  // namespace

void ApplyPaperViewHold(const VIEWHOLD& hold, OEMDEV& oem) {
  Take(hold.orientation, oem.nOrientation);
  Take(hold.paperSize, oem.nPaperSize);
  Take(hold.outPaperSize, oem.nOutPaperSize);
  Take(hold.nup, oem.bNup);
  Take(hold.nupOp, oem.nNup);
  Take(hold.combination, oem.bLayout);
  Take(hold.combinationOp, oem.nLayoutMode);
  Take(hold.doubleSides, oem.nDuplex);
  Take(hold.binding, oem.nBinding);
  Take(hold.staple, oem.bStaple);
  Take(hold.stapleOp, oem.nStapleMode);
  Take(hold.holePunch, oem.bPunch);
  Take(hold.holePunchOp, oem.nPunchNum);
  if (hold.userPaperMM.held) oem.sizInUserDefPaperMM = hold.userPaperMM.value;
  if (hold.userPaperIN.held) oem.sizInUserDefPaperIN = hold.userPaperIN.value;
  if (hold.outUserPaperMM.held) oem.sizOutUserDefPaperMM = hold.outUserPaperMM.value;
  if (hold.outUserPaperIN.held) oem.sizOutUserDefPaperIN = hold.outUserPaperIN.value;
  Take(hold.nupStyle, oem.nPageLayout);
}

// With a null `hold` the values are the record's.
PRINTERVIEWVALUES GetPrinterViewValues(const VIEWHOLD* hold, const OEMDEV& oem) {
  PRINTERVIEWVALUES v{};
  v.inTray = Held(hold ? &hold->inTray : nullptr, oem.nDefaultSource);
  v.outputTray = Held(hold ? &hold->outputTray : nullptr, oem.nOutBin);
  v.centerStaple = Held(hold ? &hold->centerStaple : nullptr, oem.bCenterStapleFold);
  v.folding = Held(hold ? &hold->folding : nullptr, oem.bFolding);
  v.foldingOp = Held(hold ? &hold->foldingOp : nullptr, oem.nFoldingMode);
  return v;
}

ScopedViewHold::ScopedViewHold(const SESSIONWORK* work, OEMDEV* oem) : oem_(nullptr), saved_(nullptr) {
  if (work == nullptr || oem == nullptr) return;
  saved_ = static_cast<OEMDEV*>(std::malloc(sizeof(OEMDEV)));
  if (saved_ == nullptr) return;  // without a copy the record is left as it is
  std::memcpy(saved_, oem, sizeof(OEMDEV));
  // Set only once the copy is whole: the destructor restores by this pointer, so after an early
  // return it writes nothing.
  oem_ = oem;
  ApplyPaperViewHold(work->viewHold, *oem);
}

ScopedViewHold::~ScopedViewHold() {
  // The whole record goes back, so other changes made to it during the scope are undone too.
  if (oem_ != nullptr) std::memcpy(oem_, saved_, sizeof(OEMDEV));
  std::free(saved_);
}
