#include "dproc/uni/printer/config/tray_media_status.h"

#include <cstring>
#include <vector>

#include "common/contracts/ddproc_records.h"
#include "common/oemdev/record_facts.h"

namespace {


template <size_t N>
void CopyKeyword(char (&dst)[N], const char* src) {
  std::memset(dst, 0, N);
  std::memcpy(dst, src, strnlen(src, N - 1));
}

// Whether the list has an entry of `value` other than its "Unknown" one:
// a paper recorded for the tray (by a person, or an earlier answer).
bool RecordedEntry(const MEDIATYPEITEM* list, int32_t value, int32_t unknown) {
  if (value == unknown) return false;
  for (const MEDIATYPEITEM* row = list; row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == value) return true;
  }
  return false;
}

// The value of the list entry `answer` names (any case). An empty answer
// tells nothing of the tray: the paper recorded for it stays; a row with
// nothing recorded takes the list's "Unknown" entry (`unknown`), or else the
// entry of the tray's default. False when nothing matches: the value stays.
template <typename T>
bool TakeAnswer(const MEDIATYPEITEM* list, const char* answer, int32_t unknown, int32_t fallback, T* value) {
  if (list == nullptr) return false;
  if (answer[0] == '\0' && RecordedEntry(list, static_cast<int32_t>(*value), unknown)) return true;
  for (const MEDIATYPEITEM* row = list; row->head.keyword[0] != '\0'; ++row) {
    const bool match = answer[0] != '\0' ? _stricmp(row->head.keyword, answer) == 0 : row->head.value == unknown;
    if (match) {
      *value = static_cast<T>(row->head.value);
      return true;
    }
  }
  if (answer[0] != '\0') return false;
  for (const MEDIATYPEITEM* row = list; row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == fallback) {
      *value = static_cast<T>(row->head.value);
      return true;
    }
  }
  return false;
}

}  // namespace

bool AcquireTrayMediaStatus(const DDPROCFUNCS& dd, HANDLE printer, const DEVICELINK& link, const DEVDESC& desc,
                            const MEDIATYPELISTS* media, const DEVOPTION& defaults, DEVOPTION* opt, bool* reported) {
  if (reported != nullptr) *reported = false;
  if (media == nullptr || opt == nullptr || desc.InTrayRows == nullptr) return false;
  std::vector<TRAYSTATUS_ITEM> items;
  for (const INTRAYROW* row = desc.InTrayRows; row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == kTrayAuto) continue;
    if (items.size() == static_cast<size_t>(kDevOptionTrays)) break;  // the rows DEVOPTION has
    DEVOPTTRAY& tray = opt->Tray[items.size()];
    CopyKeyword(tray.szKey, row->head.keyword);
    tray.nBin = row->head.value;
    TRAYSTATUS_ITEM item{};
    CopyKeyword(item.tray, row->head.keyword);
    items.push_back(item);
  }
  if (items.empty()) return false;
  const int count = static_cast<int>(items.size());
  BOOL answered = FALSE;
  if (link.usb) {
    answered = dd.DDProc_InputTrayStatus_USB != nullptr &&
               dd.DDProc_InputTrayStatus_USB(printer, link.usbTable, count, items.data());
  } else {
    answered = dd.DDProc_InputTrayStatus != nullptr && dd.DDProc_InputTrayStatus(link.host, count, items.data());
  }
  if (!answered) return false;
  const int32_t kind = desc.sw(DevSwitch::Dlg_MediaType);
  for (size_t k = 0; k < items.size(); ++k) {
    TRAYSTATUS_ITEM& item = items[k];
    for (char* text : {item.size, item.direction, item.mediaType, item.weight, item.colour, item.punch}) {
      text[31] = '\0';
      if (reported != nullptr && text[0] != '\0') *reported = true;
    }
    DEVOPTTRAY& tray = opt->Tray[k];
    const DEVOPTTRAY& fallback = defaults.Tray[k];
    TakeAnswer(media->pPaperSize, item.size, -1, fallback.nPaperSize, &tray.nPaperSize);
    TakeAnswer(media->pOrientation, item.direction, -1, fallback.nPaperDir, &tray.nPaperDir);
    TakeAnswer(media->pMediaType, item.mediaType, -1, fallback.nPaperType, &tray.nPaperType);
    if (kind == 1) TakeAnswer(media->pWeight, item.weight, -1, fallback.nPaperWeight, &tray.nPaperWeight);
    if (kind != 3) {
      TakeAnswer(media->pColor, item.colour, -1, fallback.nPaperColor, &tray.nPaperColor);
      TakeAnswer(media->pHole, item.punch, 255, fallback.nPaperPrePunched, &tray.nPaperPrePunched);
    }
  }
  return true;
}
