/*
 * Computes zoom and binding edges from one settings record; the result points at `desc`, which
 * must outlive it.
 */
#include "dproc/uni/sheet/views/view_facts.h"

#include "common/settings/paper_geometry.h"
#include "common/settings/sheet_rules.h"

VIEWFACTS MakeViewFacts(const DEVDESC& desc, const OEMDEV& oem, bool realSession, bool nt4) {
  VIEWFACTS facts{};
  facts.desc = &desc;
  facts.nt4 = nt4;
  facts.realSession = realSession;
  facts.autoZoom = CalcAutoZoom(desc, oem);
  facts.bindingEdge = GetBindingEdge(desc, oem.nOrientation, oem);
  // The automatic edge takes the effective orientation, not the record's own as above.
  int o = GetEffectiveOrientation(desc, oem.nOrientation, oem);
  facts.autoBindingEdge = GetAutoBindingEdge(desc, ResolveOutPaperId(desc, oem.nPaperSize, oem.nOutPaperSize), o, oem);
  return facts;
}
