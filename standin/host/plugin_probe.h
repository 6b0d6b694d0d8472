// One load of a plug-in as the host makes it: which kind it serves, what it
// answers about itself, and whether it lets itself be unloaded afterwards.
#pragma once

#include <windows.h>

#include <string>

struct PluginProbe {
  std::wstring kind;  // "user-interface" or "rendering"
  DWORD signature = 0;
  DWORD version = 0;
  HRESULT unload_while_held = E_FAIL;     // DllCanUnloadNow with the object held
  HRESULT unload_after_release = E_FAIL;  // and after the host let it go
};

// Loads `file` from `folder`, creates its object (a user-interface plug-in,
// else a rendering plug-in), publishes the host's helper, asks GetInfo for
// the signature and the version, releases the object and asks
// DllCanUnloadNow. FALSE with *error set when a step fails.
BOOL ProbePlugin(const std::wstring& folder, const std::wstring& file, PluginProbe* probe, std::wstring* error);
