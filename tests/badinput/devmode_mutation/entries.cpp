/*
 * Runs one DEVMODE, given as raw bytes, through the driver entries that read it and gathers what
 * goes wrong as findings. RunEntries sets the order: conversion on the user-interface and render
 * sides, capabilities, library exports, then on request the document sheet and a print job. The
 * user-interface side's converted DEVMODE opens the sheet, and is printed when the input lacks the
 * host's shape. The conversion and capability calls work on fenced memory, so an overrun there
 * ends the program instead of becoming a finding. g_currentEntry names the entry being run, and
 * Find stamps it on the finding.
 */
#include "entries.h"

#include <winspool.h>
#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <regex>

#include "common/oemdev/oemdev.h"
#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/oemdev_validate.h"
#include "devmode_fence.h"
#include "dproc/uni/presets/exchange/codec/oemdev_keys.h"
#include "dsc_document.h"
#include "dialog_answer.h"
#include "host_devmode.h"
#include "host_sheet.h"
#include "plugin_host.h"
#include "render_print.h"

// The pointer itself is volatile, so an assignment is really stored before the entry it announces
// is called, even if that call never returns.
const char* volatile g_currentEntry = "";

namespace {

// Offset of the private OEMDEV record in a host DEVMODE: the public DEVMODEW comes first, then the
// host's own private part, then the record.
constexpr size_t kRecordAt = sizeof(DEVMODEW) + kHostPrivateSize;

// The public DEVMODE as the application's memory holds it: every byte its
// dmSize and dmDriverExtra claim exists (zeros where the bytes given end
// early); nothing beyond.
class AppDevMode {
 public:
  // The extent is the largest of the bytes given, the claimed dmSize + dmDriverExtra, and one
  // DEVMODEW. For example, 100 bytes claiming 220 and 1000 get 1220 bytes, with 100 to 1219 zero.
  explicit AppDevMode(const DevModeBytes& bytes) {
    size_t extent = bytes.size();
    // The two claims are read only when the input is long enough to hold both of them; a shorter
    // input claims nothing.
    if (bytes.size() >= offsetof(DEVMODEW, dmDriverExtra) + sizeof(WORD)) {
      const auto* dm = reinterpret_cast<const DEVMODEW*>(bytes.data());
      extent = std::max<size_t>(extent, size_t{dm->dmSize} + dm->dmDriverExtra);
    }
    // Even an empty input gets a whole DEVMODEW, because callers read dmFields through dm()
    // without asking for the length.
    extent = std::max(extent, sizeof(DEVMODEW));
    fence_ = std::make_unique<Fenced>(extent);
    std::memset(fence_->data(), 0, extent);
    std::memcpy(fence_->data(), bytes.data(), bytes.size());
  }
  DEVMODEW* dm() const { return reinterpret_cast<DEVMODEW*>(fence_->data()); }
  // No bounds check here: callers take kRecordAt only after HostShaped has accepted the bytes.
  BYTE* at(size_t offset) const { return fence_->data() + offset; }

 private:
  std::unique_ptr<Fenced> fence_;
};

// A null ShapeProblem means the shape fits. The answer decides whether an entry sees the input's
// own private record or the seed's, and which bytes the job prints.
bool HostShaped(const DevModeBytes& bytes) { return HostDevMode::FromBytes(bytes.data(), bytes.size()).ShapeProblem() == nullptr; }

// Whether every text field of the record ends inside its bytes.
std::string UnterminatedText(const OEMDEV& r) {
  // The result is the name of the first field without a terminator, or an empty string when they
  // all end in time.
  const auto* base = reinterpret_cast<const uint8_t*>(&r);
  for (const OemKey& key : OemDevKeys()) {
    const size_t n = key.fieldBytes;
    if (key.spec.form == FieldForm::TextA) {
      if (std::memchr(base + key.spec.offset, 0, n) == nullptr) return std::string(key.key.begin(), key.key.end());
    } else if (key.spec.form == FieldForm::Text) {
      // Wide text is scanned as byte pairs at even offsets, and both bytes must be zero. In 41 00
      // 00 42 the two middle zeros belong to different characters, so the field counts as
      // unterminated.
      const auto* w = reinterpret_cast<const uint8_t*>(base + key.spec.offset);
      bool ended = false;
      for (size_t i = 0; i + 1 < n && !ended; i += 2) ended = w[i] == 0 && w[i + 1] == 0;
      if (!ended) return std::string(key.key.begin(), key.key.end());
    }
  }
  // These three are measured in characters, not bytes, so the numbers must stay equal to the array
  // lengths in OEMDEV: a larger one would search into the next field.
  auto ends = [](const WCHAR* t, size_t n) { return std::find(t, t + n, L'\0') != t + n; };
  if (!ends(r.szJobName, 65)) return "szJobName";
  if (!ends(r.szHostProcessName, 16)) return "szHostProcessName";
  if (!ends(r.szPresetName, 32)) return "szPresetName";
  return {};
}

// Takes the entry's name from g_currentEntry, so that must be set before a check runs, or the
// finding is charged to the entry before.
void Find(std::vector<Finding>* out, const std::string& cls, const std::string& what) {
  out->push_back({cls, g_currentEntry, what});
}

// What a DevMode conversion handed back.
// `carried`: the input's private part was this model's, so the public
// copies and orientation it marked were carried into the record (a private
// part that is not is replaced by the model's defaults alone).
void CheckConverted(const Entries& e, const DEVMODEW& dm, const OEMDEV& r, bool carried, std::vector<Finding>* out) {
  if (!IsValidOEMDev(nullptr, nullptr, &r)) Find(out, "record handed back not valid", "header or checksum");
  if (std::string t = UnterminatedText(r); !t.empty()) Find(out, "text without terminator handed back", t);
  // The public count matters only when DM_COPIES marks it as set; the record's nCopies below has
  // no such mark and must be in range regardless.
  if ((dm.dmFields & DM_COPIES) != 0 && (dm.dmCopies < 1 || dm.dmCopies > e.copiesMax))
    Find(out, "public value out of range", "dmCopies " + std::to_string(dm.dmCopies));
  if (r.nCopies < 1 || r.nCopies > e.copiesMax) Find(out, "private value out of range", "nCopies " + std::to_string(r.nCopies));
  if (carried && (dm.dmFields & DM_COPIES) != 0 && dm.dmCopies != r.nCopies)
    Find(out, "public and private disagree",
         "dmCopies " + std::to_string(dm.dmCopies) + " nCopies " + std::to_string(r.nCopies));
  if (carried && (dm.dmFields & DM_ORIENTATION) != 0 && dm.dmOrientation != r.nOrientation)
    Find(out, "public and private disagree",
         "dmOrientation " + std::to_string(dm.dmOrientation) + " nOrientation " + std::to_string(r.nOrientation));
  // A public paper size of 0 is accepted beside any private one. Neither this check nor the one
  // for the source looks at dmFields or at `carried`.
  if (dm.dmPaperSize != r.nPaperSize && dm.dmPaperSize != 0)
    Find(out, "public and private disagree",
         "dmPaperSize " + std::to_string(dm.dmPaperSize) + " nPaperSize " + std::to_string(r.nPaperSize));
  if (dm.dmDefaultSource != r.nDefaultSource)
    Find(out, "public and private disagree",
         "dmDefaultSource " + std::to_string(dm.dmDefaultSource) + " nDefaultSource " + std::to_string(r.nDefaultSource));
}

// OEMDM_CONVERT and OEMDM_MERGE of the application's DEVMODE into the
// host's current one, on one plug-in side. The host hands on the
// application's private part only when the DEVMODE has its shape;
// otherwise its own.
void Convert(const Entries& e, IPrintOemCommon* plugin, const char* side, const DevModeBytes& seed,
             const DevModeBytes& bytes, std::vector<Finding>* out, DevModeBytes* converted) {
  for (DWORD mode : {DWORD{OEMDM_CONVERT}, DWORD{OEMDM_MERGE}}) {
    // Static because g_currentEntry keeps pointing into this string after the function returns; a
    // local one would leave it dangling.
    static std::string name;
    name = std::string(side) + (mode == OEMDM_CONVERT ? " DevMode CONVERT" : " DevMode MERGE");
    g_currentEntry = name.c_str();
    AppDevMode in(bytes);
    // The seed's record gets a fence of its own, ending exactly at sizeof(OEMDEV). The seed must
    // therefore reach at least that far beyond kRecordAt.
    Fenced seedRecord(seed.data() + kRecordAt, sizeof(OEMDEV));
    void* inRecord = HostShaped(bytes) ? static_cast<void*>(in.at(kRecordAt)) : seedRecord.data();
    // A fresh copy of the seed for each mode, since the plug-in writes its result here; MERGE must
    // not start from what CONVERT left.
    Fenced current(seed.data(), seed.size());
    OEMDMPARAM p{};
    p.cbSize = sizeof p;
    p.hPrinter = e.printer;
    p.pPublicDMIn = in.dm();
    p.pOEMDMIn = inRecord;
    p.pPublicDMOut = reinterpret_cast<DEVMODEW*>(current.data());
    p.pOEMDMOut = current.data() + kRecordAt;
    p.cbBufSize = sizeof(OEMDEV);
    // Worked out before the call, from the input as it was handed over. Without DM_COPIES in the
    // input this is false, and CheckConverted then skips the orientation comparison as well as the
    // copies.
    const bool carried = (in.dm()->dmFields & DM_COPIES) != 0 &&
                         IsValidOEMDev(e.printer, in.dm(), static_cast<const OEMDEV*>(inRecord));
    const HRESULT hr = plugin->DevMode(mode, &p);
    // Success codes other than S_OK count as failures too. The output is then neither checked nor
    // kept, so `converted` stays as the caller passed it.
    if (hr != S_OK) {
      Find(out, "conversion failed", "HRESULT " + std::to_string(hr));
      continue;
    }
    CheckConverted(e, *p.pPublicDMOut, *static_cast<OEMDEV*>(p.pOEMDMOut), carried, out);
    // Keeps the whole DEVMODE, public part and host part included, because the sheet and the job
    // are built from it.
    if (converted != nullptr && mode == OEMDM_CONVERT)
      converted->assign(reinterpret_cast<const char*>(current.data()), current.size());
  }
}

struct Capability {
  WORD id;
  size_t entry;  // bytes per entry of the list answer; 0: no list
};
// The smallest and largest user size: one pair of 32-bit values, and the
// answer packs them into one number.
bool IsExtent(WORD id) { return id == DC_MINEXTENT || id == DC_MAXEXTENT; }
// Entry sizes are in bytes: a bin name is 24 WCHARs (48), a paper name 64 (128). The last two ids
// are no DC_ constants and ask how an unknown question is answered.
constexpr Capability kCapabilities[] = {
    {DC_FIELDS, 0}, {DC_PAPERS, 2}, {DC_PAPERSIZE, 8}, {DC_MINEXTENT, 0}, {DC_MAXEXTENT, 0},
    {DC_BINS, 2}, {DC_DUPLEX, 0}, {DC_SIZE, 0}, {DC_EXTRA, 0}, {DC_VERSION, 0}, {DC_DRIVER, 0},
    {DC_BINNAMES, 48}, {DC_ENUMRESOLUTIONS, 8}, {DC_TRUETYPE, 0}, {DC_PAPERNAMES, 128}, {DC_ORIENTATION, 0},
    {DC_COPIES, 0}, {DC_COLLATE, 0}, {DC_PRINTRATE, 0}, {DC_PRINTRATEUNIT, 0}, {DC_MEDIAREADY, 128},
    {DC_STAPLE, 0}, {DC_PRINTRATEPPM, 0}, {DC_COLORDEVICE, 0}, {DC_NUP, 4}, {DC_MEDIATYPENAMES, 128},
    {DC_MEDIATYPES, 4}, {0, 0}, {0xFFFF, 0},
};

// The user-interface plug-in's device capabilities with the application's
// DEVMODE and private part as they came.
void Capabilities(const Entries& e, const DevModeBytes& seed, const DevModeBytes& bytes, std::vector<Finding>* out) {
  // Each list is asked for twice: first without a buffer for the count, then with a fenced buffer
  // of exactly that many entries. If DC_PAPERS answers 30, the buffer has 60 bytes, and writing a
  // 31st paper hits the guard page.
  g_currentEntry = "UI DeviceCapabilities";
  AppDevMode in(bytes);
  Fenced seedRecord(seed.data() + kRecordAt, sizeof(OEMDEV));
  void* record = HostShaped(bytes) ? static_cast<void*>(in.at(kRecordAt)) : seedRecord.data();
  WCHAR device[] = L"lumero M5X";
  for (const Capability& c : kCapabilities) {
    DWORD count = 0;
    // The extents have no entry count to compare, so their packed answer is ignored; only the
    // fence behind the 8 bytes judges the call.
    if (IsExtent(c.id)) {
      Fenced pair(8);
      e.ui->DeviceCapabilities(nullptr, e.printer, device, c.id, pair.data(), in.dm(), record, 0, &count);
      continue;
    }
    HRESULT hr = e.ui->DeviceCapabilities(nullptr, e.printer, device, c.id, nullptr, in.dm(), record, 0, &count);
    if (hr != S_OK || c.entry == 0 || count == 0 || count == GDI_ERROR) continue;
    // Bounds the allocation that follows: at most 100000 entries of 128 bytes, 12.8 million bytes.
    // GDI_ERROR has already been sorted out above, as it is a refusal and not a count.
    if (count > 100000) {
      Find(out, "capability answer out of range", std::to_string(c.id) + ": " + std::to_string(count));
      continue;
    }
    Fenced answer(count * c.entry);
    // Starts at 0, so a second call that fails without setting a count raises no finding.
    DWORD again = 0;
    e.ui->DeviceCapabilities(nullptr, e.printer, device, c.id, answer.data(), in.dm(), record, count, &again);
    if (again > count && again != GDI_ERROR)
      Find(out, "capability answer out of range",
           std::to_string(c.id) + ": " + std::to_string(again) + " written after " + std::to_string(count));
  }
}

// The user-interface library's exports for callers outside the set: the
// application's public DEVMODE merged into the printer's record, and device
// capabilities with the record as it came.
void LibraryExports(const Entries& e, const DevModeBytes& seed, const DevModeBytes& bytes, std::vector<Finding>* out) {
  // Either export may be null, and its part is then skipped.
  if (e.mergeDMode != nullptr) {
    g_currentEntry = "Prc_MergeDMode";
    AppDevMode in(bytes);
    Fenced current(seed.data(), seed.size());
    auto* dm = reinterpret_cast<DEVMODEW*>(current.data());
    auto* record = reinterpret_cast<OEMDEV*>(current.data() + kRecordAt);
    // Of the application's data only the public DEVMODE goes in; the record merged into is the
    // seed's, next to its own public part.
    e.mergeDMode(dm, record, nullptr, in.dm(), nullptr, nullptr);
    if (record->nCopies < 1 || record->nCopies > e.copiesMax)
      Find(out, "private value out of range", "nCopies " + std::to_string(record->nCopies));
    // Compared whatever dmFields says: after the merge both halves of the printer's DEVMODE must
    // tell the same.
    if (dm->dmCopies != record->nCopies || dm->dmOrientation != record->nOrientation ||
        dm->dmPaperSize != record->nPaperSize)
      Find(out, "public and private disagree", "copies, orientation or paper");
    if (record->nOrientation != 1 && record->nOrientation != 2)
      Find(out, "private value out of range", "nOrientation " + std::to_string(record->nOrientation));
  }
  // The same two-step questions as in Capabilities, but here the answer is the return value
  // itself, so there is no HRESULT to test first.
  if (e.deviceCapabilities != nullptr) {
    g_currentEntry = "Prc_DeviceCapabilities";
    AppDevMode in(bytes);
    Fenced seedRecord(seed.data() + kRecordAt, sizeof(OEMDEV));
    void* record = HostShaped(bytes) ? static_cast<void*>(in.at(kRecordAt)) : seedRecord.data();
    for (const Capability& c : kCapabilities) {
      if (IsExtent(c.id)) {
        Fenced pair(8);
        e.deviceCapabilities(in.dm(), static_cast<OEMDEV*>(record), nullptr, nullptr, c.id, pair.data(), e.printer);
        continue;
      }
      const DWORD count = e.deviceCapabilities(in.dm(), static_cast<OEMDEV*>(record), nullptr, nullptr, c.id, nullptr,
                                               e.printer);
      if (c.entry == 0 || count == 0 || count == GDI_ERROR) continue;
      if (count > 100000) {
        Find(out, "capability answer out of range", std::to_string(c.id) + ": " + std::to_string(count));
        continue;
      }
      Fenced answer(count * c.entry);
      const DWORD again = e.deviceCapabilities(in.dm(), static_cast<OEMDEV*>(record), nullptr, nullptr, c.id,
                                               answer.data(), e.printer);
      if (again > count && again != GDI_ERROR)
        Find(out, "capability answer out of range",
             std::to_string(c.id) + ": " + std::to_string(again) + " written after " + std::to_string(count));
    }
  }
}

// The document is the same for each case, so the settings alone make one case's job differ from
// another's.
const char kDocument[] =
    "%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
    "newpath 72 72 moveto 300 300 lineto stroke\n%%EOF\n";

// A file that cannot be opened or read gives an empty string, which CheckPjl then reports as a
// malformed header of 0 bytes.
std::string ReadFileBytes(const std::wstring& path) {
  std::string bytes;
  HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return bytes;
  DWORD size = GetFileSize(f, nullptr), got = 0;
  bytes.resize(size);
  if (!ReadFile(f, bytes.data(), size, &got, nullptr)) got = 0;
  bytes.resize(got);
  CloseHandle(f);
  return bytes;
}

std::string Normalize(const std::string& spool) {
  // The value runs up to the closing quote or the line end and is replaced by a star, while its
  // name stays: @TIME=1530" becomes @TIME=*". A missing attribute thus still shows as a
  // difference.
  static const std::regex kVarying(R"((@JOBID=|@DATE=|@TIME=|JOBATTR="@JOBTIME=)[^"\r\n]*)");
  return std::regex_replace(spool, kVarying, "$1*");
}

// The PJL job header: every line a PJL command, quoted values closed on
// their line, COPIES within the device's range and the record's.
void CheckPjl(const Entries& e, const std::string& spool, const OEMDEV& r, std::vector<Finding>* out) {
  // Without the leading UEL and the language switch the header has no known bounds, so nothing
  // further is checked.
  const size_t end = spool.find("@PJL ENTER LANGUAGE=POSTSCRIPT\r\n");
  if (spool.rfind("\x1B%-12345X@PJL", 0) != 0 || end == std::string::npos) {
    Find(out, "PJL header malformed", "no UEL or no ENTER LANGUAGE in " + std::to_string(spool.size()) + " bytes");
    return;
  }
  // A bare @PJL is allowed. Otherwise one of the listed commands must follow, and no control
  // character may appear in the rest of the line.
  static const std::regex kLine(R"(@PJL( (COMMENT|SET|JOB|ENTER|DEFAULT|EOJ|RDYMSG)( [^\x00-\x1F]*)?)?)");
  auto count = [&](const std::string& needle) {
    size_t n = 0;
    for (size_t at = spool.find(needle); at != std::string::npos; at = spool.find(needle, at + 1)) ++n;
    return n;
  };
  // The driver's frame alone: three UELs, one language switch, one end of job.
  if (count("\x1B%-12345X") != 3 || count("@PJL ENTER LANGUAGE") != 1 || count("@PJL EOJ") != 1)
    Find(out, "PJL header malformed", "UEL, ENTER LANGUAGE or EOJ not once each");
  // Skips the 9 bytes of the UEL, so the first line starts at @PJL, and stops before the ENTER
  // LANGUAGE line, which was matched above.
  std::string header = spool.substr(9, end - 9);
  size_t from = 0;
  while (from < header.size()) {
    size_t eol = header.find("\r\n", from);
    if (eol == std::string::npos) eol = header.size();
    const std::string line = header.substr(from, eol - from);
    from = eol + 2;
    // An odd number of quotes means a value runs on past its line, as when a job name contains a
    // quote or a line break.
    if (!std::regex_match(line, kLine) || std::count(line.begin(), line.end(), '"') % 2 != 0) {
      Find(out, "PJL header malformed", line.substr(0, 80));
      continue;
    }
    if (line.rfind("@PJL SET COPIES=", 0) == 0) {
      // 16 is the length of "@PJL SET COPIES=". Text that is no number reads as 0 and fails the
      // range. With a copiesMax of 999, a record of 1200 copies must print as 999.
      const int copies = std::atoi(line.c_str() + 16);
      if (copies < 1 || copies > e.copiesMax || copies != std::min<int>(r.nCopies, e.copiesMax))
        Find(out, "PJL value out of range or not the record's",
             line + " with nCopies " + std::to_string(r.nCopies));
    }
  }
}

// A one-page job; the record the renderer left must print the same job.
void Job(const Entries& e, const DevModeBytes& jobBytes, const std::string& caseId, std::vector<Finding>* out) {
  // Prints the DEVMODE once, checks the header, then prints again from the record as the first job
  // left it and compares the two spool files. The spool file of a first job that printed is not
  // deleted here.
  g_currentEntry = "render EnablePDEV and job";
  DscDocument doc;
  ParseDscDocument(kDocument, &doc);
  HostDevMode dm = HostDevMode::FromBytes(jobBytes.data(), jobBytes.size());
  const std::wstring spool = e.spoolFolder + L"\\" + std::wstring(caseId.begin(), caseId.end()) + L".prn";
  std::wstring error;
  std::unique_ptr<RenderPluginHost> render;
  if (FAILED(RenderPluginHost::Open(*e.renderModule, &render, &error))) {
    Find(out, "job failed without a reason", "no plug-in object");
    return;
  }
  // Refusing a damaged DEVMODE is a proper outcome as long as a reason comes with it; only an
  // empty one is a finding.
  if (!SpoolDocument(render->plugin(), e.printer, &dm, doc, L"mutation", spool, &error)) {
    DeleteFileW(spool.c_str());
    if (error.empty()) Find(out, "job failed without a reason", "");
    return;
  }
  const std::string first = ReadFileBytes(spool);
  CheckPjl(e, first, *dm.oem(), out);
  g_currentEntry = "render job again from the record it left";
  const std::wstring again = spool + L".again";
  HostDevMode left = HostDevMode::FromBytes(dm.dm(), dm.size());
  // The renderer keeps its working copy without a fresh checksum (the job
  // reads the stored authentication into it); stored again, it must print
  // the same job.
  // The cover and separator writers resolve a tray of "same as the
  // document" (as the record had it, or as the check put it right) into the
  // document's tray in place; the record as it was put right keeps it.
  const auto* started = reinterpret_cast<const OEMDEV*>(jobBytes.data() + kRecordAt);
  OEMDEV* kept = left.oem();
  int16_t OEMDEV::*const trays[] = {&OEMDEV::nFrontCoverTray, &OEMDEV::nBackCoverTray};
  for (auto tray : trays) {
    // Undoes only what the job changed. With document tray 4, a cover tray that came as 99 and now
    // reads 4 is set back to kTrayNoneChosen, while one that came as 4 stays.
    if (started->*tray != kept->*tray && kept->*tray == kept->nDefaultSource)
      kept->*tray = kTrayNoneChosen;
  }
  // Same rule as for the cover trays, written out because a pointer to an OEMDEV member cannot
  // name a field inside the nested CoverPrinter.
  if (started->CoverPrinter.nSeparatorTray != kept->CoverPrinter.nSeparatorTray &&
      kept->CoverPrinter.nSeparatorTray == kept->nDefaultSource)
    kept->CoverPrinter.nSeparatorTray = kTrayNoneChosen;
  // Must follow the last change to the record, since the checksum covers the tray values put back
  // above.
  UpdateOEMDevChecksum(left.oem());
  // With KEEP_AGAIN set, the second spool file is kept as well. The bytes listed include the
  // changes made just above, the new checksum among them.
  if (std::getenv("KEEP_AGAIN") != nullptr) {
    // Says which record bytes the job changed.
    for (size_t i = kRecordAt; i < left.size() && i < jobBytes.size(); ++i) {
      const BYTE was = static_cast<BYTE>(jobBytes[i]), now = reinterpret_cast<const BYTE*>(left.dm())[i];
      if (was != now) std::printf("record byte %zu: %u -> %u\n", i - kRecordAt, was, now);
    }
  }
  // A new plug-in object, so that state held in the first one cannot stand in for something the
  // record lost.
  std::unique_ptr<RenderPluginHost> render2;
  if (FAILED(RenderPluginHost::Open(*e.renderModule, &render2, &error)) ||
      !SpoolDocument(render2->plugin(), e.printer, &left, doc, L"mutation", again, &error)) {
    // Here a refusal is a finding even with a reason, because these settings have just printed.
    Find(out, "job of the record it left refused", std::string(error.begin(), error.end()));
  } else if (Normalize(ReadFileBytes(again)) != Normalize(first)) {
    Find(out, "job differs from the record it left", "");
  }
  if (std::getenv("KEEP_AGAIN") == nullptr) DeleteFileW(again.c_str());
}

}  // namespace

// Opens the sheet on a copy of the converted settings and turns to each page once, so that the
// pages' own start-up code runs on these values.
void OpenDocumentSheet(const Entries& e, const DevModeBytes& converted, std::vector<Finding>* out) {
  g_currentEntry = "document property sheet";
  // A message box the pages show on these settings is answered (No, else
  // OK) and reported.
  std::wstring said;
  DIALOGPLAN plan;
  plan.marker = 0x7FFE;  // no dialog awaited: only message boxes are answered
  DialogAnswerer answerer(plan, &said);
  HostDevMode dm = HostDevMode::FromBytes(converted.data(), converted.size());
  HRESULT result = S_OK;
  auto sheet = HostSheet::Open(e.ui, HostSheet::Kind::Document, e.printer, L"ZEPLOR stand-in", &dm, 0, &result);
  if (sheet == nullptr) {
    Find(out, "document sheet refused", "HRESULT " + std::to_string(result));
    return;
  }
  HWND window = sheet->CreateModeless(nullptr);
  if (window == nullptr) {
    Find(out, "document sheet refused", "no window");
    return;
  }
  HWND tab = reinterpret_cast<HWND>(SendMessageW(window, PSM_GETTABCONTROL, 0, 0));
  const LRESULT pages = SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0);
  if (pages < 2) Find(out, "document sheet refused", "only " + std::to_string(pages) + " pages");
  for (LRESULT i = 0; i < pages; ++i) {
    // A property sheet creates a page's dialog when the page is first selected, so pages not
    // turned to would never load the settings.
    SendMessageW(window, PSM_SETCURSEL, static_cast<WPARAM>(i), 0);
    MSG msg;
    // Empties the queue without waiting, so messages a page posts to itself while starting are
    // handled before the next page is chosen.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (!PropSheet_IsDialogMessage(window, &msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
    }
  }
  DestroyWindow(window);
  // Other text from the answerer is ignored. Line breaks become spaces and the text is cut to 160
  // characters, to keep the finding on one line.
  if (said.rfind(L"message box", 0) == 0) {
    std::replace(said.begin(), said.end(), L'\n', L' ');
    Find(out, "message box while the sheet opens", std::string(said.begin(), said.begin() + std::min<size_t>(said.size(), 160)));
  }
}

// The user-interface conversion must come first, as the sheet and the job may need its output. The
// render side's result is only checked, not passed on.
std::vector<Finding> RunEntries(const Entries& e, const DevModeBytes& seed, const DevModeBytes& bytes, bool sheet,
                                bool job, const std::string& caseId) {
  std::vector<Finding> out;
  DevModeBytes converted;
  Convert(e, e.ui, "UI", seed, bytes, &out, &converted);
  Convert(e, e.render, "render", seed, bytes, &out, nullptr);
  Capabilities(e, seed, bytes, &out);
  LibraryExports(e, seed, bytes, &out);
  if (sheet && !converted.empty()) OpenDocumentSheet(e, converted, &out);
  if (job) {
    // Bytes of the host's shape go to the renderer as they came, damaged values included, so its
    // own checks are put to work and not just those of the conversion.
    Job(e, HostShaped(bytes) ? bytes : converted, caseId, &out);
  }
  // Cleared so that whatever happens between two cases is not charged to the last entry run.
  g_currentEntry = "";
  return out;
}
