// The walk of the BeginPage entries and the expansion of their snippets.
#include "cps/umode/features/feature_setup.h"

#include <cstring>

#include "cps/umode/data/render_device.h"
#include "common/features/option_keywords.h"
#include "cps/umode/features/setup_keywords.h"
#include "cps/umode/spool/spool_text.h"
#include "cps/umode/macro/macro_line.h"
#include "cps/umode/queries/paper_row.h"
#include "cps/umode/queries/pjl_text.h"
#include "cps/umode/queries/tray_media.h"
#include "common/render_pdev/render_pdev.h"

namespace {

constexpr size_t kUnquotedBytes = 512;
constexpr size_t kSnippetBytes = 1024;  // 1023 bytes of text
constexpr size_t kValueBytes = 512;

// The last line named `name`, -1 when none.
int FindLastLineByName(const MACRO_LINE* lines, const char* name) {
  int last = -1;
  for (int i = 0; lines != nullptr && lines[i].name[0] != '\0'; ++i) {
    if (strncmp(lines[i].name, name, kMacroNameBytes) == 0) last = i;
  }
  return last;
}

// A line's text is a snippet, or names a Macro entry to write instead.
void WriteSnippetLine(const render::RenderJob& job, IPrintOemDriverPS* driver, const MACRO_LINE& line) {
  if (strncmp(line.text, "Macro", 5) == 0) {
    ExpandNamedMacro(job, driver, line.text);
  } else {
    ExpandSnippet(job, driver, line.text);
  }
}

void WriteEntryLine(const render::RenderJob& job, IPrintOemDriverPS* driver, const MACRO_ENTRY& entry,
                    const char* keyword, bool lastOfName) {
  if (keyword == nullptr || entry.lines == nullptr) return;
  const int i = lastOfName ? FindLastLineByName(entry.lines, keyword) : FindLineByName(entry.lines, keyword);
  if (i >= 0) WriteSnippetLine(job, driver, entry.lines[i]);
}

// The override rows of the colour match the job selects; null when the
// colour-setting table has no entry for it.
const MACRO_KEY_ROW* ColorMatchOverrides(const OEMDEV& oem) {
  const char* keyword = FeatureOptionKeyword("ColorSetting", oem.nColorMatch);
  // A colour match without an option keyword falls back to the Color_Auto entry.
  const COLORSETTINGENTRY* entry = FindColorSettingEntry(keyword != nullptr ? keyword : "Color_Auto");
  return entry != nullptr ? entry->rows : nullptr;
}

}  // namespace

int FindLineByName(const MACRO_LINE* lines, const char* name) {
  if (lines == nullptr || name == nullptr) return -1;
  // A miss shows in the row the index lands on: an empty name marks the end row, and callers get
  // -1 instead of its index.
  const size_t i = FindMacroLine(lines, name);
  return lines[i].name[0] != '\0' ? static_cast<int>(i) : -1;
}

// Paper, media and colour match are resolved once into choice, then the table is walked in its own
// order. ChooseSetupKeyword names at most one line per entry, and an entry for which it gives null
// writes nothing.
void WriteSetupFeatureCommands(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const OEMDEV* oem = job.oem;
  const MACRO_ENTRY* entries = BeginPageTable();
  if (oem == nullptr || entries == nullptr) return;
  SetupChoice choice;
  choice.desc = &job.desc;
  choice.oem = oem;
  choice.publicDm = job.publicDm();
  choice.overrides = ColorMatchOverrides(*oem);
  char paper[kMacroNameBytes] = {};
  if (ResolvePaperRow(job.desc, *oem, paper, nullptr, nullptr, nullptr)) choice.paperKeyword = paper;
  int media = -1;
  if (GetMediaTypeIndex(job.desc, *oem, &media)) choice.mediaRow = media;
  for (const MACRO_ENTRY* entry = entries; entry->name[0] != '\0'; ++entry) {
    const char* keyword = ChooseSetupKeyword(entry->name, choice);
    // With no staple row chosen the entry's last "StapleOFF" line applies.
    const bool stapleOff =
        keyword != nullptr && strcmp(entry->name, "BP_Staple") == 0 && strcmp(keyword, "StapleOFF") == 0;
    WriteEntryLine(job, driver, *entry, keyword, stapleOff);
  }
}

void WriteInputTrayCommand(int tray, const render::RenderJob& job, IPrintOemDriverPS* driver) {
  const MACRO_ENTRY* entries = BeginPageTable();
  if (entries == nullptr) return;
  const char* keyword = DeviceRowKeyword(job.desc.InTrayRows, tray);
  if (keyword == nullptr) return;
  for (const MACRO_ENTRY* entry = entries; entry->name[0] != '\0'; ++entry) {
    // The walk goes on past a match, so each entry of this name that has a line for the tray is
    // written.
    if (strncmp(entry->name, "BP_InTray", kMacroNameBytes) == 0) WriteEntryLine(job, driver, *entry, keyword, false);
  }
}

// The text is built up in out before SpoolText gets any of it, so an unclosed placeholder, a value
// that cannot be filled in or one that does not fit returns 0 with nothing spooled here. For
// "A%s{X}B" the loop appends "A", hands "%s{X}" to FillSnippetValue, appends the value and leaves
// "B" as the tail.
int ExpandSnippet(const render::RenderJob& job, IPrintOemDriverPS* driver, const char* text) {
  if (text == nullptr) return 0;
  char unquoted[kUnquotedBytes] = {};
  UnquoteMacroText(text, unquoted, sizeof unquoted - 1);
  char out[kSnippetBytes] = {};
  size_t n = 0;
  auto append = [&](const char* bytes, size_t size) {
    // Keeps n at 1023 or less: with n at 1000, 23 more bytes fit and 24 are refused whole.
    if (n + size >= sizeof out) return false;
    memcpy(out + n, bytes, size);
    n += size;
    return true;
  };
  const char* rest = unquoted;
  for (;;) {
    const char* percent = strchr(rest, '%');
    // A percent sign not followed by "s{" ends the search too, and everything from rest onwards is
    // then copied as it stands.
    if (percent == nullptr || strncmp(percent + 1, "s{", 2) != 0) break;
    const char* close = strchr(percent, '}');
    if (close == nullptr || !append(rest, static_cast<size_t>(percent - rest))) return 0;
    char placeholder[kUnquotedBytes] = {};
    memcpy(placeholder, percent, static_cast<size_t>(close - percent + 1));
    char value[kValueBytes] = {};
    if (!FillSnippetValue(job, driver, placeholder, value, sizeof value)) return 0;
    if (!append(value, strlen(value))) return 0;
    rest = close + 1;
  }
  // The text after the last placeholder, as far as it fits.
  const size_t tail = strlen(rest);
  // The cut keeps append from refusing: with n at 1000, a tail of 40 bytes is shortened to 23,
  // where a value of that size would have ended the call with 0.
  append(rest, tail < sizeof out - 1 - n ? tail : sizeof out - 1 - n);
  SpoolText(job, driver, std::string_view(out, n));
  return 1;
}

void ExpandNamedMacro(const render::RenderJob& job, IPrintOemDriverPS* driver, const char* name) {
  const MACRO_SHORT_ENTRY* entries = NamedMacroTable();
  if (entries == nullptr || name == nullptr) return;
  for (const MACRO_SHORT_ENTRY* entry = entries; entry->name[0] != '\0'; ++entry) {
    if (strncmp(entry->name, name, kMacroNameBytes) != 0) continue;
    if (entry->lines == nullptr || entry->lines[0].name[0] == '\0') return;
    // The first line's text holds the number of snippets, which start at index 1. With a count of
    // 3 and only two lines after it, the end row stops the loop after two.
    const uint32_t count = ParseDecimalText(entry->lines[0].text);
    // The count never reaches past the entry's own lines.
    for (uint32_t i = 1; i <= count && entry->lines[i].name[0] != '\0'; ++i) {
      // This goes straight to ExpandSnippet, so a line here that starts with "Macro" is expanded
      // as a snippet and not looked up as another entry.
      ExpandSnippet(job, driver, entry->lines[i].text);
    }
    return;
  }
}
