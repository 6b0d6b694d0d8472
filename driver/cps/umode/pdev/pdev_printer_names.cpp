#include "cps/umode/pdev/pdev_printer_names.h"

#include <new>
#include <unordered_map>

namespace {

struct KeptNames {
  std::wstring printer, driver;
  bool local = false;
};

// The lock guards the table only; each PDEV's names are used by its own
// rendering thread.
SRWLOCK g_lock = SRWLOCK_INIT;
std::unordered_map<const RENDER_PDEV*, KeptNames>* g_names = nullptr;

}  // namespace

void KeepPdevPrinterNames(const RENDER_PDEV* pdev, const std::wstring& printer, const std::wstring& driver,
                          bool local) {
  if (pdev == nullptr) return;
  AcquireSRWLockExclusive(&g_lock);
  try {
    if (g_names == nullptr) g_names = new std::unordered_map<const RENDER_PDEV*, KeptNames>();
    (*g_names)[pdev] = KeptNames{printer, driver, local};
  } catch (const std::bad_alloc&) {
    // Nothing kept: the job asks the spooler itself.
  }
  ReleaseSRWLockExclusive(&g_lock);
}

void KnowPdevPrinterNames(const RENDER_PDEV* pdev, PrinterNamesScope* scope) {
  if (pdev == nullptr || scope == nullptr) return;
  AcquireSRWLockShared(&g_lock);
  if (g_names != nullptr) {
    if (auto it = g_names->find(pdev); it != g_names->end()) {
      const KeptNames& kept = it->second;
      scope->Know(kept.printer.empty() ? nullptr : kept.printer.c_str(),
                  kept.driver.empty() ? nullptr : kept.driver.c_str());
    }
  }
  ReleaseSRWLockShared(&g_lock);
}

std::wstring PdevLocalPrinterName(const RENDER_PDEV* pdev) {
  std::wstring name;
  AcquireSRWLockShared(&g_lock);
  try {
    if (g_names != nullptr && pdev != nullptr) {
      if (auto it = g_names->find(pdev); it != g_names->end() && it->second.local) name = it->second.printer;
    }
  } catch (const std::bad_alloc&) {
    name.clear();  // not known: the spooler answers
  }
  ReleaseSRWLockShared(&g_lock);
  return name;
}

void ForgetPdevPrinterNames(const RENDER_PDEV* pdev) {
  AcquireSRWLockExclusive(&g_lock);
  if (g_names != nullptr) {
    g_names->erase(pdev);
    // The table goes with its last PDEV, so an unloaded library keeps nothing.
    if (g_names->empty()) {
      delete g_names;
      g_names = nullptr;
    }
  }
  ReleaseSRWLockExclusive(&g_lock);
}
