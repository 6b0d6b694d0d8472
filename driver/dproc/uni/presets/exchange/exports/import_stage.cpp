/*
 * Lets a settings import that was cut short be completed later. CommitImportStage packs everything
 * to be stored into a single registry value under the user's printer key; WriteImportStage then
 * writes the parts to their stores and deletes that value last. A value still there means the
 * writes did not all succeed, so FinishStagedImport parses it and runs them again from the start.
 * The commit has to come before the writes for this to work. Serialise and Parse must name the
 * same fields in the same order, and a change of layout needs a new version number.
 */
#include "dproc/uni/presets/exchange/exports/import_stage.h"

#include <winspool.h>

#include <cstring>

#include "common/facts/printer_facts.h"
#include "common/facts/printer_reg_path.h"
#include "common/facts/vendor_word.h"
#include "common/handles/handles.h"
#include "common/trace/trace.h"
#include "dproc/uni/marks/forms/form_info_list.h"
#include "dproc/uni/marks/forms/form_path_list.h"
#include "dproc/uni/marks/watermark/watermark_store.h"
#include "dproc/uni/presets/exchange/codec/settings_lists.h"
#include "dproc/uni/presets/exchange/exports/overlay_rows.h"
#include "dproc/uni/presets/exchange/exports/printer_settings.h"
#include "dproc/uni/presets/exchange/exports/sprinst_result.h"

namespace {

constexpr uint32_t kStageMagic = 0x47545349;  // "ISTG"
// 1: no watermark lists, 2: no overlay forms (stages written before they
// were carried).
constexpr uint32_t kStageVersion = 3;
constexpr size_t kListHead = kInterSheetNameChars * sizeof(WCHAR) + sizeof(uint32_t) + kInterSheetTabBytes;

void Put(std::vector<BYTE>* out, const void* data, size_t size) {
  const auto* bytes = static_cast<const BYTE*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

// Stores the value's bytes as they lie in memory, so T must be trivially copyable, and a change to
// its layout changes the stage format.
template <typename T>
void PutValue(std::vector<BYTE>* out, const T& value) {
  Put(out, &value, sizeof value);
}

// A list is its row count in four bytes and then the rows; an empty list is just the zero count.
template <typename Row>
void PutRows(std::vector<BYTE>* out, const std::vector<Row>& rows) {
  PutValue(out, static_cast<uint32_t>(rows.size()));
  if (!rows.empty()) Put(out, rows.data(), rows.size() * sizeof(Row));
}

// Walks the bytes front to back. `at` never passes the end, which keeps the subtraction in Get
// from wrapping.
struct Reader {
  const std::vector<BYTE>& bytes;
  size_t at = 0;
  bool Get(void* data, size_t size) {
    // With 10 bytes and `at` at 8, a request for 4 finds only 2 left and fails, leaving `at` where
    // it was.
    if (size > bytes.size() - at) return false;
    memcpy(data, bytes.data() + at, size);
    at += size;
    return true;
  }
  template <typename T>
  bool GetValue(T* value) {
    return Get(value, sizeof *value);
  }
  // A list of at most `capacity` rows.
  template <typename Row>
  bool GetRows(std::vector<Row>* rows, size_t capacity) {
    uint32_t n = 0;
    // The count is checked before the vector is sized, so a damaged one cannot ask for a huge
    // allocation.
    if (!GetValue(&n) || n > capacity) return false;
    rows->assign(n, Row{});
    return n == 0 || Get(rows->data(), n * sizeof(Row));
  }
};

std::vector<BYTE> Serialise(const ImportStage& stage) {
  std::vector<BYTE> out;
  PutValue(&out, kStageMagic);
  PutValue(&out, kStageVersion);
  for (const InterSheetPtr& list : stage.perPage) {
    // A list without row data is written with a count of 0, so the count always matches the rows
    // that follow.
    const uint32_t rows = list != nullptr && list->pPageListData != nullptr ? list->dwPageListNum : 0;
    static const WCHAR kNoName[kInterSheetNameChars] = {};
    // A missing list still writes a blank name and blank tabs at full width, because Parse expects
    // the same head for every list.
    Put(&out, list != nullptr ? list->szInterSheetListName : kNoName, kInterSheetNameChars * sizeof(WCHAR));
    PutValue(&out, rows);
    static const int32_t kNoTabs[9] = {};
    Put(&out, list != nullptr ? list->TabSettingData : kNoTabs, kInterSheetTabBytes);
    if (rows != 0) Put(&out, list->pPageListData, static_cast<size_t>(rows) * kInterSheetRowBytes);
  }
  PutValue(&out, static_cast<uint32_t>(stage.watermarks ? 1 : 0));
  PutRows(&out, stage.sharedWatermarks);
  PutRows(&out, stage.personalWatermarks);
  PutRows(&out, stage.watermarkOrder);
  // Bit 0 says that overlay forms are carried and bit 1 that they are file paths: both give 3, and
  // paths alone give 2.
  PutValue(&out, static_cast<uint32_t>((stage.overlays ? 1u : 0u) | (stage.softOverlays ? 2u : 0u)));
  PutRows(&out, stage.overlayRows);
  const uint32_t flags = (stage.printerData ? 1u : 0u) | (stage.printerDevMode ? 2u : 0u);
  PutValue(&out, flags);
  PutValue(&out, stage.devOption);
  PutValue(&out, stage.customPaper);
  PutValue(&out, stage.collate);
  // The DEVMODE comes last because Parse takes all remaining bytes as its content.
  PutValue(&out, static_cast<uint32_t>(stage.devmode.size()));
  Put(&out, stage.devmode.data(), stage.devmode.size());
  return out;
}

// False means the stage cannot be used; `stage` may then be partly filled and must be discarded.
bool Parse(const std::vector<BYTE>& bytes, ImportStage* stage) {
  Reader in{bytes};
  uint32_t magic = 0, version = 0;
  if (!in.GetValue(&magic) || !in.GetValue(&version) || magic != kStageMagic || version < 1 || version > kStageVersion)
    return false;
  for (InterSheetPtr& list : stage->perPage) {
    list = NewInterSheetList();
    if (list == nullptr) return false;
    uint32_t rows = 0;
    if (!in.Get(list->szInterSheetListName, kInterSheetNameChars * sizeof(WCHAR)) || !in.GetValue(&rows) ||
        !in.Get(list->TabSettingData, kInterSheetTabBytes) || rows > kMaxInterSheetRows)
      return false;
    // The name was copied as raw bytes, so its end is forced here before anything reads it as a
    // string.
    list->szInterSheetListName[kInterSheetNameChars - 1] = L'\0';
    if (rows != 0) {
      list->pPageListData = static_cast<BYTE*>(GlobalAlloc(GPTR, static_cast<SIZE_T>(rows) * kInterSheetRowBytes));
      if (list->pPageListData == nullptr || !in.Get(list->pPageListData, static_cast<size_t>(rows) * kInterSheetRowBytes))
        return false;
      // Set only once the rows have been read, so the count does not announce rows that failed to
      // arrive.
      list->dwPageListNum = rows;
    }
  }
  uint32_t watermarks = 0;
  // A version 1 stage skips these reads and leaves the flag at 0, so the later write does not
  // replace the user's watermarks with empty lists.
  if (version >= 2 && (!in.GetValue(&watermarks) || watermarks > 1 ||
                       !in.GetRows(&stage->sharedWatermarks, kSessionSharedWatermarks) ||
                       !in.GetRows(&stage->personalWatermarks, kSessionPersonalWatermarks) ||
                       !in.GetRows(&stage->watermarkOrder, kSessionWatermarkOrder)))
    return false;
  stage->watermarks = watermarks != 0;
  uint32_t overlays = 0;
  // Values above 3 would hold unknown bits and are refused. Older stages leave this at 0, and the
  // overlay store is then not touched.
  if (version >= 3 && (!in.GetValue(&overlays) || overlays > 3 || !in.GetRows(&stage->overlayRows, kMaxOverlayRows)))
    return false;
  stage->overlays = (overlays & 1u) != 0;
  stage->softOverlays = (overlays & 2u) != 0;
  uint32_t flags = 0, devmodeBytes = 0;
  // The announced DEVMODE size must equal exactly what is left, so both a cut value and one with
  // extra bytes at its end fail. The reads run in this order, so in.at already stands behind the
  // size field when it is compared.
  if (!in.GetValue(&flags) || !in.GetValue(&stage->devOption) || !in.GetValue(&stage->customPaper) ||
      !in.GetValue(&stage->collate) || !in.GetValue(&devmodeBytes) || devmodeBytes != bytes.size() - in.at ||
      devmodeBytes < sizeof(DEVMODEW))
    return false;
  stage->printerData = (flags & 1u) != 0;
  stage->printerDevMode = (flags & 2u) != 0;
  stage->devmode.assign(bytes.begin() + static_cast<std::ptrdiff_t>(in.at), bytes.end());
  const auto* dm = reinterpret_cast<const DEVMODEW*>(stage->devmode.data());
  // The DEVMODE's own sizes must agree with the block: dmSize 220 and dmDriverExtra 1000 need
  // exactly 1220 bytes.
  return static_cast<size_t>(dm->dmSize) + dm->dmDriverExtra == stage->devmode.size();
}

// A failed open comes back as an empty key, which callers test for.
RegKey UserKey(const std::wstring& printerName, const std::wstring& driverName, bool create) {
  RegKey key;
  if (OpenUserPrinterKey(GetVendorWord(), driverName.c_str(), printerName.c_str(), nullptr, create, key.out()) !=
      ERROR_SUCCESS)
    key.reset();
  return key;
}

uint32_t WriteStagedWatermarks(const std::wstring& printerName, const std::wstring& driverName,
                               const ImportStage& stage) {
  if (!stage.watermarks) return kSprinstDone;
  // Shared watermarks belong to the printer and are written only with its other data; the personal
  // ones and the order belong to the user and are written either way.
  if (stage.printerData) {
    if (!SetPrinterWatermarks(printerName.c_str(), stage.sharedWatermarks.data(), stage.sharedWatermarks.size()))
      return kSprinstStore;
    Trace(L"settings import: shared watermarks written");
  }
  if (!SetUserWatermarks(printerName.c_str(), driverName.c_str(), stage.personalWatermarks.data(),
                         stage.personalWatermarks.size()))
    return kSprinstStore;
  Trace(L"settings import: personal watermarks written");
  if (!SetUserWatermarkOrder(printerName.c_str(), driverName.c_str(), stage.watermarkOrder.data(),
                             stage.watermarkOrder.size()))
    return kSprinstStore;
  Trace(L"settings import: watermark order written");
  return kSprinstDone;
}

uint32_t WriteStagedOverlays(const std::wstring& printerName, const std::wstring& driverName,
                             const ImportStage& stage) {
  if (!stage.overlays) return kSprinstDone;
  // Stays false when the list cannot be opened, so that case is reported as a store failure just
  // like a failed save.
  bool saved = false;
  if (stage.softOverlays) {
    auto list = OpenFormList(printerName.c_str(), driverName.c_str());
    if (list != nullptr) {
      FillFormList(*list, stage.overlayRows);
      saved = SaveFormList(*list);
    }
  } else if (auto list = OpenFormInfoList(printerName.c_str(), driverName.c_str(), nullptr)) {
    FillFormInfoList(*list, stage.overlayRows);
    saved = SaveFormInfoList(*list);
  }
  if (!saved) return kSprinstStore;
  Trace(L"settings import: overlay forms written");
  return kSprinstDone;
}

}  // namespace

bool CommitImportStage(const std::wstring& printerName, const std::wstring& driverName, const ImportStage& stage) {
  // Parse refuses a shorter DEVMODE, so a stage committed with one would later be dropped as
  // damaged.
  if (stage.devmode.size() < sizeof(DEVMODEW)) return false;
  const std::vector<BYTE> bytes = Serialise(stage);
  RegKey key = UserKey(printerName, driverName, true);
  if (!key) return false;
  const LONG result = RegSetValueExW(key.get(), kImportStageValue, 0, REG_BINARY, bytes.data(),
                                     static_cast<DWORD>(bytes.size()));
  if (result != ERROR_SUCCESS) {
    // Registry functions return their error and do not set the last error, so it is passed on here
    // for the caller.
    SetLastError(static_cast<DWORD>(result));
    return false;
  }
  Trace(L"settings import: staged");
  return true;
}

// Every failure returns at once with the stage still in the registry, so a later
// FinishStagedImport repeats all the writes. That is why each step must bear being done twice with
// the same data.
uint32_t WriteImportStage(HANDLE printer, const std::wstring& printerName, const std::wstring& driverName,
                          const ImportStage& stage) {
  for (int n = 1; n <= kPerPageLists; ++n) {
    if (!SaveInterSheetList(printerName.c_str(), driverName.c_str(), n, stage.perPage[n - 1].get()))
      return kSprinstStore;
    Trace(L"settings import: InterSheet%d written", n);
  }
  if (uint32_t code = WriteStagedWatermarks(printerName, driverName, stage)) return code;
  if (uint32_t code = WriteStagedOverlays(printerName, driverName, stage)) return code;
  if (stage.printerData) {
    if (!WritePrinterBytes(printer, L"DevOption", REG_BINARY, &stage.devOption, sizeof stage.devOption))
      return kSprinstDevOptionWrite;
    Trace(L"settings import: DevOption written");
    if (!WritePrinterBytes(printer, L"CustomPaperData", REG_BINARY, &stage.customPaper, sizeof stage.customPaper))
      return kSprinstDevOptionWrite;
    Trace(L"settings import: CustomPaperData written");
    if (!WritePrinterBytes(printer, L"LDCol", REG_DWORD, &stage.collate, sizeof stage.collate))
      return kSprinstDevOptionWrite;
    Trace(L"settings import: LDCol written");
  }
  // SetPrinterDevMode takes a writable DEVMODE and the stage is const, so it gets a copy.
  std::vector<BYTE> devmode = stage.devmode;
  auto* dm = reinterpret_cast<DEVMODEW*>(devmode.data());
  // Level 9 is the user's own DEVMODE for the printer, and level 8 below is the printer's default
  // for all users.
  if (!SetPrinterDevMode(printer, 9, dm)) return kSprinstStore;
  Trace(L"settings import: user DEVMODE written");
  if (stage.printerDevMode) {
    if (!SetPrinterDevMode(printer, 8, dm)) return kSprinstStore;
    Trace(L"settings import: printer DEVMODE written");
  }
  // Dropped only after the last write has succeeded; done earlier, an interruption could no longer
  // be made good.
  DropImportStage(printerName, driverName);
  Trace(L"settings import: done");
  return kSprinstDone;
}

// Having no stage to finish counts as success, so this can be called when no import is pending.
uint32_t FinishStagedImport(HANDLE printer, const std::wstring& printerName) {
  WCHAR driverName[kDriverNameChars] = {};
  if (printer == nullptr || !QueryDriverName(printer, driverName)) return kSprinstDone;
  // Opened without creating it, so merely looking for a stage leaves no empty key behind.
  RegKey key = UserKey(printerName, driverName, false);
  if (!key) return kSprinstDone;
  DWORD type = 0, size = 0;
  if (RegQueryValueExW(key.get(), kImportStageValue, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || size == 0)
    return kSprinstDone;
  std::vector<BYTE> bytes(size);
  // If the value has grown since its size was asked, this read fails and the stage stays in place
  // for a later call.
  if (RegQueryValueExW(key.get(), kImportStageValue, nullptr, &type, bytes.data(), &size) != ERROR_SUCCESS)
    return kSprinstDone;
  // Cut to the bytes actually read, since Parse compares sizes with the end of the buffer.
  bytes.resize(size);
  key.reset();
  ImportStage stage;
  if (type != REG_BINARY || !Parse(bytes, &stage)) {
    // Not a stage this code wrote whole: the commit is one write, so it never
    // happened.
    Trace(L"settings import: a damaged stage of \"%ls\" is dropped", printerName.c_str());
    DropImportStage(printerName, driverName);
    return kSprinstDone;
  }
  Trace(L"settings import: finishing the import staged for \"%ls\"", printerName.c_str());
  // The printer's part was staged by a user who administers the printer.
  PrinterHandle admin;
  if (stage.printerData || stage.printerDevMode) {
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE raw = nullptr;
    // If the printer cannot be opened with full access, the caller's handle is used below; should
    // its rights not suffice, the write fails with a code and the stage remains.
    if (OpenPrinterW(const_cast<WCHAR*>(printerName.c_str()), &raw, &all)) admin.reset(raw);
  }
  return WriteImportStage(admin ? admin.get() : printer, printerName, driverName, stage);
}

void DropImportStage(const std::wstring& printerName, const std::wstring& driverName) {
  // Opened for writing: a key opened to read refuses the deletion, and a
  // stage left behind would be written again by every later entry point.
  RegKey key = UserKey(printerName, driverName, true);
  if (key) RegDeleteValueW(key.get(), kImportStageValue);
}
