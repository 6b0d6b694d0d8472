// The six lists of the tray media dialogs: the model's papers, orientations,
// media types, weights, colours and pre-punched kinds, each closed by its
// "Unknown" row.
#pragma once

#include "devdesc/devdesc.h"
#include "devoption/devoption.h"
#include "xqf/xqf_reader.h"

// Null without a description or when memory runs out (what was built is freed).
MEDIATYPELISTS* BuildMediaTypeLists(XQFHANDLE* file, const DEVDESC* desc);
void FreeMediaTypeLists(MEDIATYPELISTS* lists);

// Rows before a list's end row.
int CountMediaTypeRows(const MEDIATYPEITEM* list);
