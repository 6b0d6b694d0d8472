// The pages and dialogs by PAGEID: the id of their template in ZEPLOR_S
// (the Watermarks/Forms page, from its own template, carries the overlay
// page's id), which keys the device library's hook, the hints, the
// constraint rows and the preview. Each page's row names its pages
// (sheet/pagerows/page_rows.h).
#pragma once

#include <windows.h>

// What a page runs before its own handling.
enum class PrologueShape {
  DocViewFirst,       // Basic, Cover Page, Other: view procedure, then paper list
  DocPaperListFirst,  // Layout, Watermarks/Forms, Quality, Finish: paper list, then view procedure
  DocInitialize,      // as DocPaperListFirst without the combo tips
  PrinterConfigure,   // commit, hook, combo tips
  PrinterSettings,    // commit, hook
  Version,            // tab tips, hook, authentication check
  SubDialog,          // hook only
};

enum class PreviewKind { None, Paper, Quality, Printer };

struct PAGEIDROW {
  int pageId;
  int templateId;
  const char* procedure;  // the exported page procedure
  int logo;               // kind passed to DrawLogoImage; 0 none
  int helpTopic;
  PreviewKind preview;
  PrologueShape shape;
};

// The page `pageId` as its row names it, or null.
const PAGEIDROW* FindPageRow(int pageId);
