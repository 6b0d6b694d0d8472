// The paper sizes the host knows by their Windows paper ids (its forms), as
// it lays out the page of a job: the page's device units, its own matrix and
// the cells of an N-up sheet follow the job's paper.
#pragma once

#include <windows.h>

#include "render_prolog.h"

// The job's paper upright in 0.1 mm: the DEVMODE's own width and length when
// it gives them, else the size of its paper id; A4 for an id the host does
// not know.
void DevModePaperSize(const DEVMODEW* dm, int* width, int* length);

// The host's layout of a job on that paper, one page a sheet.
HostLayout LayoutForPaper(const DEVMODEW* dm);
