// The document events of an application's device context: the checks at its
// creation, the prompts, key and form file after the document started, and
// the form file's hand-over at its pages. The rendering plug-in of the same
// device context is reached only through the private escapes.
#pragma once

#include <windows.h>

#include <map>
#include <mutex>
#include <string>

// The form file each job created at its start, by device context, until its
// first page takes it.
class FormFileJobs {
 public:
  void Set(HDC dc, const std::wstring& path);
  // The path, removed from the list; empty when the job made none.
  std::wstring Take(HDC dc);
  void Drop(HDC dc);

 private:
  std::mutex lock_;
  std::map<HDC, std::wstring> paths_;
};

HRESULT CUI_DocumentEvent(FormFileJobs* jobs, HANDLE printer, HDC dc, INT event, ULONG cbIn, PVOID pvIn, ULONG cbOut,
                          PVOID pvOut, PINT result);
