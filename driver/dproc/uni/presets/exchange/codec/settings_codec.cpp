/*
 * Runs the section codecs over one settings text in a fixed order, the same for writing and
 * reading. A CodecPass collects the failures, so a bad section does not keep the later ones from
 * being tried, and the result is known only at the end. The settings file path forces all restore
 * flags on and adds the printer-wide sections; the preset path obeys the flags already in the
 * header and ends with the lists.
 */
#include "dproc/uni/presets/exchange/codec/settings_codec.h"

#include <cstring>
#include <cwchar>

#include "dproc/uni/presets/exchange/codec/oemdev_codec.h"
#include "dproc/uni/presets/exchange/codec/settings_device.h"
#include "dproc/uni/presets/exchange/codec/settings_field.h"
#include "dproc/uni/presets/exchange/codec/settings_lists.h"

namespace {

#define HEADER_TEXT(member, chars) FieldSpec{FieldForm::Text, offsetof(EASYSETHEADER, member), chars}

// Only identity fields pass through here. Restore flags, protection and icon fields keep what the
// caller put into the header, and each width given must match its array there.
void CodecHeaderKeys(CodecPass& pass, EASYSETHEADER* header) {
  CodecField(pass, L"DriverInfo", L"model", header, HEADER_TEXT(model, 32));
  CodecField(pass, L"DriverInfo", L"version", header, HEADER_TEXT(version, 16));
  CodecField(pass, L"DriverInfo", L"versionnum", header, {FieldForm::S32, offsetof(EASYSETHEADER, versionnum), 0});
  CodecField(pass, L"DriverInfo", L"system", header, HEADER_TEXT(system, 32));
  CodecField(pass, L"DriverInfo", L"language", header, HEADER_TEXT(language, 8));
  CodecField(pass, L"EasySetName", L"name", header, HEADER_TEXT(name, 32));
  CodecField(pass, L"EasySetName", L"comment", header, HEADER_TEXT(comment, 256));
}

// Call this straight after the codec it judges: Fail picks up the thread's last error, which
// CodecHeader's Result has just set.
void Merge(CodecPass& pass, BOOL ok) {
  if (!ok) pass.Fail();
}

void CodecLists(CodecPass& pass, SettingsWorkRecord* work, const uint8_t* flags) {
  CodecInterSheet(pass, work, flags);
  CodecOverlay(pass, work, flags);
  CodecWatermarks(pass, work, false, flags);
  CodecWatermarks(pass, work, true, flags);
  CodecWatermarkOrder(pass, work, flags);
}

}  // namespace

BOOL CodecHeader(int direction, IniDoc* doc, const EasySetNameRecord* fallback, EASYSETHEADER* header,
                 BOOL* usedFallback) {
  if (usedFallback != nullptr) *usedFallback = FALSE;
  if (doc == nullptr || header == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  CodecPass pass{direction, doc};
  CodecHeaderKeys(pass, header);
  // Name and comment are judged separately: a text with a name but no comment keeps its name,
  // takes the fallback comment and still reports a fallback. A missing key leaves the header's
  // earlier text, which then counts as its own.
  if (direction == kCodecRead && fallback != nullptr) {
    bool used = false;
    if (header->name[0] == L'\0') {
      SetHeaderText(header->name, fallback->name);
      used = true;
    }
    if (header->comment[0] == L'\0') {
      SetHeaderText(header->comment, fallback->comment);
      used = true;
    }
    if (usedFallback != nullptr) *usedFallback = used ? TRUE : FALSE;
  }
  return pass.Result();
}

BOOL SettingsCodec(int direction, IniDoc* doc, SettingsWorkRecord* work) {
  return SettingsCodecPass(direction, doc, work, false);
}

BOOL SettingsCodecPass(int direction, IniDoc* doc, SettingsWorkRecord* work, bool requireAll) {
  if (doc == nullptr || work == nullptr || work->oem == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Done on writing too, so the caller's header comes back with every flag at 1. The header codec
  // does not touch them, hence `flags` stays valid for the whole pass.
  memset(work->header.restoreFlags, 1, sizeof work->header.restoreFlags);
  const uint8_t* flags = work->header.restoreFlags;
  CodecPass pass{direction, doc};
  pass.requireAll = requireAll;
  Merge(pass, CodecHeader(direction, doc, nullptr, &work->header, nullptr));
  CodecOEMDevKeys(pass, TRUE, work->oem, flags);
  CodecLists(pass, work, flags);
  CodecDeviceOption(pass, &work->devOption);
  CodecSourceTray(pass, &work->devOption);
  CodecAcquisition(pass, &work->devOption);
  CodecInitialSetting(pass, &work->devOption);
  CodecOrbisline(pass, &work->devOption);
  CodecCustomPaper(pass, &work->customPaper);
  return pass.Result();
}

BOOL PresetCodec(int direction, IniDoc* doc, SettingsWorkRecord* work) {
  return PresetCodecPass(direction, doc, work, false);
}

BOOL PresetCodecPass(int direction, IniDoc* doc, SettingsWorkRecord* work, bool wholeSections) {
  if (doc == nullptr || work == nullptr || work->oem == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  CodecPass pass{direction, doc};
  pass.requireInSections = wholeSections;
  Merge(pass, CodecHeader(direction, doc, nullptr, &work->header, nullptr));
  // These flags must be in the header before the call, as no key of the text sets them. With a
  // zeroed header a read would skip the per-page, overlay and watermark lists.
  const uint8_t* flags = work->header.restoreFlags;
  Merge(pass, CodecOEMDev(direction, doc, FALSE, work->oem, flags));
  CodecLists(pass, work, flags);
  return pass.Result();
}
