// A document whose own pages stand the other way than the job prints them,
// or are of another size than its paper.
#pragma once

#include <windows.h>

#include <string>

#include "dsc_document.h"

// An application lays its pages out for the orientation and on the paper it
// prints with; a finished PostScript document printed as it stands keeps its
// own. When the document's header gives its pages' shape by %%DocumentMedia
// or %%BoundingBox, the note says where that disagrees with the job: pages
// portrait (or landscape) where the job prints the other way, so what
// follows the job's orientation (the watermark, the N-up cells, the page
// placement) stands turned against them; pages of another size than the
// job's paper (%%DocumentMedia alone gives their size), so they fill only
// part of it or are cut, and what follows the job's paper (the fit to the
// output size, the N-up cells) is laid out for another page. Empty when they
// agree or the document does not say.
std::wstring DocumentShapeNote(const DscDocument& doc, const DEVMODEW& dm);
