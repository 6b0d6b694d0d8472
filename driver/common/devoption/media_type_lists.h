// The six lists of the tray media dialogs: the model's papers, orientations,
// media types, weights, colours and pre-punched kinds, each closed by its
// "Unknown" row.
#pragma once

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/xqf/xqf_reader.h"

// Null without a description or when memory runs out (what was built is freed).
MEDIATYPELISTS* BuildMediaTypeLists(XQFHANDLE* file, const DEVDESC* desc);
void FreeMediaTypeLists(MEDIATYPELISTS* lists);

// Rows before a list's end row.
int CountMediaTypeRows(const MEDIATYPEITEM* list);
