/*
 * Converts both kinds of overlay-form list to fixed-size rows and back. Going out, each row starts
 * zeroed and is filled from one entry. Coming in, the target list is emptied first, then rows are
 * added one by one through the list's own add function, which decides what is taken.
 */
#include "dproc/uni/presets/exchange/exports/overlay_rows.h"

#include <cstring>
#include <cwchar>

std::vector<OVERLAYROW> OverlayRowsOf(const FormPathList& list) {
  std::vector<OVERLAYROW> rows;
  for (const FormPathEntry& entry : list.entries) {
    OVERLAYROW row{};
    // The zeroed row keeps its last character as the terminator; a longer path is cut to fit.
    wcsncpy(row.szPath, entry.path.c_str(), ARRAYSIZE(row.szPath) - 1);
    rows.push_back(row);
  }
  return rows;
}

std::vector<OVERLAYROW> OverlayRowsOf(const FormInfoList& list) {
  std::vector<OVERLAYROW> rows;
  for (const FormInfoEntry& entry : list.entries) {
    if (!entry.listed) continue;
    OVERLAYROW row{};
    std::memcpy(row.printer.szFname, entry.fileName, sizeof row.printer.szFname);
    std::memcpy(row.printer.szFormName, entry.formName, sizeof row.printer.szFormName);
    row.printer.nLocation = entry.location;
    rows.push_back(row);
  }
  return rows;
}

int FillFormList(FormPathList& list, const std::vector<OVERLAYROW>& rows) {
  list.entries.clear();
  for (const OVERLAYROW& row : rows) {
    WCHAR path[ARRAYSIZE(row.szPath)];
    std::memcpy(path, row.szPath, sizeof path);
    // A row's text may fill its array without a terminator, so the copy gets one before it is read
    // as a string.
    path[ARRAYSIZE(path) - 1] = L'\0';
    if (path[0] != L'\0') AddFormListEntry(path, list);
  }
  return static_cast<int>(list.entries.size());
}

int FillFormInfoList(FormInfoList& list, const std::vector<OVERLAYROW>& rows) {
  list.entries.clear();
  int listed = 0;
  for (const OVERLAYROW& row : rows) {
    char file[sizeof row.printer.szFname];
    std::memcpy(file, row.printer.szFname, sizeof file);
    file[sizeof file - 1] = '\0';
    FormInfoEntry* entry = AddFormInfoEntry(list, file, row.printer.nLocation);
    if (entry == nullptr) continue;
    std::memcpy(entry->formName, row.printer.szFormName, sizeof entry->formName);
    entry->formName[sizeof entry->formName - 1] = '\0';
    entry->listed = true;
    ++listed;
  }
  return listed;
}

// Runs the real fill on a scratch list, so the count follows the same acceptance rules.
int UsableOverlayRows(const std::vector<OVERLAYROW>& rows, bool softOverlays) {
  if (softOverlays) {
    FormPathList list;
    return FillFormList(list, rows);
  }
  FormInfoList list;
  return FillFormInfoList(list, rows);
}
