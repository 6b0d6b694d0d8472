// The N-up lines the dispatcher writes around every page: the procedure set
// at the end of the prolog, and the lines that enter and leave the N-up
// dictionary, end a filled sheet and start the next with the plug-in's
// placement values.
#pragma once

#include <windows.h>

#include "common/host/oem_interfaces.h"
#include "common/host/oem_records.h"
#include "common/render_pdev/render_pdev.h"
#include "cps/umode/nup/nup_procsets.h"
#include "cps/umode/job/render_job.h"

// The set for a page layout ("NupStyle" value) and orientation.
NupProcSet ChooseNupProcSet(int page_layout, int orientation);
// The cell a sheet starts in, by page layout, N-up kind and orientation.
void NupStartCell(int page_layout, int nup_kind, int orientation, int* column, int* row);

// End of prolog: the job's procedure set.
void WriteNupProcSet(const render::RenderJob& job, IPrintOemDriverPS* driver);
// End of the document set-up of a job that records no form: the page texts
// below defined once as procedures, which this document's pages then call
// (noted in the PDEV; a PDEV made by a reset writes the texts whole).
void WriteNupProcedures(const render::RenderJob& job, IPrintOemDriverPS* driver);
// A new document's stream has defined none yet.
void ForgetNupProcedures(RENDER_PDEV* pdev);
// Leaves the two dictionaries entered at the last page end.
void WriteNupLeaveDicts(const render::RenderJob& job, IPrintOemDriverPS* driver);
// Enters them (at the page end, before the host's show-page).
void WriteNupEnterDicts(const render::RenderJob& job, IPrintOemDriverPS* driver);
// The first page of a new sheet: prints the finished sheet, then leaves.
void WriteNupSheetEnd(const render::RenderJob& job, IPrintOemDriverPS* driver);
// The first page of a sheet: enters the dictionaries and leaves the start
// values for the procedure set's startnup.
void WriteNupSheetStart(const render::RenderJob& job, IPrintOemDriverPS* driver);
// End of the page set-up: the image shift, and on a sheet's first page the
// dictionaries left.
void WriteNupEndPageSetup(const render::RenderJob& job, IPrintOemDriverPS* driver);
