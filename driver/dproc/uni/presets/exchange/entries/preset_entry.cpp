/*
 * Turns settings into preset entries and entries back into settings, with an IniDoc as the form in
 * between. Building fills a SettingsWorkRecord from the settings and the session, has the codec
 * write it into a document, and copies the text of that into one heap block. Loading parses an
 * entry's text and runs the codec the other way, into a scratch OEMDEV. Importing a file works on
 * the document itself, so its other sections need no trip through the record. An entry holds its
 * header twice, as a record and inside the text, so a changed header must go through
 * RewritePresetHeader before the two agree.
 */
#include "dproc/uni/presets/exchange/entries/preset_entry.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <vector>

#include "common/facts/printer_facts.h"
#include "common/handles/handles.h"
#include "common/oemdev/oemdev_builtin.h"
#include "dproc/uni/marks/forms/form_session.h"
#include "dproc/uni/marks/watermark/watermark_tables.h"
#include "dproc/uni/model/settings/life_cycle.h"
#include "dproc/uni/model/settings/ui_settings_model.h"
#include "dproc/uni/pages/perpage/per_page_list_default.h"
#include "dproc/uni/pages/perpage/per_page_session.h"
#include "dproc/uni/presets/exchange/codec/oemdev_codec.h"
#include "dproc/uni/presets/exchange/codec/oemdev_fits.h"
#include "dproc/uni/presets/exchange/codec/settings_codec.h"
#include "dproc/uni/presets/exchange/exports/overlay_rows.h"
#include "dproc/uni/presets/exchange/exports/settings_checks.h"
#include "dproc/uni/presets/exchange/text/refusal_note.h"
#include "dproc/uni/quality/profiles/profile_lists.h"

namespace {

constexpr int kPresetIconBitmap = 480;
constexpr int kPresetIconSide = 16;

// The entry made from the document's text and the header.
EasySetEntry* EntryOf(const IniDoc* doc, const EASYSETHEADER& header) {
  DWORD bytes = 0;
  // MakePresetEntry copies the text, so this buffer may go when the function returns.
  IniTextPtr text(IniToText(doc, &bytes));
  return text != nullptr ? MakePresetEntry(header, text.get(), bytes) : nullptr;
}

// A null pointer or a count of zero or less gives an empty vector, so callers pass session fields
// without testing them first.
template <typename Row>
std::vector<Row> Rows(const Row* rows, int32_t count) {
  return rows != nullptr && count > 0 ? std::vector<Row>(rows, rows + count) : std::vector<Row>();
}

// The lists a new preset carries: the session's watermarks and colour
// profiles, or without a session the model's built-in shared watermarks.
void TakeSessionLists(const SESSIONWORK* session, SettingsWorkRecord* work) {
  if (session == nullptr) {
    work->sharedWatermarks.assign(g_DefaultWatermarks, g_DefaultWatermarks + DefaultWatermarkCount());
    return;
  }
  work->sharedWatermarks = Rows(session->sharedWatermarks, session->sharedWatermarkCount);
  work->personalWatermarks = Rows(session->personalWatermarks, session->personalWatermarkCount);
  work->watermarkOrder = Rows(session->watermarkOrder, session->watermarkOrderCount);
  // A count beyond the 12-entry buffer is never trusted.
  work->profiles[0] = Rows(session->rgbProfiles.rows, std::min(session->rgbProfiles.count, kProfileListCapacity));
  // A count of 40 gives the first 12 rows; a negative count passes through min unchanged and ends
  // as an empty list in Rows.
  work->profiles[1] = Rows(session->simulationProfiles.rows, std::min(session->simulationProfiles.count, kProfileListCapacity));
  work->profiles[2] = Rows(session->destinationProfiles.rows, std::min(session->destinationProfiles.count, kProfileListCapacity));
}

// The per-page lists a new preset carries: the session's, or the defaults
// of each list number where the session holds none. False when memory runs
// out.
bool TakePerPageLists(const SESSIONWORK* session, SettingsWorkRecord* work) {
  const SessionPerPageLists* held = HeldPerPageLists(session);
  for (int n = 1; n <= kPerPageLists; ++n) {
    // List numbers run from 1 and the arrays from 0, so list 1 sits in slot 0, while the default
    // filler is given the number itself.
    const INTERSHEETLIST* own = held != nullptr ? held->lists[n - 1].get() : nullptr;
    // The session's list is copied because the record owns its lists and frees them with itself.
    work->perPage[n - 1] = own != nullptr ? CopyInterSheetList(*own) : NewInterSheetList();
    if (work->perPage[n - 1] == nullptr) return false;
    if (own == nullptr) SetPerPageListDefault(work->perPage[n - 1].get(), n);
  }
  return true;
}

// The model's overlay kind: form file paths unless its forms are the device's.
bool ModelHasSoftOverlays() {
  const SETTINGSMODEL model = UiSettingsModel();
  return HasSoftOverlays(model.Desc());
}

// The overlay forms a new preset carries: the session's list.
void TakeOverlayRows(const SESSIONWORK* session, SettingsWorkRecord* work) {
  work->softOverlays = ModelHasSoftOverlays();
  const auto* forms = session != nullptr ? static_cast<const SessionForms*>(session->overlayRecord) : nullptr;
  if (forms == nullptr) return;
  if (forms->paths != nullptr) work->overlays = OverlayRowsOf(*forms->paths);
  // When a session holds both kinds, these rows replace the ones just taken from the paths.
  if (forms->infos != nullptr) work->overlays = OverlayRowsOf(*forms->infos);
}

// A header as a text read from a file starts: magic set, flags clear.
EASYSETHEADER ReadHeader(const IniDoc* doc, bool* ok) {
  EASYSETHEADER header{};
  memcpy(header.magic, kPresetMagic, sizeof header.magic);
  *ok = CodecHeader(kCodecRead, const_cast<IniDoc*>(doc), nullptr, &header, nullptr) != FALSE;
  // The header is returned even when the read failed, so callers must look at *ok before they use
  // it.
  return header;
}

}  // namespace

void WriteFileIcon(IniDoc* doc, const EASYSETHEADER& header) {
  // Any nonzero value is written as 1 because ReadFileIcon accepts only 0 or 1; a raw 5 would cost
  // the preset its icon on the way back.
  IniSetInt(doc, L"EasySetName", kIconShownKey, header.iconShown != 0 ? 1 : 0);
  IniSetInt(doc, L"EasySetName", kIconIndexKey, header.iconIndex);
}

void ReadFileIcon(const IniDoc* doc, EASYSETHEADER* header) {
  int64_t shown = 0;
  int64_t index = 0;
  const bool given = doc != nullptr && IniHasValue(doc, L"EasySetName", kIconShownKey);
  // The two fields change only as a pair: iconShown=1 with iconIndex=300 fails the second read,
  // and both end at 0.
  if (given && ReadCheckedInt(doc, L"EasySetName", kIconShownKey, 0, 1, &shown) &&
      ReadCheckedInt(doc, L"EasySetName", kIconIndexKey, 0, kMaxPresetIconIndex, &index)) {
    header->iconShown = static_cast<uint16_t>(shown);
    header->iconIndex = static_cast<uint16_t>(index);
  } else {
    header->iconShown = 0;
    header->iconIndex = 0;
  }
}

EasySetEntry* MakePresetEntry(const EASYSETHEADER& header, const WCHAR* text, DWORD bytes) {
  // The text must be a whole number of WCHARs, so 7 bytes is refused. Subtracting from MAXDWORD
  // checks the total size without an addition that could itself wrap.
  if (text == nullptr || bytes % sizeof(WCHAR) != 0 || bytes > MAXDWORD - sizeof(EasySetEntry)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // LPTR zeroes the block, which is what gives isDefault, kind and both links their starting
  // values.
  auto* entry = static_cast<EasySetEntry*>(LocalAlloc(LPTR, sizeof(EasySetEntry) + bytes));
  if (entry == nullptr) return nullptr;
  entry->header = header;
  // Set after the header copy, since the copied header may carry the length of another text.
  entry->header.textBytes = bytes;
  // The text lies in the same allocation, directly behind the record, so it must not be freed by
  // itself.
  entry->text = reinterpret_cast<WCHAR*>(entry + 1);
  memcpy(entry->text, text, bytes);
  return entry;
}

// The temporary owner frees the block as the function ends, and the text goes with it.
void FreePresetEntry(EasySetEntry* entry) { LocalBlock<EasySetEntry> owned(entry); }

std::unique_ptr<SettingsWorkRecord> LoadPresetWork(HANDLE printer, const EasySetEntry& entry, OEMDEV* oem) {
  if (oem == nullptr || entry.text == nullptr) return nullptr;
  IniDocPtr doc(IniParseText(entry.text, entry.header.textBytes / sizeof(WCHAR)));
  if (doc == nullptr) return nullptr;
  auto work = std::make_unique<SettingsWorkRecord>();
  // Starts as a copy of the caller's settings, so whatever the restore flags keep from being read
  // retains its current value.
  auto scratch = std::make_unique<OEMDEV>(*oem);
  work->header = entry.header;
  // The record points at the scratch copy only during the read and the checks; every failure below
  // leaves *oem as it was.
  work->oem = scratch.get();
  work->softOverlays = ModelHasSoftOverlays();
  if (!PresetCodec(kCodecRead, doc.get(), work.get())) return nullptr;
  // A stored text damaged in the registry may carry values the model cannot
  // take (a switch neither on nor off, no copies); such a preset is not
  // applied to settings that were sound.
  const SETTINGSMODEL model = UiSettingsModel();
  // The second test keeps the preset from being blamed for settings that already failed the check
  // before it was read.
  if (!ImportedOEMDevFits(model, *scratch) && ImportedOEMDevFits(model, *oem)) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  WCHAR printerName[260] = {};
  // Applied after the range check, and only when the printer's name can be found; otherwise the
  // colour mode stays as read.
  if (QueryPrinterName(printer, printerName, 260) && IsMonoDriverPrinter(printer, printerName)) scratch->nColorMode = 1;
  *oem = *scratch;
  // The scratch copy dies on return, so the record is turned back to the caller's structure, which
  // must outlive it.
  work->oem = oem;
  return work;
}

EasySetEntry* BuildPresetEntry(const WCHAR* name, const WCHAR* comment, const uint8_t* restoreFlags,
                               uint16_t isProtected, uint16_t iconShown, uint16_t iconIndex, HANDLE printer,
                               OEMDEV* oem, const SESSIONWORK* session) {
  if (oem == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  IniDocPtr doc(IniCreate());
  if (doc == nullptr) return nullptr;
  auto work = std::make_unique<SettingsWorkRecord>();
  // Filled first, so that the caller's name, comment, flags and icon below override whatever it
  // sets.
  FillExportHeader(printer, &work->header);
  SetHeaderText(work->header.name, name);
  SetHeaderText(work->header.comment, comment);
  if (restoreFlags != nullptr) memcpy(work->header.restoreFlags, restoreFlags, kRestoreFlagCount);
  work->header.isProtected = isProtected;
  work->header.iconShown = iconShown;
  work->header.iconIndex = iconIndex;
  work->oem = oem;
  if (!TakePerPageLists(session, work.get())) return nullptr;
  TakeSessionLists(session, work.get());
  TakeOverlayRows(session, work.get());
  if (!PresetCodec(kCodecWrite, doc.get(), work.get())) return nullptr;
  return EntryOf(doc.get(), work->header);
}

EasySetEntry* ImportPresetFile(const WCHAR* path, const WCHAR* name, const WCHAR* comment, bool whole) {
  if (path == nullptr) return nullptr;
  IniDocPtr doc(ReadSettingsText(path));
  if (doc == nullptr) return nullptr;
  bool ok = false;
  EASYSETHEADER header = ReadHeader(doc.get(), &ok);
  // The check for wholeness runs before the document is altered, so it judges the file's own
  // content.
  if (!ok || (whole && !IsWholePresetText(doc.get(), header))) return nullptr;
  ReadFileIcon(doc.get(), &header);
  // A null name keeps the file's own, while an empty one replaces it, unlike the comment below.
  if (name != nullptr) SetHeaderText(header.name, name);
  // No comment typed: the file's own is kept.
  if (comment != nullptr && comment[0] != L'\0') SetHeaderText(header.comment, comment);
  if (!CodecHeader(kCodecWrite, doc.get(), nullptr, &header, nullptr)) return nullptr;
  // A file from elsewhere may carry password texts; a stored preset never does.
  if (!BlankSecretKeys(doc.get())) return nullptr;
  return EntryOf(doc.get(), header);
}

bool IsWholePresetText(IniDoc* doc, const EASYSETHEADER& header) {
  if (doc == nullptr) return false;
  auto oem = std::make_unique<OEMDEV>();
  // The values are read into built-in settings, so the verdict does not depend on what the user
  // has set.
  InitBuiltinOEMDev(oem.get());
  SettingsWorkRecord work;
  work.header = header;
  // The header of a file just read has its flags clear, which would gate sections out of the read;
  // setting each to 1 has them all checked.
  memset(work.header.restoreFlags, 1, sizeof work.header.restoreFlags);
  work.oem = oem.get();
  // A separate pass goes over the OEMDEV keys first, with requireAll set so that a missing key
  // fails it; the full codec pass follows only if this one succeeded.
  CodecPass pass{kCodecRead, doc};
  pass.requireAll = true;
  CodecOEMDevKeys(pass, FALSE, oem.get(), work.header.restoreFlags);
  if (!pass.ok || !PresetCodecPass(kCodecRead, doc, &work, true)) return false;
  if (ImportedOEMDevFits(UiSettingsModel(), *oem)) return true;
  NoteRefusal(L"OEMDEV", nullptr, 0, L"a setting lies outside what the model takes");
  return false;
}

EasySetEntry* PresetEntryFromDoc(const IniDoc* doc) {
  if (doc == nullptr) return nullptr;
  bool ok = false;
  const EASYSETHEADER header = ReadHeader(doc, &ok);
  return ok ? EntryOf(doc, header) : nullptr;
}

// On failure the result is null and the old entry remains valid and still belongs to the caller.
EasySetEntry* RewritePresetHeader(EasySetEntry* entry) {
  if (entry == nullptr || entry->text == nullptr) return nullptr;
  IniDocPtr doc(IniParseText(entry->text, entry->header.textBytes / sizeof(WCHAR)));
  if (doc == nullptr || !CodecHeader(kCodecWrite, doc.get(), nullptr, &entry->header, nullptr)) return nullptr;
  EasySetEntry* fresh = EntryOf(doc.get(), entry->header);
  if (fresh == nullptr) return nullptr;
  // A new entry starts with these fields zero, so they are carried over by hand. The neighbours'
  // own links still name the old entry, and redirecting them is left to the caller.
  fresh->isDefault = entry->isDefault;
  fresh->kind = entry->kind;
  fresh->previous = entry->previous;
  fresh->next = entry->next;
  FreePresetEntry(entry);
  return fresh;
}

int GetPresetIconCount(HMODULE imageLibrary) {
  if (imageLibrary == nullptr) return 0;
  GdiObject strip(LoadBitmapW(imageLibrary, MAKEINTRESOURCEW(kPresetIconBitmap)));
  if (!strip) return 0;
  BITMAP info{};
  const int got = GetObjectW(strip.get(), sizeof info, &info);
  strip.reset();
  if (got == 0) return 0;
  // A strip of 160 by 16 pixels gives 10 icons, and so does one of 16 by 160; a remainder below 16
  // pixels is dropped by the division.
  return std::max<int>(info.bmWidth, info.bmHeight) / kPresetIconSide;
}
