// Every constraint row names a control that the template of each page or
// dialog it lists has (read from the built dialog library), or it is a row
// this model shows no control for: no page, control 0 and its reason on the
// list of such rows. The stop icon and the companions of a row are controls
// of its pages too.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dproc/uni/constraints/feature_defs.h"
#include "dproc/uni/constraints/feature_rows_unshown.h"

namespace {

// A control of a template: its style and its predefined class (0x0080
// button, 0x0081 edit, 0x0082 static, 0x0083 list box, 0x0085 combo box;
// 0 for a class given by name).
struct TemplateControl {
  DWORD style;
  WORD predefinedClass;
};

// The controls of a DLGTEMPLATEEX by id; empty when the bytes are not one.
std::map<int, TemplateControl> TemplateControls(const BYTE* data, DWORD size) {
  std::map<int, TemplateControl> ids;
  const BYTE* p = data;
  const BYTE* end = data + size;
  auto word = [&]() -> WORD {
    WORD w = 0;
    if (p + 2 <= end) std::memcpy(&w, p, 2);
    p += 2;
    return w;
  };
  auto dword = [&]() -> DWORD {
    DWORD d = 0;
    if (p + 4 <= end) std::memcpy(&d, p, 4);
    p += 4;
    return d;
  };
  auto skipText = [&] {
    while (p < end && word() != 0) {
    }
  };
  // The ordinal, or 0 for a text.
  auto skipTextOrOrdinal = [&]() -> WORD {
    const BYTE* at = p;
    if (word() == 0xFFFF) return word();
    p = at;
    skipText();
    return 0;
  };
  if (word() != 1 || word() != 0xFFFF) return ids;
  dword();  // help id
  dword();  // extended style
  const DWORD style = dword();
  const WORD items = word();
  p += 8;               // position and size
  skipTextOrOrdinal();  // menu
  skipTextOrOrdinal();  // class
  skipText();           // title
  if (style & (DS_SETFONT | DS_SHELLFONT)) {
    p += 6;  // point size, weight, italic, character set
    skipText();
  }
  for (WORD i = 0; i < items && p < end; ++i) {
    p = data + ((p - data + 3) & ~3);
    p += 8;  // help id, extended style
    const DWORD controlStyle = dword();
    p += 8;  // position and size
    const int id = static_cast<int>(dword());
    const WORD predefined = skipTextOrOrdinal();
    ids[id] = {controlStyle, predefined};
    skipTextOrOrdinal();  // title
    p += word();          // creation data
  }
  return ids;
}

class FeatureRowsInTemplates : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(library_, nullptr) << "error " << GetLastError(); }
  void TearDown() override {
    if (library_ != nullptr) FreeLibrary(library_);
  }

  // The template's controls; false when the library has no such template.
  bool Controls(int page, std::map<int, TemplateControl>* controls) {
    auto found = cache_.find(page);
    if (found == cache_.end()) {
      HRSRC resource =
          FindResourceExW(library_, RT_DIALOG, MAKEINTRESOURCEW(page), MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT));
      std::map<int, TemplateControl> read;
      bool present = resource != nullptr;
      if (present) {
        const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(library_, resource)));
        read = TemplateControls(bytes, SizeofResource(library_, resource));
      }
      found = cache_.emplace(page, std::make_pair(present, read)).first;
    }
    *controls = found->second.second;
    return found->second.first;
  }
  bool Controls(int page, std::set<int>* ids) {
    std::map<int, TemplateControl> controls;
    const bool present = Controls(page, &controls);
    ids->clear();
    for (const auto& [id, control] : controls) ids->insert(id);
    return present;
  }

  HMODULE library_ = LoadLibraryW(L"ZEPLOR_S.DLL");
  std::map<int, std::pair<bool, std::map<int, TemplateControl>>> cache_;
};

std::string RowName(const UIFEATUREDEF& row) {
  std::string name = row.keyword;
  if (row.second[0] != '\0') name += std::string(" (") + row.second + ")";
  return name;
}

TEST_F(FeatureRowsInTemplates, ParsesATemplateOfTheLibrary) {
  std::set<int> basic;
  ASSERT_TRUE(Controls(100, &basic));
  // The Easy Set bar, the orientation buttons and the copies field.
  for (int id : {1131, 1132, 1133, 1134, 1020, 1023, 1011}) EXPECT_TRUE(basic.contains(id)) << id;
}

TEST_F(FeatureRowsInTemplates, EveryRowNamesAControlOfItsPagesOrSaysWhyItHasNone) {
  size_t unshown = 0;
  for (const UIFEATUREDEF* row = g_FeatureDefs; row->keyword[0] != '\0'; ++row) {
    const FEATUREROWUNSHOWN* why = UnshownFeatureRow(*row);
    if (row->controlId == 0) {
      ++unshown;
      EXPECT_EQ(row->pages[0], 0) << RowName(*row) << ": a row without a control lists no page";
      EXPECT_TRUE(why != nullptr && std::strlen(why->reason) > 20) << RowName(*row) << ": no control and no reason";
      continue;
    }
    std::string missing;
    for (int page : row->pages) {
      if (page == 0) break;
      std::set<int> controls;
      if (!Controls(page, &controls)) {
        missing.append(" ").append(std::to_string(page)).append(" (no template)");
      } else if (!controls.contains(row->controlId)) {
        missing.append(" ").append(std::to_string(page));
      }
    }
    EXPECT_TRUE(missing.empty()) << RowName(*row) << ": control " << row->controlId << " is not in the template of"
                                 << missing;
  }
  EXPECT_EQ(unshown, kFeatureRowsUnshownCount) << "an entry of the list names no row without a control";
}

// A row's stop icon and the controls greyed with it are each in the template
// of one of its pages at least (a page may leave a companion out, as the
// Basic page's media type has an information icon the Paper Setting
// dialogs lack).
TEST_F(FeatureRowsInTemplates, EveryStopIconAndCompanionIsAControlOfTheRowsPages) {
  for (const UIFEATUREDEF* row = g_FeatureDefs; row->keyword[0] != '\0'; ++row) {
    if (row->pages[0] == 0) continue;
    std::set<int> shown;
    for (int page : row->pages) {
      if (page == 0) break;
      std::set<int> controls;
      Controls(page, &controls);
      shown.insert(controls.begin(), controls.end());
    }
    std::vector<int> ids(std::begin(row->related), std::end(row->related));
    ids.erase(std::find(ids.begin(), ids.end(), 0), ids.end());
    if (row->stopIconId != 0) ids.push_back(row->stopIconId);
    for (int id : ids) {
      EXPECT_TRUE(shown.contains(id)) << RowName(*row) << ": control " << id << " is in no template of its pages";
    }
  }
}

// A row's kind is the kind of its control on every page that shows it: a
// rule's forced value is written as the kind says (a number into an edit, a
// check into a box), so a row on a label would write into the label.
TEST_F(FeatureRowsInTemplates, EveryRowsKindIsItsControlsKind) {
  const auto kindOf = [](const TemplateControl& c) -> int32_t {
    const DWORD button = c.style & BS_TYPEMASK;
    switch (c.predefinedClass) {
      case 0x0085: return kCombo;
      case 0x0083: return kList;
      case 0x0081: return kEdit;
      case 0x0080:
        if (button == BS_RADIOBUTTON || button == BS_AUTORADIOBUTTON) return kRadio;
        if (button == BS_CHECKBOX || button == BS_AUTOCHECKBOX || button == BS_3STATE || button == BS_AUTO3STATE) {
          return kCheck;
        }
        if (button == BS_GROUPBOX) return 0;
        return kButton;
      default: return 0;  // a label, or a class given by name
    }
  };
  for (const UIFEATUREDEF* row = g_FeatureDefs; row->keyword[0] != '\0'; ++row) {
    for (int page : row->pages) {
      if (page == 0) break;
      std::map<int, TemplateControl> controls;
      if (!Controls(page, &controls)) continue;
      const auto control = controls.find(row->controlId);
      if (control == controls.end()) continue;
      const bool named = control->second.predefinedClass == 0;
      // A list view or a track bar stands for a list or a number.
      if (named && (row->kind == kList || row->kind == kEdit)) continue;
      EXPECT_EQ(kindOf(control->second), row->kind)
          << RowName(*row) << ": control " << row->controlId << " on page " << page;
    }
  }
}

}  // namespace
