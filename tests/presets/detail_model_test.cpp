// The preset detail view over the model's own data, attached as the
// installed library attaches: the monochrome model and its colour variant
// show the texts a user reads for a table of settings, and the colour rows
// only where the model has colour.
#include <gtest/gtest.h>

#include <cstring>
#include <windows.h>

#include <string>
#include <vector>

#include "attach/attach_folder.h"
#include "common/oemdev/oemdev_builtin.h"
#include "dproc/uni/presets/detail/detail_rows.h"
#include "dproc/uni/presets/detail/model_detail_source.h"

namespace {

// "caption | value | value" of each row, as the list view shows them.
std::vector<std::wstring> Shown(DetailTab tab, const SettingsWorkRecord& work, const DetailSource& source) {
  std::vector<std::wstring> lines;
  for (const DetailRow& r : BuildDetailRows(tab, work, source)) {
    if (r.separator) continue;
    std::wstring line = DetailCaption(r, source);
    for (const std::wstring& v : r.value) {
      if (!v.empty()) line += L" | " + v;
    }
    lines.push_back(line);
  }
  return lines;
}

bool Has(const std::vector<std::wstring>& lines, const std::wstring& line) {
  for (const std::wstring& l : lines) {
    if (l == line) return true;
  }
  return false;
}

std::wstring Joined(const std::vector<std::wstring>& lines) {
  std::wstring all;
  for (const std::wstring& l : lines) all += l + L"\n";
  return all;
}

struct Settings {
  const char* what;
  void (*set)(OEMDEV&);
  DetailTab tab;
  std::vector<std::wstring> mono, colour;  // lines each model shows
  std::vector<std::wstring> monoNot, colourNot;  // captions of rows a model leaves out
};

void Booklet(OEMDEV& o) {
  o.nDuplex = 3;
  o.nOrientation = 1;
  o.nBookletOrder = 2;
  o.bBookletBorder = 1;
}
void Landscape4Up(OEMDEV& o) {
  o.nOrientation = 2;
  o.bNup = 1;
  o.nNup = 2;
  o.nDuplex = 2;
  o.nBinding = 17;
}
void SystemColour(OEMDEV& o) {
  o.nColorMatch = 7;
  o.ColorICM.nMethod = 3;
  o.ColorICM.nIntent = 2;
}
void Staples(OEMDEV& o) {
  o.bStaple = 1;
  o.nStapleMode = 3;
  o.bPunch = 0;
}
void UserPaper(OEMDEV& o) {
  o.nPaperSize = 256;
  o.sizPaper = {2100, 2970};
  o.byUnitInUserDefPaper = 0;
}

std::vector<std::wstring> ShownOn(const wchar_t* dataFile, const Settings& s) {
  AttachFolder folder(L"detail_model", {{L"ZEPLOR_U.DLL", L"ZEPLOR_U.DLL"},
                                        {dataFile, L"ZEPLOR_D.XQF"},
                                        {L"ZEPLOR__.XQF", L"ZEPLOR__.XQF"},
                                        {L"ZEPLOR_C.XQF", L"ZEPLOR_C.XQF"}});
  EXPECT_TRUE(folder.ok());
  CoreAttach core(folder.Path(L"ZEPLOR_U.DLL"));
  EXPECT_NE(core.image(), nullptr);
  OEMDEV oem{};
  InitBuiltinOEMDev(&oem);
  s.set(oem);
  SettingsWorkRecord work;
  work.oem = &oem;
  memset(work.header.restoreFlags, 1, sizeof work.header.restoreFlags);  // a preset that applies everything
  const ModelDetailSource source(UiDevDesc(), nullptr);
  return Shown(s.tab, work, source);
}

TEST(PresetDetailModel, TheModelsTextsForATableOfSettings) {
  const Settings table[] = {
      {"a booklet", &Booklet, DetailTab::Layout,
       {L"Print Type | Booklet", L"Opening | Right Binding"},
       {L"Print Type | Booklet", L"Opening | Right Binding"}, {}, {}},
      {"four pages a sheet, landscape, two-sided", &Landscape4Up, DetailTab::Layout,
       {L"Pages per Sheet | 4 Pages per Sheet", L"Binding Position | Top"},
       {L"Pages per Sheet | 4 Pages per Sheet", L"Binding Position | Top"}, {}, {}},
      {"stapled", &Staples, DetailTab::Finisher, {L"Staple | 1 Staple (Upper Left)"},
       {L"Staple | 1 Staple (Upper Left)"}, {}, {}},
      {"a user size", &UserPaper, DetailTab::Basic, {L"Original Size | User Defined Size (210x297mm)"},
       {L"Original Size | User Defined Size (210x297mm)"}, {}, {}},
      {"colour matched by the system", &SystemColour, DetailTab::Quality, {},
       {L"ICM Method | ICM Handled by Printer", L"ICM Intent | Pictures", L"Color Profiles", L"RGB Color"},
       {L"Color Profiles", L"RGB Color"}, {}},
  };
  for (const Settings& s : table) {
    SCOPED_TRACE(s.what);
    const std::vector<std::wstring> mono = ShownOn(L"ZEPLOR_D.XQF", s);
    const std::vector<std::wstring> colour = ShownOn(L"ZEPLOR_D_COLOR.XQF", s);
    for (const std::wstring& l : s.mono) EXPECT_TRUE(Has(mono, l)) << l << "\n" << Joined(mono);
    for (const std::wstring& l : s.colour) EXPECT_TRUE(Has(colour, l)) << l << "\n" << Joined(colour);
    for (const std::wstring& caption : s.monoNot) {
      for (const std::wstring& l : mono) EXPECT_NE(l.substr(0, caption.size()), caption) << Joined(mono);
    }
  }
}

}  // namespace
