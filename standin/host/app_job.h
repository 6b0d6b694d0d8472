// A job printed from the application's side on an installed printer of the
// model, through the user-interface plug-in's document events and the
// rendering plug-in, with a user at the dialogs the events open.
#pragma once

#include <string>
#include <vector>

#include "dialog_answer.h"

struct JOBREQUEST {
  std::wstring printer;
  std::wstring input;                  // DSC-conforming PostScript
  std::wstring spoolPath;              // the job's bytes
  std::vector<std::wstring> settings;  // "name=value", as for print
  std::wstring devmodeFile;            // the job's DEVMODE from a file (as drive writes it); else the user's
  bool answer = false;                 // a plan for the dialogs is given
  DIALOGPLAN plan;
};

// Reads the arguments after "job": <printer> <PostScript file> <spool file>
// [--devmode <file>] [<setting>=<value> ...] [--dialog <control id> [<id>:<verb>=<value> ...] ok|cancel].
bool ParseJobArguments(const std::vector<std::wstring>& args, JOBREQUEST* request, std::wstring* error);
// 0 the job printed, 4 the driver cancelled it, 1 it could not be run.
int JobCommand(const JOBREQUEST& request, std::wstring* out);

// Sets the printer's stored device options: "<option>=<choice>" by keyword,
// "prompt=on|off" (ask for the entries at every job), "verify=on|off" (check
// them with the device), "host=<address>" (the device's address).
int DevOptionCommand(const std::wstring& printer, const std::vector<std::wstring>& settings, std::wstring* out);
