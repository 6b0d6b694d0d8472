/*
 * Walks two sections of the data file item by item and puts each text on the controls whose key
 * matches, so the file's items drive the work and not the controls. A missing file, section, key
 * or control just leaves the template's text in place.
 */
#include "ddproc/uni/coloursetting/colour_texts.h"

#include <cstring>

#include "common/features/xqf_items.h"
#include "common/loader/sibling_path.h"
#include "common/xqf/xqf_reader.h"
#include "common/xqf/xqf_walk.h"
#include "ddproc/uni/coloursetting/colour_controls.h"

namespace {

constexpr size_t kTextChars = 48;
// Stands for the dialog window itself, which has no control id.
constexpr int kCaption = -1;

struct KEYEDCONTROL {
  int id;
  const char* key;
};

constexpr KEYEDCONTROL kCommonTexts[] = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}, {kDefaultButton, "Default"}, {IDHELP, "Help"}};

// Calls f(key, text) for every item of the section that has a text.
template <typename F>
void ForEachText(XQFHANDLE* file, const char* section, F&& f) {
  XqfItems items{};
  if (!XqfOpenItems(file, section, &items)) return;
  ForEachChainItem(file, items, [&](const xqf::ItemHead& head) {
    char key[128];
    WCHAR text[kTextChars] = {};
    // An item whose key or text cannot be read is passed over, and the walk goes on.
    if (ReadItemKey(file, head.key, key, sizeof key) && ReadItemText(file, head.textW, text, kTextChars)) f(key, text);
  });
}

void SetText(HWND dialog, int id, const WCHAR* text) {
  if (id == kCaption) {
    SetWindowTextW(dialog, text);
  } else if (HWND control = GetDlgItem(dialog, id)) {
    SetWindowTextW(control, text);
  }
}

}  // namespace

void ApplyColourTexts(HWND dialog, HMODULE library) {
  WCHAR path[MAX_PATH];
  if (!BuildSiblingPath(library, L"ZEPLOR_D.XQF", path, MAX_PATH)) return;
  XQFHANDLE* file = XqfOpen(path);
  if (file == nullptr) return;
  ForEachText(file, "Dlg_ColorSetting", [&](const char* key, const WCHAR* text) {
    if (XqfNameEquals(key, "Dlg_ColorSetting")) SetText(dialog, kCaption, text);
    // The search does not stop at the first match, because several controls may share a key.
    for (const COLOURCONTROL& c : ColourControls()) {
      if (XqfNameEquals(key, c.textKey)) SetText(dialog, c.label, text);
    }
    for (const COLOURTEXT* t = kColourFrameTexts; t->key != nullptr; ++t) {
      if (XqfNameEquals(key, t->key)) SetText(dialog, t->id, text);
    }
  });
  ForEachText(file, "Property_0", [&](const char* key, const WCHAR* text) {
    for (const KEYEDCONTROL& k : kCommonTexts) {
      if (XqfNameEquals(key, k.key)) SetText(dialog, k.id, text);
    }
  });
  // Every path that opened the file ends here; the returns above come before there is a handle.
  XqfClose(file);
}
