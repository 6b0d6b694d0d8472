// The host's property sheets as a compstui-like frame: the plug-in adds its
// pages through pfnComPropSheet, the host adds its own tree page (its option
// items and the plug-in's), and the pages go into a real comctl32 property
// sheet. Apply runs the plug-in's callback and then the sheet's SET_RESULT.
// As a host does, the copies item's collate box shows the DEVMODE's collate
// when the sheet opens and goes back into it when the sheet is applied.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <compstui.h>

#include <memory>
#include <string>
#include <vector>

#include "common/host/oem_interfaces.h"

class HostDevMode;

class HostSheet {
 public:
  enum class Kind { Document, Printer };

  // Runs CommonUIProp (count pass, then the items) and the plug-in's
  // DocumentPropertySheets or DevicePropertySheets INIT. `dm` is the DEVMODE
  // being edited (the printer's defaults for a printer sheet) and must
  // outlive the sheet. `flags` are the sheet flags (DM_NOPERMISSION ...).
  static std::unique_ptr<HostSheet> Open(IPrintOemUI2* plugin, Kind kind, HANDLE printer,
                                         const std::wstring& printerName, HostDevMode* dm, DWORD flags,
                                         HRESULT* result);
  ~HostSheet();
  HostSheet(const HostSheet&) = delete;
  HostSheet& operator=(const HostSheet&) = delete;

  // The property sheet with the host's tree page and the plug-in's pages;
  // modeless (a window the caller pumps and destroys) or modal (returns after
  // the user closed it).
  HWND CreateModeless(HWND owner);
  INT_PTR ShowModal(HWND owner);

  // What Apply does: the plug-in's callback with APPLYNOW, then SET_RESULT.
  // `userData` is what a page's own apply hands the callback (0 for the
  // host's apply button).
  LONG Apply(ULONG_PTR userData = 0);

  // The pages the plug-in added, the start page it chose and the result it set.
  const std::vector<HPROPSHEETPAGE>& pluginPages() const { return pages_; }
  HANDLE startPage() const { return startPage_; }
  LONG_PTR result() const { return result_; }
  HANDLE groupHandle() const { return group_; }
  // The host's items after the plug-in marked them, and the plug-in's own.
  const OPTITEM* hostItems() const { return hostItems_; }
  DWORD hostItemCount() const { return hostItemCount_; }
  OPTITEM* mutableHostItems() { return hostItems_; }
  // One line "host item <name>: <option>" for each host item with options.
  std::wstring HostItemsText() const;
  const OPTITEM* pluginItems() const { return pluginItems_; }
  DWORD pluginItemCount() const { return cuip_.cOEMOptItems; }
  OPTITEM* mutablePluginItems() { return pluginItems_; }

 private:
  HostSheet() = default;
  static LONG_PTR CALLBACK ComPropSheet(HANDLE sheet, UINT function, LPARAM l1, LPARAM l2);
  static INT_PTR CALLBACK TreePageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
  void BuildHostItems();
  OPTITEM* CopiesItem() const;
  void ShowPublicCollate();
  void KeepPublicCollate();
  void Destroy();
  std::vector<HPROPSHEETPAGE> AllPages();
  void FillTreePage(HWND list) const;
  // The window title, as the system gives it: the printer, then which sheet.
  std::wstring Caption() const;

  IPrintOemUI2* plugin_ = nullptr;
  Kind kind_ = Kind::Document;
  HostDevMode* dm_ = nullptr;
  HANDLE heap_ = nullptr;
  OEMUIOBJ uiobj_{};
  OEMCUIPPARAM cuip_{};
  OEMUIPSPARAM uips_{};
  PROPSHEETUI_INFO info_{};
  OPTITEM* hostItems_ = nullptr;
  DWORD hostItemCount_ = 0;
  OPTITEM* pluginItems_ = nullptr;
  std::vector<HPROPSHEETPAGE> pages_;
  HANDLE startPage_ = nullptr;
  HANDLE group_ = nullptr;
  LONG_PTR result_ = 0;
  bool destroyed_ = false;
  std::vector<BYTE> treeTemplate_;
};
