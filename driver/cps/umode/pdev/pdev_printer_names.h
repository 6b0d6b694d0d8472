// The printer's and its driver's names a PDEV found when it was enabled,
// kept for the steps of its job: the job start's spooler questions are
// answered from them instead of asked again. Each PDEV finds its own, so a
// printer renamed or given another driver between two jobs is seen.
#pragma once

#include <string>

#include "common/facts/printer_facts.h"
#include "common/render_pdev/render_pdev.h"

// Keeps the names for `pdev` (an empty driver name: not known) and whether
// the printer is a local one; replaces what was kept for it.
void KeepPdevPrinterNames(const RENDER_PDEV* pdev, const std::wstring& printer, const std::wstring& driver,
                          bool local);
// Hands the names kept for `pdev` to `scope`; nothing when none are kept.
void KnowPdevPrinterNames(const RENDER_PDEV* pdev, PrinterNamesScope* scope);
// The local printer's name kept for `pdev`; empty when the printer is not a
// local one or nothing is kept.
std::wstring PdevLocalPrinterName(const RENDER_PDEV* pdev);
// Drops what was kept for `pdev`; the table goes with its last PDEV.
void ForgetPdevPrinterNames(const RENDER_PDEV* pdev);
