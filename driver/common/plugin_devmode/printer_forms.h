// The spooler's forms as papers of this model: which forms qualify, which are
// offered, and the paper ids they get ((position + 1) | 0x1000, the position
// counting every form of the level-1 enumeration).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"

inline constexpr int kFormPaperIdFlag = 0x1000;

struct PrinterForm {
  std::wstring name;
  DWORD flags = 0;  // FORM_USER 0, FORM_BUILTIN 1, FORM_PRINTER 2
  LONG cx = 0;      // 0.001 mm
  LONG cy = 0;
};

// The printer's forms in enumeration order (EnumFormsW level 1, sizing call
// first); false when they cannot be enumerated.
bool EnumPrinterForms(HANDLE printer, std::vector<PrinterForm>* forms);

// 1 when the form may be offered as a paper of this model: within the
// description's user-paper limits (or exactly the size of one of its papers),
// not shorter than wide where the model asks for that, and not named like one
// of its papers.
BOOL IsFormWithinPaperLimits(const DEVDESC& desc, const PrinterForm& form);

// Qualifies and is a user form, or the printer's options let server forms in.
bool IsFormOffered(const DEVDESC& desc, const DEVOPTION& opt, const PrinterForm& form);

// The description's paper rows before the first row whose id is 0.
int CountModelPapers(const DEVDESC& desc);
// The paper row with this id, or null.
const PAPERROW* FindModelPaper(const DEVDESC& desc, int paperId);

// 1 when the id names a paper this printer offers: an offered form for a
// form id, else (or when no offered form matched) a paper row of the model.
BOOL IsKnownPaperId(const DEVDESC& desc, HANDLE printer, int paperId);
