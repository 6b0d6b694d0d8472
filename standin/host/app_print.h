// The application's side of a job, as the host plays it for a printer of the
// model: the user-interface plug-in's document events around the device
// context's life (creation, start of document with the spooler's job id,
// each page), and the private escapes its events send on the application's
// device context routed, as GDI routes ExtEscape, to the rendering plug-in's
// hooked DrvEscape of the same device context.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "dsc_document.h"
#include "host_devmode.h"
#include "plugin_host.h"
#include "plugin_module.h"

// Routes ExtEscape calls that `uiModule` makes to the render job of the device
// context they name (other device contexts reach GDI), and notes the job
// commands it gives the spooler before passing them on. Once per loaded module.
bool RouteDocumentEscapes(const PluginModule& uiModule);

struct AppPrintResult {
  std::vector<INT> filter;  // the events the plug-in asked for
  HRESULT createDc = S_OK;
  INT createDcResult = 0;
  bool laterEvents = true;  // false when the plug-in declined them at creation
  DWORD jobId = 0;
  HRESULT startDoc = S_OK;
  INT startDocResult = 0;
  // The last command the plug-in gave the spooler for the job (0: none).
  DWORD jobControl = 0;
  std::vector<HRESULT> startPage;
  std::vector<INT> startPageResult;
  bool printed = false;      // every page went through the renderer and the spooler took every byte
  std::wstring failure;      // what went wrong when not printed
  unsigned long long spooled = 0;  // the bytes the job sent the spooler
  std::vector<int> escapes;  // the escapes the plug-in sent the renderer, in order
  std::wstring notes;        // the renderer's notes for the job's owner, one a line
};

// Prints `doc` from the application's side on `printer` (opened by the
// job's owner) with the DEVMODE `dm` into the spool file `spoolPath`.
bool PrintFromApplication(UiPluginHost& ui, RenderPluginHost& render, HANDLE printer, const std::wstring& printerName,
                          const std::wstring& driverName, HostDevMode& dm, const DscDocument& doc,
                          const std::wstring& spoolPath, AppPrintResult* result);
// The same with the pages taken one at a time from `pages`, the rest of the
// document from `head`.
bool PrintFromApplication(UiPluginHost& ui, RenderPluginHost& render, HANDLE printer, const std::wstring& printerName,
                          const std::wstring& driverName, HostDevMode& dm, const DscDocument& head,
                          DscPageSource* pages, const std::wstring& spoolPath, AppPrintResult* result);
