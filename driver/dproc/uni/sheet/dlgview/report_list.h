// The one way handlers reach a report-style list view (rows of cells under
// column headers): Win32ReportList backs it with the dialog's list view
// controls, RecordingReportList keeps the rows in memory so that the logic
// of a dialog with such a list runs headless.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "dproc/uni/sheet/dlgview/dlg_view.h"

class ReportList {
 public:
  virtual ~ReportList() = default;
  // No rows and no columns.
  virtual void Reset(int id) = 0;
  virtual void AddColumn(int id, const std::wstring& header, int width) = 0;
  // The width of the list's client area in pixels.
  virtual int ClientWidth(int id) const = 0;
  // Adds a row whose first cell is `text`; its index, kNoItem on failure.
  virtual int AddRow(int id, const std::wstring& text) = 0;
  virtual void SetCell(int id, int row, int column, const std::wstring& text) = 0;
  virtual std::wstring Cell(int id, int row, int column) const = 0;
  virtual int RowCount(int id) const = 0;
  // The selected row, kNoItem when none.
  virtual int Selected(int id) const = 0;
  // Selects and focuses the row and scrolls it into view.
  virtual void Select(int id, int row) = 0;
  // Widens every column that its heading or one of its cells does not fit
  // (measured in the list's font), so no text of the list is cut.
  virtual void FitColumns(int id) = 0;
  // The value a row carries beside its cells (0 until set).
  virtual void SetRowData(int id, int row, LPARAM data) = 0;
  virtual LPARAM RowData(int id, int row) const = 0;
  // Removes the row; the rows after it move up one.
  virtual void DeleteRow(int id, int row) = 0;
  // The last row in view (the top row plus the rows a page shows, less
  // one); kNoItem for a list without rows.
  virtual int LastRowInView(int id) const = 0;
  // Scrolls the list so the row is in view.
  virtual void ScrollIntoView(int id, int row) = 0;
  // Makes the list shorter by the part of a further row it shows under its
  // last whole row (after its columns are fitted: a horizontal scroll bar
  // takes room from the rows).
  virtual void EndOnWholeRow(int id) = 0;
};

class Win32ReportList final : public ReportList {
 public:
  explicit Win32ReportList(HWND dialog) : dialog_(dialog) {}
  void Reset(int id) override;
  void AddColumn(int id, const std::wstring& header, int width) override;
  int ClientWidth(int id) const override;
  int AddRow(int id, const std::wstring& text) override;
  void SetCell(int id, int row, int column, const std::wstring& text) override;
  std::wstring Cell(int id, int row, int column) const override;
  int RowCount(int id) const override;
  int Selected(int id) const override;
  void Select(int id, int row) override;
  void FitColumns(int id) override;
  void SetRowData(int id, int row, LPARAM data) override;
  LPARAM RowData(int id, int row) const override;
  void DeleteRow(int id, int row) override;
  int LastRowInView(int id) const override;
  void ScrollIntoView(int id, int row) override;
  void EndOnWholeRow(int id) override;

 private:
  HWND dialog_;
};

class RecordingReportList final : public ReportList {
 public:
  struct List {
    std::vector<std::wstring> headers;
    std::vector<int> widths;
    std::vector<std::vector<std::wstring>> rows;
    std::vector<LPARAM> data;  // one per row
    int selected = kNoItem;
    int width = 400;
    int top = 0;      // the first row in view
    int perPage = 4;  // the rows a page shows
    bool wholeRows = false;  // asked to end on a whole row
  };
  // Adds (or replaces) a list; answers it for further set-up.
  List& Add(int id) { return lists_[id] = List{}; }
  const List* Find(int id) const;

  void Reset(int id) override;
  void AddColumn(int id, const std::wstring& header, int width) override;
  int ClientWidth(int id) const override;
  int AddRow(int id, const std::wstring& text) override;
  void SetCell(int id, int row, int column, const std::wstring& text) override;
  std::wstring Cell(int id, int row, int column) const override;
  int RowCount(int id) const override;
  int Selected(int id) const override;
  void Select(int id, int row) override;
  // Each column at least as wide as `kRecordedCharWidth` per character of
  // its heading and cells, plus the cell margins.
  void FitColumns(int id) override;
  void SetRowData(int id, int row, LPARAM data) override;
  LPARAM RowData(int id, int row) const override;
  void DeleteRow(int id, int row) override;
  int LastRowInView(int id) const override;
  void ScrollIntoView(int id, int row) override;
  void EndOnWholeRow(int id) override;
  static constexpr int kRecordedCharWidth = 6;

 private:
  List* Get(int id);
  std::map<int, List> lists_;
};
