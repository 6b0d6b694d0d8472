// Storing the printer's custom papers: the printer data "CustomPaperData"
// and one user form of the spooler per paper, so that the paper lists and
// applications offer them.
#pragma once

#include <windows.h>
#include <winspool.h>

#include <string>

#include "dproc/uni/model/settings/custom_paper.h"

// The printer's data and forms as the store uses them; the spooler's, or a
// test's recording.
class CustomPaperPort {
 public:
  virtual ~CustomPaperPort() = default;
  virtual bool WriteData(const CUSTOMPAPERDATA& data) = 0;
  virtual bool FormExists(const std::wstring& name) = 0;
  virtual bool AddForm(const FORM_INFO_1W& form) = 0;
  virtual bool SetForm(const FORM_INFO_1W& form) = 0;
  virtual bool DeleteForm(const std::wstring& name) = 0;
};

// The spooler's data and forms of `printer`.
class SpoolerCustomPaperPort final : public CustomPaperPort {
 public:
  explicit SpoolerCustomPaperPort(HANDLE printer) : printer_(printer) {}
  bool WriteData(const CUSTOMPAPERDATA& data) override;
  bool FormExists(const std::wstring& name) override;
  bool AddForm(const FORM_INFO_1W& form) override;
  bool SetForm(const FORM_INFO_1W& form) override;
  bool DeleteForm(const std::wstring& name) override;

 private:
  HANDLE printer_;
};

// Writes `now` as the printer's custom papers. The data is written first: when
// that fails nothing else is touched and the answer is false, so the old
// papers and forms stay whole. Then, unless `dataOnly` (a session whose
// printer is not the one shown), each paper becomes a form (an existing form
// of its name is updated, never removed first) and only after that the forms
// of `old`'s papers that `now` no longer has are removed.
bool SaveCustomPapers(CustomPaperPort& port, const CUSTOMPAPERDATA& old, const CUSTOMPAPERDATA& now, bool dataOnly);

// An entry's name (at most 19 characters, terminated or not).
std::wstring CustomPaperName(const CUSTOMPAPERENTRY& entry);
