// The rows of the preset detail view: for one tab of the view, what a
// preset's settings hold, as rows of a caption key, an indentation level, a
// switch mark and up to two values. The rows are plain data built from the
// preset's settings and what the printer's model offers, so every tab is
// built and checked without a window; a thin filler puts them in the list
// view.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/devdesc/feature_switches.h"
#include "dproc/uni/presets/exchange/codec/settings_work.h"

// The tabs in their order, each with its parameter.
enum class DetailTab { Basic = 1, Layout, Finisher, CoverPage, WatermarksForms, Quality };
inline constexpr int kDetailTabCount = 6;

inline constexpr int kDetailNoMark = 0, kDetailOff = 1, kDetailOn = 2;  // images of the check list

struct DetailRow {
  std::string key;       // "ES_" caption key; empty for separators and list rows
  std::wstring caption;  // column 0 of a list row (a watermark or form)
  int level = 0;         // indentation 0, 1 or 2
  int image = kDetailNoMark;
  bool separator = false;
  std::wstring value[2];  // columns 1 and 2
};

// What the view reads beside the preset: the model's features, the caption
// texts of "Easy_ShowSetting" and the display texts of the option lists.
class DetailSource {
 public:
  virtual ~DetailSource() = default;
  virtual bool Feature(DevSwitch feature) const = 0;
  // The text of an "ES_" key; empty when the data has none.
  virtual std::wstring Caption(const std::string& key) const = 0;
  // The display text of the first option of the list whose value equals
  // `value`; empty when none does or the list is missing.
  virtual std::wstring OptionText(const char* list, int32_t value) const = 0;
  // The display name of a paper id; empty when the model has none.
  virtual std::wstring PaperName(int32_t paperId) const = 0;
  // The name of the form an overlay form file holds; empty when none.
  virtual std::wstring FormName(const WCHAR* path) const = 0;
  // True when the model shows inch sizes in thousandths, else hundredths.
  virtual bool InchThousandths() const = 0;
  // True when the list has a row of `value`, whatever its text.
  virtual bool HasOption(const char* list, int32_t value) const = 0;
  // The kind of the model's colour setting dialog: 1 to 6 name the rows a
  // custom colour setting shows, other kinds show none.
  virtual int ColorSettingType() const = 0;
  // True for a sheet opened without a printer session.
  virtual bool EmptySession() const = 0;
};

// The text of a colour profile: its download name, its profile name in
// brackets when it has one, and where it is kept; at most 259 characters.
std::wstring ES_FormatProfileName(const PROFILEENTRY& profile, const DetailSource& source);

// The rows of one tab for a preset's settings; separator rows already carry
// their dashes. `restoreFlags`, the preset's own options (the work record's
// were all set to read every part), mark the rows of the parts a pick of
// the preset leaves as they are; none marks nothing.
std::vector<DetailRow> BuildDetailRows(DetailTab tab, const SettingsWorkRecord& work, const DetailSource& source,
                                       const uint8_t* restoreFlags = nullptr);
// The text a row shows in column 0.
std::wstring DetailCaption(const DetailRow& row, const DetailSource& source);
