#include "dproc/uni/sheet/hints/builtin_hints.h"

#include <string>

#include "dproc/uni/sheet/hints/hint_text.h"

namespace {

// Each row is read into a message-sized buffer before it is appended.
constexpr size_t kRowChars = 290;

void AppendRow(WCHAR* buffer, size_t capacity, int row) {
  std::wstring text = MessageRow(MsgBlock::Hint, row);
  if (text.size() >= kRowChars) {
    text.resize(kRowChars - 1);
  }
  AppendHintLine(buffer, capacity, text.c_str());
}

bool RowHasText(int row) { return !MessageRow(MsgBlock::Hint, row).empty(); }

int NameHint(bool nameEmpty, bool nameIsNew, WCHAR* buffer, size_t capacity) {
  if (nameEmpty) {
    AppendRow(buffer, capacity, 202);
    return 1;
  }
  if (nameIsNew) {
    return 0;
  }
  AppendRow(buffer, capacity, 204);
  return 1;
}

}  // namespace

int GetBuiltinHintText(int pageId, const HINTFACTS& f, WCHAR* buffer, size_t capacity) {
  auto add = [&](int row) {
    AppendRow(buffer, capacity, row);
    return 1;
  };
  switch (pageId) {
    case 101:
      return f.doubleSides == 3 ? add(75) : 0;
    case 102:
    case 156:
    case 177:
      return RowHasText(304) ? add(304) : 0;
    case 112:
      return f.nupOn && (f.frontCover || f.backCover) ? add(130) : 0;
    case 115:
      return f.customPaperCount > 0 && f.paperNameEmpty ? add(291) : 0;
    case 131:
      return add(f.userSettingOpen ? 51 : 50);
    case 151:
      return !f.standAlone && RowHasText(13) ? add(13) : 0;
    case 168: {
      if (!f.presetSelected) {
        return 0;
      }
      int answer = 0;
      if (f.adminAccess ? f.presetIsDefault : (f.presetIsDefault || f.presetIsShared)) {
        answer = add(f.adminAccess ? 33 : 34);
      }
      if (f.presetNameEmpty) {
        answer = add(35);
      }
      return answer;
    }
    case 2225:
      return f.customPaperCount < 10 ? add(290) : 0;
    case 2286:
      return NameHint(f.profileNameEmpty, f.profileNameIsNew, buffer, capacity);
    case 2287:
      return add(f.anyDeviceProfiles ? 262 : 261);
    case 2516:
      return add(f.formListHasItems ? 201 : 200);
    case 2517:
      return NameHint(f.formNameEmpty, f.formNameIsNew, buffer, capacity);
    default:
      return 0;
  }
}
