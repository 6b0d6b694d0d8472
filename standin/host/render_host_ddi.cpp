/*
 * Writes a document's PostScript piece by piece as the driver calls arrive: start of document,
 * then start, drawing and sending of each page, then end of document. The functions find their
 * RenderJob through the surface, add text with Write and call Inject at the DSC positions, so that
 * what the plug-in adds lands between the host's own pieces. HostDriverFunctions hands out the
 * table that leads to them.
 */
#include "render_host_ddi.h"

#include <string>

#include "render_job.h"
#include "render_prolog.h"
#include "common/render_pdev/render_pdev.h"

namespace {

// Null for a null surface or a device without a job, which the callers turn into a refusal. The
// surface's dhpdev must hold the PDEVOBJ address that RenderJob stored there, as From works back
// from it.
RenderJob* JobOf(SURFOBJ* pso) {
  HostDevice* device = pso != nullptr ? HostDevice::From(reinterpret_cast<PDEVOBJ>(pso->dhpdev)) : nullptr;
  return device != nullptr ? device->render : nullptr;
}

BOOL APIENTRY HostStartDoc(SURFOBJ* pso, LPWSTR, DWORD) {
  RenderJob* job = JobOf(pso);
  if (job == nullptr) return FALSE;
  job->Record(INDEX_DrvStartDoc);
  return TRUE;
}

// The document's head goes out with the first page, as the host's renderer
// writes it: by then the job's settings are final.
void WriteHead(RenderJob* job) {
  const DscDocument& doc = job->document();
  // Each Inject has to stay between the same two writes: plug-in text for this first point must
  // come before the version line, and text for the comments point before %%EndComments.
  job->Inject(PSINJECT_BEGINSTREAM);
  job->Inject(PSINJECT_PSADOBE);
  job->Write(doc.version_line + "\n" + doc.comments);
  job->Inject(PSINJECT_COMMENTS);
  job->Write("%%EndComments\n%%BeginProlog\n");
  job->Inject(PSINJECT_BEGINPROLOG);
  job->Write(HostProlog(job->layout()) + HostDocumentPart(doc.prolog, true));
  job->Inject(PSINJECT_ENDPROLOG);
  job->Write("%%EndProlog\n%%BeginSetup\n");
  job->Inject(PSINJECT_BEGINSETUP);
  job->Write(HostDocumentPart(doc.setup, true));
  job->Inject(PSINJECT_ENDSETUP);
  job->Write("%%EndSetup\n");
}

BOOL APIENTRY HostStartPage(SURFOBJ* pso) {
  RenderJob* job = JobOf(pso);
  // The index counts from 0, so index 3 of a three-page document is refused before page() is asked
  // for it.
  if (job == nullptr || job->page_index() >= job->page_count()) return FALSE;
  job->Record(INDEX_DrvStartPage);
  // The head comes with index 0 alone, so a document's pages have to begin there.
  if (job->page_index() == 0) WriteHead(job);
  const DscPage& page = job->page();
  job->Write("%%Page:" + page.label + "\n%%BeginPageSetup\n");
  job->Inject(PSINJECT_BEGINPAGESETUP);
  job->Write(HostPageSetup(job->layout(), job->page_index()));
  job->Inject(PSINJECT_ENDPAGESETUP);
  job->Write("%%EndPageSetup\n");
  return TRUE;
}

// The page's drawing: what the application drew reaches the host as paths.
// The document's own page set-up belongs to its drawing here.
BOOL APIENTRY HostStrokePath(SURFOBJ* pso, PATHOBJ*, CLIPOBJ*, XFORMOBJ*, BRUSHOBJ*, POINTL*, LINEATTRS*, MIX) {
  RenderJob* job = JobOf(pso);
  if (job == nullptr || job->page_index() >= job->page_count()) return FALSE;
  job->Record(INDEX_DrvStrokePath);
  const DscPage& page = job->page();
  // One call writes the whole page and ignores the path arguments; a second call for the same page
  // would write it again.
  job->Write(HostPageBegin() + page.setup + page.body + HostPageEnd());
  return TRUE;
}

BOOL APIENTRY HostTextOut(SURFOBJ* pso, STROBJ*, FONTOBJ*, CLIPOBJ*, RECTL*, RECTL*, BRUSHOBJ*, BRUSHOBJ*, POINTL*,
                          MIX) {
  RenderJob* job = JobOf(pso);
  if (job == nullptr) return FALSE;
  // Nothing is written, as the page's whole body goes out in HostStrokePath.
  job->Record(INDEX_DrvTextOut);
  return TRUE;
}

BOOL APIENTRY HostSendPage(SURFOBJ* pso) {
  RenderJob* job = JobOf(pso);
  if (job == nullptr) return FALSE;
  job->Record(INDEX_DrvSendPage);
  job->Write(HostPageClose(job->layout()));
  // Placed before the host's show-page text, so the plug-in can still add to the page.
  job->Inject(PSINJECT_SHOWPAGE);
  job->Write(HostShowPage() + "%%PageTrailer\n");
  job->Inject(PSINJECT_PAGETRAILER);
  job->Flush();  // a refused write fails the job when it ends
  return TRUE;
}

BOOL APIENTRY HostEndDoc(SURFOBJ* pso, FLONG) {
  RenderJob* job = JobOf(pso);
  if (job == nullptr) return FALSE;
  job->Record(INDEX_DrvEndDoc);
  job->Write(HostTrailer(job->layout()));
  job->Inject(PSINJECT_TRAILER);
  job->Write("%%Trailer\n" + HostDocumentPart(job->document().trailer, false));
  job->Inject(PSINJECT_EOF);
  job->Write("%%EOF\n");
  job->Inject(PSINJECT_ENDSTREAM);
  job->Flush();  // a refused write fails the job when it ends
  return TRUE;
}

ULONG APIENTRY HostEscape(SURFOBJ* pso, ULONG iEsc, ULONG, PVOID, ULONG, PVOID) {
  RenderJob* job = JobOf(pso);
  if (job == nullptr) return 0;
  // A support query gets 1 whichever escape it asks about; an escape itself gets 0.
  job->Record(INDEX_DrvEscape);
  // The host answers queries for its own escapes (pass-through among them).
  return iEsc == QUERYESCSUPPORT ? 1 : 0;
}

// PFN carries no signature, so each function's parameters must match the DDI type for its index.
DRVFN kHostFunctions[] = {
    {INDEX_DrvStartDoc, AsPfn(&HostStartDoc)},     {INDEX_DrvStartPage, AsPfn(&HostStartPage)},
    {INDEX_DrvStrokePath, AsPfn(&HostStrokePath)}, {INDEX_DrvTextOut, AsPfn(&HostTextOut)},
    {INDEX_DrvSendPage, AsPfn(&HostSendPage)},     {INDEX_DrvEndDoc, AsPfn(&HostEndDoc)},
    {INDEX_DrvEscape, AsPfn(&HostEscape)},
};

const DRVENABLEDATA kHostTable{PRINTER_OEMINTF_VERSION, sizeof(kHostFunctions) / sizeof(kHostFunctions[0]),
                               kHostFunctions};

}  // namespace

const DRVENABLEDATA& HostDriverFunctions() { return kHostTable; }
