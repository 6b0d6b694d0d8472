/*
 * Derives the sheet's orientation, binding edge and print-position rule from the job's settings
 * and the device description. The orientation rule turns for driver booklets and N-up, while the
 * binding rule turns for bLayout and leaves the edge to GetAutoBindingEdge.
 */
#include "cps/umode/queries/sheet_queries.h"

#include "cps/umode/data/render_device.h"
#include "common/settings/paper_geometry.h"
#include "common/settings/sheet_rules.h"

namespace {

int Flip(int orientation) { return orientation == kOrientPortrait ? kOrientLandscape : kOrientPortrait; }

}  // namespace

int render::GetEffectiveOrientation(const DEVDESC& desc, int orientation, const OEMDEV& oem) {
  // Tested before N-up, so a driver booklet turns exactly once whatever the N-up value is.
  if (IsDriverBooklet(desc, oem)) return Flip(orientation);
  switch (NupValue(oem)) {
    case 1:
    case 3:
      return Flip(orientation);
    case 0:
    case 2:
    case 4:
    case 5:
      return orientation == kOrientPortrait ? kOrientPortrait : kOrientLandscape;
    default:
      return orientation;
  }
}

int GetAutoBindingPosition(const DEVDESC& desc, int paperId, int orientation, const OEMDEV& oem) {
  return GetAutoBindingEdge(desc, paperId, oem.bLayout != 0 ? Flip(orientation) : orientation, oem);
}

BOOL IsPrintPositionAllowed(int paperId, int outputId) {
  const DEVDESC& desc = RenderDevDesc();
  const int id = ResolveOutPaperId(desc, paperId, outputId);
  if (id == kPaperUserSize || IsCustomPaperId(id)) return TRUE;
  const PAPERROW* row = FindPaperSizeRow(desc, id);
  // A missing row allows the setting; only a row with extra[1] equal to 0 refuses it.
  return row == nullptr || row->extra[1] != 0 ? TRUE : FALSE;
}
