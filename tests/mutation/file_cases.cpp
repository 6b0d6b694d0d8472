// Runs damaged settings, preset and device data files through the paths a
// real file takes, one Wine process for many cases, and says for each what
// happened. Driven by mutate_files.py, which makes the files and reads the
// verdicts; a crash or a hang ends this process, and the driver starts it
// again behind the case that did it.
//
//   file_cases <printer> <case list>
//
// Each line of the case list is "<number> <kind> <path>"; kinds:
//   settings  SPRINST_SettingImport on the printer; a refused file must leave
//             the printer's data, DEVMODEs and the user's values as they were;
//             an accepted one is exported to <path>.out for the driver's
//             checks, then the baseline is imported again.
//   default   SPRINST_DefaultSetting, the same refusal check.
//   settingslocked  as settings, the file held open by another handle.
//   personal  SPRINST_PersonalInfoImport (an INI file).
//   preset    the preset file import of the Edit Easy Set dialog: header
//             check and its message arguments, the whole-file import, the
//             preset read back into settings; an accepted preset's text is
//             written to <path>.out.
//   codec     the settings text read by both codecs without the printer.
//   xqf       the file put beside a copy of the driver set under its own name
//             (ZEPLOR_D.XQF, ZEPLOR_C.XQF, ...), and each library loaded,
//             used and freed there.
// Output, one line each: "START <n>" before and "CASE <n> <kind> <code>
// <verdict> [detail]" after a case; verdicts are ok, refused or FAULT:<class>.
#include <windows.h>
#include <winspool.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/contracts/dproc_funcs.h"
#include "common/loader/bind_export.h"
#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/oemdev_locate.h"
#include "dproc/uni/presets/dialogs/preset_file.h"
#include "dproc/uni/presets/exchange/codec/settings_codec.h"
#include "dproc/uni/presets/exchange/codec/oemdev_fits.h"
#include "dproc/uni/presets/exchange/entries/preset_entry.h"
#include "dproc/uni/presets/exchange/text/ini_doc.h"
#include "dproc/uni/presets/store/preset_chunks.h"
#include "dproc/uni/presets/store/preset_list.h"
#include "dproc/uni/presets/store/preset_store.h"
#include "dproc/uni/sheet/controls/library_texts.h"
#include "dproc/uni/sheet/controls/message_text.h"

namespace {

std::string Narrow(const std::wstring& text) {
  std::string out(text.size() * 3 + 1, '\0');
  const int n = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, out.data(), static_cast<int>(out.size()), nullptr,
                                    nullptr);
  out.resize(n > 0 ? n - 1 : 0);
  return out;
}

std::wstring Wide(const std::string& text) {
  std::wstring out(text.size() + 1, L'\0');
  const int n = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, out.data(), static_cast<int>(out.size()));
  out.resize(n > 0 ? n - 1 : 0);
  return out;
}

std::wstring ModuleFolder() {
  WCHAR path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path);
  return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

// Everything an import may change, as one comparable text: the printer's
// key in the spooler's registry (its data values), its DEVMODEs of level 2
// and 9, and the user's values of the driver.
class PrinterState {
 public:
  static std::string Take(const std::wstring& printerName) {
    std::ostringstream out;
    HANDLE printer = nullptr;
    if (!OpenPrinterW(const_cast<WCHAR*>(printerName.c_str()), &printer, nullptr)) return "unopenable";
    // The spooler's own key of the printer: its data values and the stored
    // DEVMODEs (Wine's EnumPrinterDataW enumerates nothing).
    HKEY spooled = nullptr;
    const std::wstring spoolerKey = L"System\\CurrentControlSet\\Control\\Print\\Printers\\" + printerName;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, spoolerKey.c_str(), 0, KEY_READ, &spooled) == ERROR_SUCCESS) {
      Tree(spooled, "printer", &out);
      RegCloseKey(spooled);
    }
    for (DWORD level : {2u, 9u}) {
      DWORD needed = 0;
      GetPrinterW(printer, level, nullptr, 0, &needed);
      std::vector<BYTE> info(needed);
      if (needed == 0 || !GetPrinterW(printer, level, info.data(), needed, &needed)) continue;
      DEVMODEW* dm = level == 9 ? reinterpret_cast<PRINTER_INFO_9W*>(info.data())->pDevMode
                                : reinterpret_cast<PRINTER_INFO_2W*>(info.data())->pDevMode;
      if (dm != nullptr)
        out << "devmode " << level << " "
            << std::string(reinterpret_cast<char*>(dm), static_cast<size_t>(dm->dmSize) + dm->dmDriverExtra) << "\n";
    }
    ClosePrinter(printer);
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\VELMORA", 0, KEY_READ, &key) == ERROR_SUCCESS) {
      Tree(key, "", &out);
      RegCloseKey(key);
    }
    return out.str();
  }

 private:
  static void Tree(HKEY key, const std::string& path, std::ostringstream* out) {
    for (DWORD index = 0;; ++index) {
      WCHAR name[16384];
      DWORD nameChars = ARRAYSIZE(name), type = 0, dataBytes = 0;
      if (RegEnumValueW(key, index, name, &nameChars, nullptr, &type, nullptr, &dataBytes) != ERROR_SUCCESS) break;
      std::vector<BYTE> data(dataBytes + 2);
      nameChars = ARRAYSIZE(name);
      RegEnumValueW(key, index, name, &nameChars, nullptr, &type, data.data(), &dataBytes);
      *out << "value " << path << "\\" << Narrow(name) << " " << type << " "
           << std::string(reinterpret_cast<char*>(data.data()), dataBytes) << "\n";
    }
    for (DWORD index = 0;; ++index) {
      WCHAR name[256];
      DWORD nameChars = ARRAYSIZE(name);
      if (RegEnumKeyExW(key, index, name, &nameChars, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
      HKEY child = nullptr;
      if (RegOpenKeyExW(key, name, 0, KEY_READ, &child) != ERROR_SUCCESS) continue;
      Tree(child, path + "\\" + Narrow(name), out);
      RegCloseKey(child);
    }
  }
};

// The private settings of the user's DEVMODE (level 9) as the spooler
// stores them; false when there is none.
bool StoredOEMDev(const std::wstring& printerName, OEMDEV* out) {
  HANDLE printer = nullptr;
  if (!OpenPrinterW(const_cast<WCHAR*>(printerName.c_str()), &printer, nullptr)) return false;
  DWORD needed = 0;
  GetPrinterW(printer, 9, nullptr, 0, &needed);
  std::vector<BYTE> info(needed);
  const OEMDEV* stored = nullptr;
  if (needed != 0 && GetPrinterW(printer, 9, info.data(), needed, &needed)) {
    DEVMODEW* dm = reinterpret_cast<PRINTER_INFO_9W*>(info.data())->pDevMode;
    stored = dm != nullptr ? FindOEMDevPtr(dm) : nullptr;
    if (stored != nullptr) *out = *stored;
  }
  ClosePrinter(printer);
  return stored != nullptr;
}

// The stored private settings of level 9 keep their checksum.
bool StoredOEMDevIsSound(const std::wstring& printerName) {
  auto oem = std::make_unique<OEMDEV>();
  return StoredOEMDev(printerName, oem.get()) && CalcOEMDevChecksum(oem.get()) == oem->dwCheckSum;
}

// The printer's stored settings as a settings text: the private settings of
// the user's DEVMODE (level 9) and the printer data "DevOption" and
// "CustomPaperData" as stored, without the lists. Read here rather than
// through the export, which takes the DEVMODE the spooler's driver hands out
// and Wine's PostScript driver keeps that once per process.
bool WriteStoredSettings(const std::wstring& printerName, const std::wstring& path) {
  auto oem = std::make_unique<OEMDEV>();
  if (!StoredOEMDev(printerName, oem.get())) return false;
  HANDLE printer = nullptr;
  if (!OpenPrinterW(const_cast<WCHAR*>(printerName.c_str()), &printer, nullptr)) return false;
  SettingsWorkRecord work;
  work.oem = oem.get();
  DWORD type = 0, needed = 0;
  GetPrinterDataW(printer, const_cast<WCHAR*>(L"DevOption"), &type, reinterpret_cast<BYTE*>(&work.devOption),
                  sizeof work.devOption, &needed);
  GetPrinterDataW(printer, const_cast<WCHAR*>(L"CustomPaperData"), &type, reinterpret_cast<BYTE*>(&work.customPaper),
                  sizeof work.customPaper, &needed);
  ClosePrinter(printer);
  IniDocPtr doc(IniCreate());
  return doc != nullptr && SettingsCodec(kCodecWrite, doc.get(), &work) && IniWriteFile(doc.get(), path.c_str());
}

struct Exports {
  HMODULE library = nullptr;
  PFN_SPRINST_SettingExport exportSettings = nullptr;
  PFN_SPRINST_SettingImport importSettings = nullptr;
  PFN_SPRINST_PersonalInfoImport personal = nullptr;
  PFN_SPRINST_DefaultSetting defaults = nullptr;
};

class Runner {
 public:
  Runner(std::wstring printer, Exports exports) : printer_(std::move(printer)), printerA_(Narrow(printer_)), x_(exports) {
    baseline_ = Narrow(ModuleFolder()) + "mutation_baseline.vsf";
    baselineCode_ = x_.exportSettings(printerA_.c_str(), baseline_.c_str());
    driverSet_ = ModuleFolder() + L"mutation_set\\";
  }
  bool ready() const { return baselineCode_ == 0; }

  void Run(int number, const std::string& kind, const std::string& path) {
    printf("START %d\n", number);
    fflush(stdout);
    std::string verdict = "ok", detail;
    long code = 0;
    if (kind == "settings" || kind == "default" || kind == "personal") {
      code = Import(kind, path, &verdict, &detail);
    } else if (kind == "settingslocked") {
      // Another program holds the file open without sharing it.
      HANDLE held = CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
      code = Import("settings", path, &verdict, &detail);
      if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
    } else if (kind == "preset") {
      code = Preset(path, &verdict, &detail);
    } else if (kind == "makepreset") {
      code = MakePreset(path, &verdict);
    } else if (kind == "makechunks") {
      code = MakeChunks(path, &verdict);
    } else if (kind == "chunks") {
      code = StoredChunks(path, &verdict, &detail);
    } else if (kind == "codec") {
      code = Codec(path, &verdict);
    } else if (kind == "xqf") {
      code = DataFile(path, &verdict, &detail);
    } else {
      verdict = "unknown-kind";
    }
    printf("CASE %d %s %ld %s %s\n", number, kind.c_str(), code, verdict.c_str(), detail.c_str());
    fflush(stdout);
  }

 private:
  long Import(const std::string& kind, const std::string& path, std::string* verdict, std::string* detail) {
    const std::string before = PrinterState::Take(printer_);
    const PFN_SPRINST_Setting call =
        kind == "settings" ? x_.importSettings : kind == "default" ? x_.defaults : x_.personal;
    const long code = call(printerA_.c_str(), path.c_str());
    const std::string after = PrinterState::Take(printer_);
    if (!StoredOEMDevIsSound(printer_)) {
      *verdict = "FAULT:stored-checksum";
    } else if (code != 0 && kind != "personal" && after != before) {
      *verdict = "FAULT:partial-import";
      *detail = FirstDifference(before, after);
    } else if (code != 0) {
      *verdict = "refused";
    } else if (kind == "settings") {
      if (!WriteStoredSettings(printer_, Wide(path + ".out"))) *verdict = "FAULT:stored-settings-unreadable";
    }
    if (code == 0 && kind != "personal" && after != before) {
      if (x_.importSettings(printerA_.c_str(), baseline_.c_str()) != 0) *detail += " baseline-restore-failed";
    }
    return code;
  }

  long Preset(const std::string& path, std::string* verdict, std::string* detail) {
    const std::wstring wpath = Wide(path);
    EASYSETHEADER header{};
    const bool readable = ReadEasySetFileHeader(wpath.c_str(), &header) != FALSE;
    const PresetFileDriver driver{L"VELMORA lumero M5X PS", false, GetLanguageTag(), L"1.2.6"};
    const PresetFileVerdict check =
        CheckPresetFileImport(readable ? &header : nullptr, L"Mutated", std::vector<std::wstring>{}, driver);
    // The file's texts reach a message only as arguments, never as its format.
    for (const std::wstring& argument : check.arguments) {
      const MESSAGEARG args[2] = {{true, 0, argument.c_str()}, {true, 0, L""}};
      if (argument.size() < 200 && FormatMessageArgs(L"<%s>", args) != L"<" + argument + L">")
        *verdict = "FAULT:format-from-file";
    }
    // The dialog imports only what its checks let go (a version question
    // answered yes).
    EasySetEntry* entry =
        check.kind == PresetFileVerdict::Refuse ? nullptr : ImportPresetFromFile(wpath.c_str(), L"Mutated", L"");
    if (entry == nullptr) {
      if (*verdict == "ok") *verdict = "refused";
      *detail = "row " + std::to_string(check.messageRow) + (readable ? " header-read" : " header-unread");
      return check.kind == PresetFileVerdict::Accept ? 7 : check.messageRow;
    }
    OEMDEV oem{};
    HANDLE printer = nullptr;
    OpenPrinterW(const_cast<WCHAR*>(printer_.c_str()), &printer, nullptr);
    std::unique_ptr<SettingsWorkRecord> work = LoadPresetWork(printer, *entry, &oem);
    if (printer != nullptr) ClosePrinter(printer);
    if (work == nullptr) {
      *verdict = "FAULT:accepted-preset-unreadable";
    } else if (!ExportPresetToFile(*entry, Wide(path + ".out").c_str())) {
      *detail = "not-written";
    }
    FreePresetEntry(entry);
    return 0;
  }

  // A preset of the printer's stored settings, as Save Easy Set makes it,
  // written as the Edit Easy Set dialog exports it: a seed for the cases.
  long MakePreset(const std::string& path, std::string* verdict) {
    auto oem = std::make_unique<OEMDEV>();
    StoredOEMDev(printer_, oem.get());
    HANDLE printer = nullptr;
    if (!OpenPrinterW(const_cast<WCHAR*>(printer_.c_str()), &printer, nullptr)) return 1;
    const uint8_t flags[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    EasySetEntry* entry = BuildPresetEntry(L"Seed preset", L"Made from the printer's settings", flags, 0, 1, 3,
                                           printer, oem.get());
    ClosePrinter(printer);
    const bool written = entry != nullptr && ExportPresetToFile(*entry, Wide(path).c_str());
    if (entry != nullptr) FreePresetEntry(entry);
    if (!written) *verdict = "not-made";
    return written ? 0 : 1;
  }

  // Three presets of the printer's settings as the store keeps them: the
  // records back to back, before they are cut into registry chunks.
  long MakeChunks(const std::string& path, std::string* verdict) {
    HANDLE printer = nullptr;
    if (!OpenPrinterW(const_cast<WCHAR*>(printer_.c_str()), &printer, nullptr)) return 1;
    auto oem = std::make_unique<OEMDEV>();
    StoredOEMDev(printer_, oem.get());
    EasySetList list;
    const uint8_t flags[8] = {1, 1, 1, 1, 1, 1, 0, 1};
    for (const WCHAR* name : {L"First", L"Second \x00E4", L"Third"}) {
      EasySetEntry* entry = BuildPresetEntry(name, L"stored", flags, 0, 1, 2, printer, oem.get());
      if (entry != nullptr) AppendEasySet(&list, entry, kPresetPersonal);
    }
    ClosePrinter(printer);
    const std::vector<BYTE> bytes = JoinPresetRecords(&list, kPresetPersonal);
    ClearEasySetList(&list);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (bytes.empty() || !out) *verdict = "not-made";
    return bytes.empty() ? 1 : 0;
  }

  // Damaged stored preset bytes read as the store reads the registry's
  // chunks, and every preset taken from them read back into settings; a
  // preset read whole must hold values the model can take.
  long StoredChunks(const std::string& path, std::string* verdict, std::string* detail) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ChunkValues values(bytes);
    PresetChunkBytes stored;
    if (!ReadPresetChunks(values, &stored)) {
      *verdict = "refused";
      return 7;
    }
    EasySetList list;
    const int taken = AppendStoredPresets(stored, &list, kPresetPersonal);
    HANDLE printer = nullptr;
    OpenPrinterW(const_cast<WCHAR*>(printer_.c_str()), &printer, nullptr);
    int read = 0;
    auto current = std::make_unique<OEMDEV>();
    StoredOEMDev(printer_, current.get());
    for (EasySetEntry* entry = list.first; entry != nullptr; entry = entry->next) {
      // Applied to the printer's own settings, as the preset bar applies it.
      auto oem = std::make_unique<OEMDEV>(*current);
      std::unique_ptr<SettingsWorkRecord> work = LoadPresetWork(printer, *entry, oem.get());
      if (work == nullptr) continue;
      ++read;
      if (!ImportedOEMDevFits(SETTINGSMODEL{}, *oem)) *verdict = "FAULT:stored-out-of-range";
    }
    if (printer != nullptr) ClosePrinter(printer);
    ClearEasySetList(&list);
    *detail += " taken " + std::to_string(taken) + " read " + std::to_string(read);
    if (taken == 0) *verdict = "refused";
    return taken == 0 ? 7 : 0;
  }

  // Stored bytes as the registry would hold them: 16384-byte chunks and
  // their count.
  class ChunkValues : public NamedValues {
   public:
    explicit ChunkValues(const std::string& bytes) : bytes_(bytes) {}
    DWORD Read(const WCHAR* name, DWORD* type, BYTE* data, DWORD size, DWORD* got) const override {
      std::string value;
      if (wcscmp(name, kPresetChunkCountValue) == 0) {
        const DWORD count = static_cast<DWORD>((bytes_.size() + kPresetChunkBytes - 1) / kPresetChunkBytes);
        value.assign(reinterpret_cast<const char*>(&count), sizeof count);
        *type = REG_DWORD;
      } else {
        unsigned n = 0;
        if (swscanf(name, L"EasySetData%u", &n) != 1 || n == 0 || (n - 1) * size_t{kPresetChunkBytes} >= bytes_.size())
          return ERROR_FILE_NOT_FOUND;
        value = bytes_.substr((n - 1) * size_t{kPresetChunkBytes}, kPresetChunkBytes);
        *type = REG_BINARY;
      }
      *got = static_cast<DWORD>(value.size());
      if (data == nullptr || size < value.size()) return data == nullptr && size == 0 ? ERROR_SUCCESS : ERROR_MORE_DATA;
      memcpy(data, value.data(), value.size());
      return ERROR_SUCCESS;
    }
    DWORD Write(const WCHAR*, DWORD, const BYTE*, DWORD) override { return ERROR_ACCESS_DENIED; }
    DWORD Remove(const WCHAR*) override { return ERROR_ACCESS_DENIED; }

   private:
    std::string bytes_;
  };

  static long Codec(const std::string& path, std::string* verdict) {
    IniDocPtr doc(IniReadFile(Wide(path).c_str()));
    if (doc == nullptr) {
      *verdict = "refused";
      return 7;
    }
    OEMDEV oem{};
    SettingsWorkRecord settings;
    settings.oem = &oem;
    const BOOL settingsOk = SettingsCodec(kCodecRead, doc.get(), &settings);
    SettingsWorkRecord preset;
    preset.oem = &oem;
    for (uint8_t& flag : preset.header.restoreFlags) flag = 1;
    const BOOL presetOk = PresetCodec(kCodecRead, doc.get(), &preset);
    DWORD bytes = 0;
    WCHAR* text = IniToText(doc.get(), &bytes);
    if (text != nullptr) GlobalFree(text);
    if (!settingsOk || !presetOk) *verdict = "refused";
    return settingsOk && presetOk ? 0 : 7;
  }

  // The driver set copied once beside the program; each case puts its file
  // there under the name of the data file it damages.
  bool MakeDriverSet() {
    if (driverSetMade_) return true;
    CreateDirectoryW(driverSet_.c_str(), nullptr);
    for (const WCHAR* name : {L"ZEPLOR_U.DLL", L"ZEPLOR_D.DLL", L"ZEPLOR_C.DLL", L"ZEPLOR_G.DLL", L"ZEPLOR_S.DLL",
                              L"ZEPLOR_R.DLL", L"ZEPLOR_D.XQF", L"ZEPLOR_C.XQF", L"ZEPLOR_M.XQF", L"ZEPLOR__.XQF"}) {
      if (!CopyFileW((ModuleFolder() + name).c_str(), (driverSet_ + name).c_str(), FALSE)) return false;
    }
    driverSetMade_ = true;
    return true;
  }

  long DataFile(const std::string& path, std::string* verdict, std::string* detail) {
    if (!MakeDriverSet()) {
      *verdict = "no-driver-set";
      return 1;
    }
    const std::wstring wpath = Wide(path);
    // The damaged file's name says which data file it stands for:
    // "<anything>.ZEPLOR_D.XQF" and so on.
    const size_t dot = wpath.find(L".ZEPLOR_");
    const std::wstring target = dot == std::wstring::npos ? L"ZEPLOR_D.XQF" : wpath.substr(dot + 1);
    const std::wstring placed = driverSet_ + target;
    if (!CopyFileW(wpath.c_str(), placed.c_str(), FALSE)) {
      *verdict = "not-placed";
      return 1;
    }
    long loaded = 0;
    for (const WCHAR* name : {L"ZEPLOR_D.DLL", L"ZEPLOR_C.DLL", L"ZEPLOR_G.DLL", L"ZEPLOR_U.DLL"}) {
      HMODULE library = LoadLibraryW((driverSet_ + name).c_str());
      if (library == nullptr) continue;
      ++loaded;
      if (wcscmp(name, L"ZEPLOR_U.DLL") == 0) UseUiLibrary(library, detail);
      FreeLibrary(library);
    }
    CopyFileW((ModuleFolder() + target).c_str(), placed.c_str(), FALSE);
    *verdict = "ok";
    return 4 - loaded;
  }

  // What a property sheet asks first: the printer's first settings, which
  // load the model, the constraint rules and the device library.
  void UseUiLibrary(HMODULE library, std::string* detail) {
    auto reset = ZEPLOR_BIND_DPROC(library, Prc_ResetDocDMode);
    if (reset == nullptr) return;
    HANDLE printer = nullptr;
    if (!OpenPrinterW(const_cast<WCHAR*>(printer_.c_str()), &printer, nullptr)) return;
    const LONG size = DocumentPropertiesW(nullptr, printer, const_cast<WCHAR*>(printer_.c_str()), nullptr, nullptr, 0);
    ClosePrinter(printer);
    if (size <= 0) return;
    std::vector<BYTE> whole(static_cast<size_t>(size) + 256 + sizeof(OEMDEV));
    auto* dm = reinterpret_cast<DEVMODEW*>(whole.data());
    dm->dmSize = sizeof(DEVMODEW);
    dm->dmDriverExtra = static_cast<WORD>(256 + sizeof(OEMDEV));
    auto* oem = reinterpret_cast<OEMDEV*>(whole.data() + dm->dmSize + 256);
    if (!reset(dm, oem, nullptr, printer_.c_str())) *detail = "no-first-settings";
  }

  static std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream x(a), y(b);
    std::string lx, ly;
    while (true) {
      const bool gx = static_cast<bool>(std::getline(x, lx));
      const bool gy = static_cast<bool>(std::getline(y, ly));
      if (!gx && !gy) return "?";
      if (lx != ly || gx != gy) {
        const std::string& line = gx ? lx : ly;
        return line.substr(0, std::min<size_t>(line.find(' ', line.find(' ') + 1), 80));
      }
    }
  }

  std::wstring printer_;
  std::string printerA_;
  Exports x_;
  std::string baseline_;
  long baselineCode_ = -1;
  std::wstring driverSet_;
  bool driverSetMade_ = false;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: file_cases <printer> <case list>\n");
    return 2;
  }
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  Exports x;
  x.library = LoadLibraryW((ModuleFolder() + L"ZEPLOR_U.DLL").c_str());
  if (x.library == nullptr) return 3;
  x.exportSettings = ZEPLOR_BIND_DPROC(x.library, SPRINST_SettingExport);
  x.importSettings = ZEPLOR_BIND_DPROC(x.library, SPRINST_SettingImport);
  x.personal = ZEPLOR_BIND_DPROC(x.library, SPRINST_PersonalInfoImport);
  x.defaults = ZEPLOR_BIND_DPROC(x.library, SPRINST_DefaultSetting);
  Runner runner(argv[1], x);
  if (!runner.ready()) {
    fprintf(stderr, "the printer's settings cannot be exported\n");
    return 4;
  }
  std::ifstream list(Narrow(argv[2]));
  std::string line;
  while (std::getline(list, line)) {
    std::istringstream fields(line);
    int number = 0;
    std::string kind, path;
    if (!(fields >> number >> kind) || !std::getline(fields >> std::ws, path)) continue;
    runner.Run(number, kind, path);
  }
  printf("DONE\n");
  return 0;
}
