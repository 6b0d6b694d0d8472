/*
 * Turns paper entries into printer data and forms. SaveCustomPapers goes through the new entries,
 * then the old ones, and reaches the printer only through the port, whose spooler version passes
 * its own handle to each call. The result reflects the data write alone, not the form calls.
 */
#include "dproc/uni/printer/custompaper/custom_paper_store.h"

#include <cwchar>
#include <vector>

namespace {

FORM_INFO_1W FormOf(const CUSTOMPAPERENTRY& e, const std::wstring& name) {
  FORM_INFO_1W form{};
  form.Flags = FORM_USER;
  // The form borrows the string's buffer, so `name` must outlive it.
  form.pName = const_cast<LPWSTR>(name.c_str());
  form.Size = {e.nWidth, e.nLength};
  form.ImageableArea = {e.rcImage[0], e.rcImage[1], e.rcImage[2], e.rcImage[3]};
  return form;
}

}  // namespace

std::wstring CustomPaperName(const CUSTOMPAPERENTRY& entry) {
  return std::wstring(entry.szName, wcsnlen(entry.szName, 19));
}

bool SpoolerCustomPaperPort::WriteData(const CUSTOMPAPERDATA& data) {
  return SetPrinterDataW(printer_, const_cast<LPWSTR>(kCustomPaperValue), REG_BINARY,
                         reinterpret_cast<BYTE*>(const_cast<CUSTOMPAPERDATA*>(&data)), sizeof data) == ERROR_SUCCESS;
}

bool SpoolerCustomPaperPort::FormExists(const std::wstring& name) {
  DWORD needed = 0;
  if (GetFormW(printer_, const_cast<LPWSTR>(name.c_str()), 1, nullptr, 0, &needed)) return true;
  // The probe passes no buffer, so an existing form normally fails with this error; any other
  // error counts as absent.
  return GetLastError() == ERROR_INSUFFICIENT_BUFFER;
}

bool SpoolerCustomPaperPort::AddForm(const FORM_INFO_1W& form) {
  return ::AddFormW(printer_, 1, reinterpret_cast<BYTE*>(const_cast<FORM_INFO_1W*>(&form))) != FALSE;
}

bool SpoolerCustomPaperPort::SetForm(const FORM_INFO_1W& form) {
  return ::SetFormW(printer_, form.pName, 1, reinterpret_cast<BYTE*>(const_cast<FORM_INFO_1W*>(&form))) != FALSE;
}

bool SpoolerCustomPaperPort::DeleteForm(const std::wstring& name) {
  return ::DeleteFormW(printer_, const_cast<LPWSTR>(name.c_str())) != FALSE;
}

bool SaveCustomPapers(CustomPaperPort& port, const CUSTOMPAPERDATA& old, const CUSTOMPAPERDATA& now, bool dataOnly) {
  if (!port.WriteData(now)) return false;
  if (dataOnly) return true;
  std::vector<std::wstring> kept;
  for (int i = 0; i < CustomPaperCount(&now); ++i) {
    const std::wstring name = CustomPaperName(now.Entry[i]);
    // An unnamed entry stays in the written data but gets no form.
    if (name.empty()) continue;
    const FORM_INFO_1W form = FormOf(now.Entry[i], name);
    if (port.FormExists(name)) {
      port.SetForm(form);
    } else {
      port.AddForm(form);
    }
    kept.push_back(name);
  }
  for (int i = 0; i < CustomPaperCount(&old); ++i) {
    const std::wstring name = CustomPaperName(old.Entry[i]);
    // An empty old name counts as staying, so no deletion is tried for it. The comparison ignores
    // case: renaming "Card" to "CARD" keeps the form just written.
    bool stays = name.empty();
    for (const std::wstring& k : kept) stays = stays || _wcsicmp(k.c_str(), name.c_str()) == 0;
    if (!stays && port.FormExists(name)) port.DeleteForm(name);
  }
  return true;
}
