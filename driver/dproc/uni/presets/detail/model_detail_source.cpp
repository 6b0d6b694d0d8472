/*
 * Answers the detail view's questions from a device description, the feature tables and the form
 * files. An option look-up first resolves a list name to a table of option rows, then walks the
 * rows for the value and returns the row's display name or just whether it is there. The tables
 * differ in row size, so a walk takes its stride from the first row and stops at an empty keyword.
 * The object holds only a reference to the description and a pointer to the sheet, so both must
 * outlive it.
 */
#include "dproc/uni/presets/detail/model_detail_source.h"

#include <cstring>
#include <cwchar>
#include <utility>

#include "common/features/feature_table.h"
#include "common/handles/handles.h"
#include "common/jobrecords/form_file.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/pages/layout/layout_tables.h"
#include "dproc/uni/pages/layout/nup_table.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/presets/detail/show_setting_texts.h"

namespace {

constexpr int32_t kMinNamedRowSize = sizeof(OPTIONITEM) + 32 * sizeof(WCHAR);  // head and a 32-character name
// Upper bound of a walk, for a table that lacks the closing row with an empty keyword.
constexpr size_t kMaxListRows = 1024;

// The lists of the description by the data section they are built from.
struct DeviceList {
  const char* name;
  // A function instead of an address, because the member has to be read from the description at
  // look-up time, while this table is constant.
  const void* (*rows)(const DEVDESC& d);
};

#define LIST(name, member) {name, [](const DEVDESC& d) -> const void* { return d.member; }}
const DeviceList kDeviceLists[] = {
    LIST("InTray", InTrayRows),
    LIST("MediaType", MediaTypeRows),
    LIST("MediaWeight", MediaWeightRows),
    LIST("MediaColor", MediaColorRows),
    LIST("MediaPrePunched", MediaPrePunchedRows),
    LIST("OutPaperSize", OutPaperSizeRows),
    LIST("Combination", CombinationRows),
    LIST("BindingEdge_MFP", BindingEdgeMFPRows),
    LIST("Staple", StapleRows),
    LIST("HolePunch", HolePunchRows),
    LIST("Folding", FoldingRows),
    LIST("OutputTray", OutputTrayRows),
    LIST("OutputOrder", OutputOrderRows),
    LIST("PaperArrangement", PaperArrangementRows),
    LIST("FCoverTray", FCoverTrayRows),
    LIST("BCoverTray", BCoverTrayRows),
    LIST("SeparatePageTray", SeparatePageTrayRows),
    LIST("OHP_Interleave", OHPInterleaveRows),
    LIST("OHPIntTray", OHPIntTrayRows),
    LIST("Resolution", ResolutionRows),
    LIST("Smoothing_op", SmoothingRows),
    LIST("OvlForm_Location", OvlFormLocationRows),
    LIST("Prof_Location", ProfLocationRows),
};
#undef LIST

// Lists the pages keep themselves, under the data section that names their
// rows; the cover lists are the feature table's rows for how the model
// makes covers (by the driver or by the device).
struct PageList {
  const char* name;
  const void* rows;
};
const PageList kPageLists[] = {
    {"DoubleSides", g_opt_DoubleSides_Display},
    {"BookletBinding_Port", g_opt_BookletBinding_Port},
    {"BookletBinding_Land", g_opt_BookletBinding_Land},
    {"BindingEdge_PRN_Portrait", g_opt_BindingEdge_PRN_Portrait},
    {"BindingEdge_PRN_Landscape", g_opt_BindingEdge_PRN_Landscape},
};
// Names of the view for feature-table lists of another keyword.
const std::pair<const char*, const char*> kFeatureListNames[] = {
    {"BorderLine", "BorderLine_op"},
    {"FrontCover", "FrontCover_op"},
    {"BackCover", "BackCover_op"},
    {"SeparatePage", "SeparatePage_op"},
};

// The display name that follows the head of the first row of value `value`;
// tables whose rows carry no name answer empty.
const OPTIONITEM* RowOfValue(const void* table, int32_t value) {
  if (table == nullptr) return nullptr;
  const int32_t stride = static_cast<const OPTIONITEM*>(table)->rowSize;
  // A stride below the head's size, zero included, would make the walk overlap rows or stay on
  // one. Rows without a name are accepted here, so HasOption can find a value for which OptionText
  // answers empty.
  if (stride < static_cast<int32_t>(sizeof(OPTIONITEM))) return nullptr;
  for (size_t i = 0; i < kMaxListRows; ++i) {
    const OPTIONITEM* row = OptionRowAt(table, static_cast<size_t>(stride), i);
    if (row->keyword[0] == '\0') break;
    if (row->value == value) return row;
  }
  return nullptr;
}

std::wstring NameOfValue(const void* table, int32_t value) {
  if (table == nullptr) return {};
  const int32_t stride = static_cast<const OPTIONITEM*>(table)->rowSize;
  // Here a row must also have room for 32 name characters after its head; a table with shorter
  // rows gives no names.
  if (stride < kMinNamedRowSize) return {};
  // The name may reach to the row's end but not past kOptionNameChars: a row with 80 bytes after
  // its head is read for up to 40 characters if that limit allows. A name that fills its field
  // needs no terminator.
  const size_t nameChars = std::min<size_t>(kOptionNameChars, (stride - sizeof(OPTIONITEM)) / sizeof(WCHAR));
  for (size_t i = 0; i < kMaxListRows; ++i) {
    const OPTIONITEM* row = OptionRowAt(table, static_cast<size_t>(stride), i);
    if (row->keyword[0] == '\0') break;
    if (row->value != value) continue;
    const auto* name = reinterpret_cast<const WCHAR*>(row + 1);
    return std::wstring(name, wcsnlen(name, nameChars));
  }
  return {};
}

}  // namespace

bool ModelDetailSource::Feature(DevSwitch feature) const { return desc_.sw(feature) != 0; }

std::wstring ModelDetailSource::Caption(const std::string& key) const { return GetEasyShowSettingText(key); }

// Finds the table by name in a fixed order, the first match deciding: a device list whose member
// is null returns null and is not looked up in the feature tables. A name that matches nothing is
// tried as a feature keyword itself.
const void* ModelDetailSource::Rows(const char* list) const {
  for (const DeviceList& d : kDeviceLists) {
    if (XqfNameEquals(d.name, list)) return d.rows(desc_);
  }
  for (const PageList& p : kPageLists) {
    if (XqfNameEquals(p.name, list)) return p.rows;
  }
  if (XqfNameEquals(list, "Nup")) {
    // The N-up table belongs to a sheet; without one the feature table's list serves.
    return context_ != nullptr ? static_cast<const void*>(GetNupTable(context_)) : FindFeatureOptions("Nup_op");
  }
  for (const auto& [name, keyword] : kFeatureListNames) {
    if (XqfNameEquals(name, list)) return FindFeatureOptions(keyword);
  }
  return FindFeatureOptions(list);
}

std::wstring ModelDetailSource::OptionText(const char* list, int32_t value) const {
  return NameOfValue(Rows(list), value);
}

bool ModelDetailSource::HasOption(const char* list, int32_t value) const {
  return RowOfValue(Rows(list), value) != nullptr;
}

// The dialog kind "TYPE<n>" of the description is n; the view counts from
// the kind before it.
int ModelDetailSource::ColorSettingType() const {
  // Without the model's data the view takes the first kind.
  return IsEmptyDevDesc(desc_) ? 0 : desc_.sw(DevSwitch::Dlg_ColorSetting) - 1;
}

bool ModelDetailSource::EmptySession() const { return context_ != nullptr && IsEmptySession(context_) != FALSE; }

std::wstring ModelDetailSource::PaperName(int32_t paperId) const {
  return NameOfValue(desc_.PaperSizeRows, paperId);
}

bool ModelDetailSource::InchThousandths() const { return desc_.PaperFigureMFP != 0; }

std::wstring ModelDetailSource::FormName(const WCHAR* path) const {
  FileHandle file(
      CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return {};
  FORMFILEHEADER header{};
  DWORD got = 0;
  const BOOL read = ReadFile(file.get(), &header, sizeof header, &got, nullptr);
  file.reset();
  if (!read || got < kFormFileVersion1HeaderSize || memcmp(header.magic, "VFO", 3) != 0) return {};
  const size_t ansi = strnlen(header.formNameA, sizeof header.formNameA);
  if (ansi > 0) {
    // One character more than the conversion may write, so the zeroed last one ends the name in
    // any case.
    WCHAR name[65] = {};
    MultiByteToWideChar(CP_ACP, 0, header.formNameA, static_cast<int>(ansi), name, 64);
    return name;
  }
  // The size check above can pass with fewer bytes than the structure has; formNameW is used only
  // when the whole structure came from the file.
  if (got < sizeof header) return {};
  return std::wstring(header.formNameW, wcsnlen(header.formNameW, 64));
}
