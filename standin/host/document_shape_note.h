// A document whose own pages stand the other way than the job prints them.
#pragma once

#include <windows.h>

#include <string>

#include "dsc_document.h"

// An application lays its pages out for the orientation it prints with; a
// finished PostScript document printed as it stands keeps its own. When the
// document's header says its pages are portrait (or landscape) by its
// %%DocumentMedia or %%BoundingBox and the job prints the other way, the
// note says so: what follows the job's orientation (the watermark, the N-up
// cells, the page placement) then stands turned against the document's
// pages. Empty when the two agree or the document does not say.
std::wstring DocumentShapeNote(const DscDocument& doc, const DEVMODEW& dm);
