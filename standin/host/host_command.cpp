/*
 * Turns the words of a command line into one command and its exit code. RunHostCommand chooses by
 * the first word and the number of words, has the longer option lists parsed into a request
 * record, and hands the caller's report string on to the command it runs. Batch feeds each line of
 * a file back into RunHostCommand, so a batch line takes the same words as the command line does.
 * Words that fit no command get the usage text and exit code 2.
 */
#include "host_command.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app_job.h"
#include "plugin_module.h"
#include "coladjust_host.h"
#include "outside_caller.h"
#include "page_drive.h"
#include "report_output.h"
#include "printer_commands.h"
#include "plugin_probe.h"
#include "render_print.h"
#include "render_settings.h"
#include "settings_commands.h"

namespace {

// Kept by hand apart from the tests in RunHostCommand and the option parsers, so a changed option
// has to be changed here as well. The settings of print are not listed in it: PrintSettingsHelp
// adds them where print refuses a word or no command fits. Being a plain array, it needs a
// std::wstring on the other side of + to be joined to anything.
constexpr wchar_t kUsage[] =
    L"usage: zeplorhost probe <plug-in file> [--driver-folder <folder>]\n"
    L"       zeplorhost print <PostScript file> <spool file> [--printer <printer name>]\n"
    L"                        [--devmode <file>] [--no-plugins] [<setting>=<value> ...]\n"
    L"       zeplorhost job <printer name> <PostScript file> <spool file> [--devmode <file>] [<setting>=<value> ...]\n"
    L"                        [--dialog <control id> [<id>:<verb>=<value> ...] ok|cancel]\n"
    L"       zeplorhost devoption <printer name> [<option>=<choice> ...] [prompt=on|off]\n"
    L"                        [verify=on|off] [host=<address>]\n"
    L"       zeplorhost batch <file> [--each]\n"
    L"       zeplorhost install <printer name> [--driver-set <folder>]\n"
    L"       zeplorhost preferences <printer name>\n"
    L"       zeplorhost properties <printer name>\n"
    L"       zeplorhost apply <printer name> [passthrough=on|off]\n"
    L"       zeplorhost drive <printer name> [--printer-sheet] [--page <index>] [--capture <bmp>]\n"
    L"                        [--oemdev <file>] [--devmode <file>] [--answer yes|no] [--kept]\n"
    L"                        [--apply-at-questions]\n"
    L"                        [page=<index>|<id>:select=<n>|<id>:text=<item>|<id>:check=<0|1>|<id>:type=<text>\n"
    L"                         |<id>:row=<text>|<id>:icon=report|<id>:hover=report|<id>:hoverrow=<text>\n"
    L"                         |<id>:cells=report\n"
    L"                         |<id>:items=report|<id>:rows=report|<id>:f1=1\n"
    L"                         |<id>:dialog=<step>;...;ok|cancel\n"
    L"                         |<id>:keys=<text>|<id>:paste=<text>|<id>:spin=<n>|<id>:pos=report|<id>:caption=report\n"
    L"                         |<id>:checked=report|<id>:lines=report\n"
    L"                         |<id>:droptip=<item>|<id>:pick=<item>|help|tabs-f1|wait=<ms> ...]\n"
    L"                         (keys: typed key by key over the field's text; paste: pasted\n"
    L"                          over it; spin: an up-down\n"
    L"                          control's arrow clicked n times, down for n < 0; droptip: the\n"
    L"                          tips in sight while a combo's list is dropped on the item;\n"
    L"                          pick: the item clicked in the combo's dropped list;\n"
    L"                          lines: the lines a text takes, those its area shows, its scroll bar;\n"
    L"                          tabs-f1: F1 with the focus on the sheet's tab strip;\n"
    L"                          wait: the person waits, the sheet going on with its messages)\n"
    L"                         (a dialog opened from a dialog: <id>:dialog=<step>|...|ok;\n"
    L"                          <id>:select=<n> on a tab control turns to its tab n)\n"
    L"                        [ok|apply|cancel]\n"
    L"       zeplorhost outside <printer name> <template id> <page procedure>\n"
    L"                        [--session document|printer|outside|empty] [--devoption <file>] [--hook <id>]\n"
    L"                        [--read-only]\n"
    L"                        [--capture <bmp>] [--oemdev <file>] [--answer yes|no] [<action> ...]\n"
    L"                        [ok|apply|cancel]\n"
    L"       zeplorhost coladjust <printer name> [--session outside|document|printer] [--page <tab>]\n"
    L"                        [--capture <bmp>] [--oemdev <file>] [--answer yes|no] [<action> ...]\n"
    L"                        [ok|cancel]\n"
    L"       zeplorhost pages <printer name> [--printer-sheet] [--titles]\n"
    L"       zeplorhost dialog list|<template id> [--capture <bmp>]\n"
    L"       zeplorhost settings export|import|personal|default <printer name> <file>\n"
    L"       zeplorhost devmode <printer name> <file>\n"
    L"  probe        loads a plug-in from the driver folder as the host does and reports\n"
    L"               its kind, signature, version and whether it can be unloaded\n"
    L"  print        prints a DSC-conforming PostScript file through ZEPLOR_G into the\n"
    L"               spool file: with the built-in default settings on the stand-in's\n"
    L"               printer, or with the default settings that ZEPLOR_C gives for an\n"
    L"               installed printer of the model (--printer), or a whole DEVMODE\n"
    L"               read from a file; the settings given are applied on top.\n"
    L"               --no-plugins prints through the host alone\n"
    L"  job          prints a DSC-conforming PostScript file on an installed printer of\n"
    L"               the model as an application does: the user-interface plug-in's\n"
    L"               document events around the job and the rendering plug-in; a\n"
    L"               dialog they open that has the control given to --dialog gets\n"
    L"               its controls set as with drive and OK or Cancel; message boxes\n"
    L"               are answered No (or OK). Exit code 4: the driver cancelled the job\n"
    L"  devoption    stores the printer's device options: choices by keyword, whether\n"
    L"               the user's entries are asked for at every job and checked with\n"
    L"               the device, and the device's address\n"
    L"  batch        runs the commands of a file, one a line (arguments separated by\n"
    L"               tabs where the line holds one, else by blanks), in one process;\n"
    L"               stops at the first that fails, or with --each runs every one and\n"
    L"               ends the report of each with \"batch: command <n> ended <code>\"\n"
    L"  install      adds a printer of the model to the spooler, copies the driver set\n"
    L"               (from --driver-set, or the folder of this program) into the\n"
    L"               printer-driver folder and delivers the initialise event\n"
    L"  preferences  shows printing preferences (the document sheet) on the display;\n"
    L"               OK keeps them as the user's printing preferences of the printer,\n"
    L"               which print --printer and job start from. Exit code 3: no display\n"
    L"  properties   shows printer properties (the printer sheet) on the display\n"
    L"  apply        opens printing preferences without showing them, applies them\n"
    L"               and reports the stored settings\n"
    L"  drive        opens printing preferences (or printer properties), turns to a page,\n"
    L"               sets its controls by id as a user would, presses OK, Apply or\n"
    L"               Cancel and reports (and writes) the stored private settings;\n"
    L"               help presses the sheet's Help button on the page shown; --kept\n"
    L"               opens them on the user's kept printing preferences and OK keeps them;\n"
    L"               --apply-at-questions tells before each question whether Apply was offered\n"
    L"  outside      shows one page as an application outside the driver does: ZEPLOR_U\n"
    L"               and ZEPLOR_S from the printer's driver folder, template <template id>\n"
    L"               of ZEPLOR_S run by the exported <page procedure> of ZEPLOR_U (such as\n"
    L"               104 Prc_DocWOProc, 161 Prc_DocInitializeProc, 107 Prc_PrnSettingsProc,\n"
    L"               156 Prc_PrnDeviceOptionProc) in a sheet of its own, on the session it\n"
    L"               builds: a document sheet's (default), a printer sheet's, its own\n"
    L"               printer sheet of kind 0 (outside), or the empty session. The page is\n"
    L"               driven with drive's actions (dialogs, cliptest=, capture), then OK,\n"
    L"               Apply or Cancel; an accepted printer sheet's DEVOPTION is stored as\n"
    L"               the printer's \"DevOption\", and the session's OEMDEV and DEVOPTION\n"
    L"               go to the files given. --hook <id> offers every message of the page to\n"
    L"               ZEPLOR_D's dialog hook under that id first, as a caller of template\n"
    L"               156 does (its Media Type Setting button)\n"
    L"  coladjust    shows the colour-adjust view (template 146) as an application hosts it,\n"
    L"               its pages in the tabs, on the session it builds (default its own\n"
    L"               printer sheet, which shows every group); drive's actions act on the\n"
    L"               view and the page in sight, page=<n> turns to tab n, <id>:draw=report\n"
    L"               tells what an owner-drawn control (a preview, a combo box's face with\n"
    L"               the colours it drew) draws; OK asks every\n"
    L"               page to check its entries, Cancel puts the record back\n"
    L"  pages        prints how many pages the sheet has (with --titles, first a line\n"
    L"               \"page <index>: <title>\" for each)\n"
    L"  dialog       shows a dialog template of ZEPLOR_S through ZEPLOR_U's MyDialogBox\n"
    L"  settings     sends the settings escape of an application through ZEPLOR_G:\n"
    L"               export the printer's settings to a settings file, import one,\n"
    L"               take [PersonalInfo] of an INI file, or store a settings file as\n"
    L"               the printer's default settings; prints the result code and text\n"
    L"  devmode      writes the printer's stored DEVMODE to a file (for print --devmode)\n";

// S_FALSE is a success code as well, so the answers are told apart by value; SUCCEEDED would take
// both for the same.
std::wstring UnloadAnswer(HRESULT answer) {
  return answer == S_OK ? L"S_OK" : answer == S_FALSE ? L"S_FALSE" : L"failed";
}

// Passes only when DllCanUnloadNow answered S_FALSE while the plug-in was held and S_OK after its
// release. A plug-in that answers S_OK both times loads and is reported in full, yet the result is
// 1.
int Probe(const std::wstring& file, const std::wstring& folder, std::wstring* out) {
  PluginProbe probe;
  std::wstring error;
  if (!ProbePlugin(folder, file, &probe, &error)) {
    *out += L"probe failed: " + error + L"\n";
    return 1;
  }
  // Room to spare: with eight hex digits, four letters and a version of ten digits the text comes
  // to 51 characters.
  wchar_t line[128];
  // Reads the signature's bytes in memory order, the lowest first on little-endian Windows:
  // 0x41424344 would show as "DCBA".
  const char* sig = reinterpret_cast<const char*>(&probe.signature);
  swprintf(line, 128, L"  signature 0x%08lX \"%c%c%c%c\"\n  version %lu\n", static_cast<unsigned long>(probe.signature),
           sig[0], sig[1], sig[2], sig[3], static_cast<unsigned long>(probe.version));
  *out += file + L": " + probe.kind + L" plug-in\n" + line;
  *out += L"  DllCanUnloadNow while held: " + UnloadAnswer(probe.unload_while_held) + L"\n";
  *out += L"  DllCanUnloadNow after release: " + UnloadAnswer(probe.unload_after_release) + L"\n";
  return probe.unload_while_held == S_FALSE && probe.unload_after_release == S_OK ? 0 : 1;
}

// Takes the options from args[3] on, behind the two file names. Where --printer or --devmode is
// given twice the later one wins, while settings gather in the order given. The first word that is
// no option and holds no '=' ends the command before anything is printed.
int Print(const std::vector<std::wstring>& args, std::wstring* out) {
  PrintRequest request;
  request.input = args[1];
  request.spool_path = args[2];
  for (size_t i = 3; i < args.size(); ++i) {
    // An option that needs a value is recognised only when a word follows it. A --printer at the
    // very end fails this, holds no '=' either, and so ends in the usage text with 2.
    const bool has_value = i + 1 < args.size();
    if (args[i] == L"--printer" && has_value) {
      // The increment steps over the value, so the loop does not look at it again as an option.
      request.printer = args[++i];
    } else if (args[i] == L"--devmode" && has_value) {
      request.devmode_file = args[++i];
    } else if (args[i] == L"--no-plugins") {
      request.plugins = false;
    } else if (args[i].find(L'=') != std::wstring::npos) {
      // Passed on whole, name and value together. The test for '=' comes after the named options,
      // so it sees only words that none of them took.
      request.settings.push_back(args[i]);
    } else {
      *out += kUsage + std::wstring(L"  settings of print:\n") + PrintSettingsHelp();
      return 2;
    }
  }
  std::wstring error;
  // Has to be set before the call: PrintWithSettings gets the report through the request and has
  // no parameter of its own for it.
  request.report = out;
  if (!PrintWithSettings(request, &error)) {
    *out += L"print failed: " + error + L"\n";
    return 1;
  }
  return 0;
}

// The words of a batch line: split at tabs when the line holds one (a word
// may then hold blanks, such as a printer's name), else at blanks.
std::vector<std::wstring> BatchWords(const std::wstring& line) {
  std::vector<std::wstring> args;
  if (line.find(L'\t') == std::wstring::npos) {
    // Extraction skips runs of white space, so a line of blanks gives no words and Batch passes it
    // over.
    std::wistringstream words(line);
    for (std::wstring word; words >> word;) args.push_back(word);
    return args;
  }
  size_t start = 0;
  // Traced for "a", tab, "b" (three characters): start 0 finds the tab at 1 and takes "a"; start 2
  // finds none, so end becomes 3 and "b" is taken; start 4 is past the size and ends the loop.
  // With a tab last, start equals the size once and gives an empty piece.
  while (start <= line.size()) {
    size_t end = line.find(L'\t', start);
    if (end == std::wstring::npos) end = line.size();
    // Empty pieces are dropped, so columns may be lined up with several tabs; it also means that a
    // batch line cannot carry an empty word.
    if (end > start) args.push_back(line.substr(start, end - start));
    // One past the tab, or one past the line's end after the last word, which is what stops the
    // loop.
    start = end + 1;
  }
  return args;
}

// The commands of a file, one a line; the first that fails ends the batch.
// With `each`, every command runs, and a line "batch: command <n> ended
// <exit code>" follows the report of each, so that a caller tells the
// commands' reports and results apart; each report is written out as its
// command ends.
int Batch(const std::wstring& file, bool each, std::wstring* out) {
  std::wifstream in(file.c_str());
  if (!in) {
    *out += L"cannot read " + file + L"\n";
    return 1;
  }
  std::wstring line;
  int failed = 0, number = 0;
  while (std::getline(in, line)) {
    // A CR left from a CR LF line end would stick to the last word of a line split at tabs, and a
    // file name or option would no longer match. Splitting at blanks would drop it as white space.
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    const std::vector<std::wstring> args = BatchWords(line);
    if (args.empty()) continue;
    // The command adds to the same report string. Without --each the reports of all the lines
    // gather there for the caller to write.
    const int result = RunHostCommand(args, out);
    if (!each) {
      // The failing command's own code becomes the batch's, so a job that ends with 4 gives 4
      // here. With --each the codes stand in the report lines instead, and the batch itself gives
      // 1.
      if (result != 0) return result;
      continue;
    }
    *out += L"batch: command " + std::to_wstring(++number) + L" ended " + std::to_wstring(result) + L"\n";
    if (result != 0) ++failed;
    // Written as each ends: a command that brings the process down leaves
    // the reports of those before it.
    WriteReport(*out, stdout);
    // Cleared once written, or the next command's report would repeat this one. After the last
    // command the caller finds nothing left to write.
    out->clear();
  }
  // Without --each this point is reached only when no command failed, so the result is 0. A file
  // without commands gives 0 too.
  return failed == 0 ? 0 : 1;
}

}  // namespace

// Tries the commands one after another. Each test looks at the number of words before it reads any
// of them, so an empty list falls through to the usage text. A number of words that fits no form
// of a command, such as batch with four, goes the same way. Where a parser fills a request, its
// error is reported in place of the usage text, also with 2; otherwise the command's own result is
// returned.
int RunHostCommand(const std::vector<std::wstring>& args, std::wstring* out) {
  // Two words take the driver set from DriverFolder(). The four-word form below names the folder
  // itself, and install with any other option matches neither.
  if (args.size() >= 2 && args[0] == L"install" && args.size() == 2) return InstallCommand(args[1], DriverFolder(), out);
  if (args.size() == 4 && args[0] == L"install" && args[2] == L"--driver-set")
    return InstallCommand(args[1], args[3], out);
  // The flag tells the two sheets apart: true opens printing preferences, false printer
  // properties.
  if (args.size() == 2 && args[0] == L"preferences") return ShowSheetCommand(args[1], true, out);
  if (args.size() == 2 && args[0] == L"properties") return ShowSheetCommand(args[1], false, out);
  if (args.size() >= 2 && args[0] == L"drive") {
    DRIVEREQUEST request;
    std::wstring error;
    // The parser gets the words behind the command, so the printer name comes first: "drive P ok"
    // arrives as "P" and "ok".
    if (!ParseDriveArguments({args.begin() + 1, args.end()}, &request, &error)) {
      *out += error + L"\n";
      return 2;
    }
    return DriveCommand(request, out);
  }
  if (args.size() >= 2 && args[0] == L"coladjust") {
    COLADJREQUEST request;
    std::wstring error;
    if (!ParseColAdjArguments({args.begin() + 1, args.end()}, &request, &error)) {
      *out += error + L"\n";
      return 2;
    }
    return ColAdjCommand(request, out);
  }
  // Only one word behind the command is asked for here. The template id and the page procedure are
  // left to ParseOutsideArguments, so a complaint about them is its error and not the whole usage
  // text.
  if (args.size() >= 2 && args[0] == L"outside") {
    OUTSIDEREQUEST request;
    std::wstring error;
    if (!ParseOutsideArguments({args.begin() + 1, args.end()}, &request, &error)) {
      *out += error + L"\n";
      return 2;
    }
    return OutsideCommand(request, out);
  }
  // Four words leave room for both options, in either order. An unknown one is named in the
  // report, which says more than the long usage text would.
  if (args.size() >= 2 && args.size() <= 4 && args[0] == L"pages") {
    bool printerSheet = false, titles = false;
    for (size_t i = 2; i < args.size(); ++i) {
      if (args[i] == L"--printer-sheet") {
        printerSheet = true;
      } else if (args[i] == L"--titles") {
        titles = true;
      } else {
        *out += L"unknown option " + args[i] + L"\n";
        return 2;
      }
    }
    return CountPagesCommand(args[1], printerSheet, titles, out);
  }
  if ((args.size() == 2 || args.size() == 4) && args[0] == L"dialog") {
    // The path is taken only from behind --capture; an empty string stands for no capture.
    return DialogCommand(args[1], args.size() == 4 && args[2] == L"--capture" ? args[3] : L"", out);
  }
  // The optional third word is handed on as it stands, an empty string when there is none; this
  // function does not look at its content.
  if ((args.size() == 2 || args.size() == 3) && args[0] == L"apply") {
    return ApplyCommand(args[1], args.size() == 3 ? args[2] : L"", out);
  }
  if (args.size() >= 2 && args[0] == L"probe") {
    // The default, replaced only when --driver-folder stands third with a folder behind it. Any
    // other number of words than two is then refused, with the usage text alone, as print's
    // settings do not concern probe.
    std::wstring folder = DriverFolder();
    if (args.size() == 4 && args[2] == L"--driver-folder") {
      folder = args[3];
    } else if (args.size() != 2) {
      *out += kUsage;
      return 2;
    }
    return Probe(args[1], folder, out);
  }
  // Three words are the least that Print needs: it reads args[1] and args[2] without a check of
  // its own.
  if (args.size() >= 3 && args[0] == L"print") return Print(args, out);
  if (args.size() == 2 && args[0] == L"batch") return Batch(args[1], false, out);
  if (args.size() == 3 && args[0] == L"batch" && args[2] == L"--each") return Batch(args[1], true, out);
  if (args.size() >= 2 && args[0] == L"job") {
    JOBREQUEST request;
    std::wstring error;
    if (!ParseJobArguments({args.begin() + 1, args.end()}, &request, &error)) {
      *out += error + L"\n";
      return 2;
    }
    return JobCommand(request, out);
  }
  // The printer name goes apart from the rest; with two words the list of choices is empty.
  if (args.size() >= 2 && args[0] == L"devoption") return DevOptionCommand(args[1], {args.begin() + 2, args.end()}, out);
  // Here args[1] is the action (export, import, personal or default); the printer name, second in
  // most commands, comes third.
  if (args.size() == 4 && args[0] == L"settings") return SettingsCommand(args[1], args[2], args[3], out);
  if (args.size() == 3 && args[0] == L"devmode") return DevModeCommand(args[1], args[2], out);
  *out += kUsage + std::wstring(L"  settings of print:\n") + PrintSettingsHelp();
  // Code 2 lets a caller tell a mistyped command from one that ran and failed with 1.
  return 2;
}
