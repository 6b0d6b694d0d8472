/*
 * Binds the printer-wide sections to the device option and custom paper records, mostly through
 * tables that pair a key prefix with a field. Numbers in keys start at 1 while the records count
 * from 0. For the two counted lists a read stores the checked count first and then reads that many
 * entries. Nothing is returned: failures gather in the pass, and the caller must ask it for the
 * result.
 */
#include "dproc/uni/presets/exchange/codec/settings_device.h"

#include <algorithm>
#include <cstddef>
#include <cwchar>
#include <string>

#include "dproc/uni/presets/exchange/codec/settings_lists.h"

namespace {

// The offset is relative to one tray or one paper form, so the caller passes that entry as the
// base.
struct NumberedField {
  const WCHAR* prefix;  // key = prefix + number
  FieldSpec spec;
};

#define TRAY_FIELD(key, member, form) {key, {FieldForm::form, offsetof(DEVOPTTRAY, member), 0}}
const NumberedField kTrayFields[] = {
    TRAY_FIELD(L"PaperSize", nPaperSize, S16),     TRAY_FIELD(L"PaperDir", nPaperDir, S16),
    TRAY_FIELD(L"PaperType", nPaperType, S16),     TRAY_FIELD(L"PaperWeight", nPaperWeight, S16),
    TRAY_FIELD(L"PaperColor", nPaperColor, S16),   TRAY_FIELD(L"PaperPrePunched", nPaperPrePunched, U8),
};

#define PAPER_FIELD(key, member, form, size) {key, {FieldForm::form, offsetof(CUSTOMPAPERENTRY, member), size}}
// The four image rows must stay together in the order left, top, right, bottom: CodecCustomPaper
// names them by counting, while their offsets 0, 4, 8 and 12 pick the member.
const NumberedField kPaperFields[] = {
    PAPER_FIELD(L"name", szName, Text, 20),
    PAPER_FIELD(L"width", nWidth, S32, 0),
    PAPER_FIELD(L"length", nLength, S32, 0),
    {L"image", {FieldForm::S32, offsetof(CUSTOMPAPERENTRY, rcImage) + 0, 0}},
    {L"image", {FieldForm::S32, offsetof(CUSTOMPAPERENTRY, rcImage) + 4, 0}},
    {L"image", {FieldForm::S32, offsetof(CUSTOMPAPERENTRY, rcImage) + 8, 0}},
    {L"image", {FieldForm::S32, offsetof(CUSTOMPAPERENTRY, rcImage) + 12, 0}},
    PAPER_FIELD(L"paper", nPaperId, S16, 0),
    PAPER_FIELD(L"unit", nUnit, S16, 0),
};
// The printable-area keys carry a member after the number.
const WCHAR* const kImageMembers[] = {L"left", L"top", L"right", L"bottom"};

std::wstring Numbered(const WCHAR* prefix, int number) { return prefix + std::to_wstring(number); }

#define DEVOPT_FIELD(member, form, size) FieldSpec{FieldForm::form, offsetof(DEVOPTION, member), size}

}  // namespace

void CodecDeviceOption(CodecPass& pass, DEVOPTION* opt) {
  const uint32_t limit = kMaxDevOptions;
  // The sign is tested before the conversion to unsigned; otherwise a count of -1 would become
  // 4294967295 and be cut to the limit instead of 0.
  const uint32_t stored = opt->OptionCount < 0 ? 0 : std::min<uint32_t>(opt->OptionCount, limit);
  const uint32_t count = CodecCount(pass, L"DeviceOption", L"OptionCount", stored, limit);
  // A refused count arrives as 0, so the record then lists no options. Entries past the new count
  // keep their old values.
  if (!pass.writing()) opt->OptionCount = static_cast<int32_t>(count);
  for (uint32_t i = 0; i < count; ++i) {
    // The base is the array itself: Option3 is element 2, at byte 8.
    CodecField(pass, L"DeviceOption", Numbered(L"Option", i + 1).c_str(), opt->Option,
               {FieldForm::S32, static_cast<uint32_t>(i * sizeof(int32_t)), 0});
  }
}

void CodecSourceTray(CodecPass& pass, DEVOPTION* opt) {
  // The number of trays is fixed, so the section has no count key.
  for (int tray = 0; tray < kDevOptionTrays; ++tray)
    for (const NumberedField& field : kTrayFields)
      CodecField(pass, L"SourceTraySetting", Numbered(field.prefix, tray + 1).c_str(), &opt->Tray[tray], field.spec);
}

void CodecAcquisition(CodecPass& pass, DEVOPTION* opt) {
  // The section name is part of the file format exactly as spelled here; a different spelling
  // would not find the section in existing files.
  CodecField(pass, L"AcquistionSetting", L"AutoAcquisition", opt, DEVOPT_FIELD(AutoAcquisition, U16, 0));
  CodecField(pass, L"AcquistionSetting", L"CustomAcquisition", opt, DEVOPT_FIELD(CustomAcquisition, U8, 0));
  // At most 62 characters of the 64 are taken.
  CodecField(pass, L"AcquistionSetting", L"IPAddress", opt, DEVOPT_FIELD(IPAddress, Text, 63));
  // This runs after the value is stored, so a refused number is already in the record and only the
  // pass tells of it. A missing key has read as 0 and is judged like any other value. The key is
  // named again because IPAddress was the last one begun.
  if (!pass.writing() && opt->CustomAcquisition != kHostFromPort && opt->CustomAcquisition != kHostStored) {
    SetLastError(ERROR_INVALID_DATA);
    pass.At(L"AcquistionSetting", L"CustomAcquisition");
    pass.Fail(L"the value is none of the ways the host is found");
  }
}

void CodecInitialSetting(CodecPass& pass, DEVOPTION* opt) {
  CodecField(pass, L"InitialSetting", L"EMFSpool", opt, DEVOPT_FIELD(EMFSpool, S16, 0));
  CodecField(pass, L"InitialSetting", L"DisplayConstMsg", opt, DEVOPT_FIELD(DisplayConstMsg, S16, 0));
  CodecField(pass, L"InitialSetting", L"UseServerForm", opt, DEVOPT_FIELD(UseServerForm, S16, 0));
  CodecField(pass, L"InitialSetting", L"FirstSheetAll", opt, DEVOPT_FIELD(FirstSheetAll, S16, 0));
  CodecField(pass, L"InitialSetting", L"HardSecurityMode", opt, DEVOPT_FIELD(HardSecurityMode, S16, 0));
}

void CodecOrbisline(CodecPass& pass, DEVOPTION* opt) {
  CodecField(pass, L"Orbisline", L"Orbisline", opt, DEVOPT_FIELD(Orbisline, U8, 0));
}

void CodecCustomPaper(CodecPass& pass, CUSTOMPAPERDATA* papers) {
  // CodecCount applies its limit to reads only, so on writing the loop relies on this count
  // staying within the entries.
  const uint32_t stored = static_cast<uint32_t>(CustomPaperCount(papers));
  const uint32_t count = CodecCount(pass, L"CustomPaper", L"PaperCount", stored, kCustomPaperEntries);
  if (!pass.writing()) papers->nCount = static_cast<int16_t>(count);
  for (uint32_t i = 0; i < count; ++i) {
    // Starts again for each form: the third image row of the second form becomes image2.right.
    int image = 0;
    for (const NumberedField& field : kPaperFields) {
      std::wstring key = Numbered(field.prefix, static_cast<int>(i + 1));
      if (wcscmp(field.prefix, L"image") == 0) key += std::wstring(L".") + kImageMembers[image++];
      CodecField(pass, L"CustomPaper", key.c_str(), &papers->Entry[i], field.spec);
    }
  }
}
