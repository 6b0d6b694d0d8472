#include "dproc/uni/sheet/fields/field_limit_notice.h"

#include "dproc/uni/sheet/controls/message_text.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"
#include "dproc/uni/sheet/hints/hint_text.h"

namespace {

constexpr int kLimitCaptionRow = 600;
constexpr int kLimitKeptRow = 609;

constexpr BUILTINTEXT kLimitBuiltinRows[] = {
    {MsgBlock::Message, kLimitCaptionRow, L"Warning"},
    {MsgBlock::Message, kLimitKeptRow, L"This field takes at most %d characters: only those were kept."},
};

}  // namespace

bool FieldLimitNotice::Reached(size_t length) {
  if (told_) return false;
  told_ = true;
  length_ = length;
  return true;
}

void FieldLimitNotice::Changed(size_t length) {
  if (!told_) return;
  // The text a cut leaves fills the field; a shorter one was edited since.
  if (length < length_) {
    Reset();
  } else {
    length_ = length;
  }
}

bool WatchFieldLimit(DlgView& view, WORD code, int id, WATCHEDFIELD* fields, size_t count) {
  if (code != EN_MAXTEXT && code != EN_CHANGE) return false;
  for (size_t i = 0; i < count; ++i) {
    WATCHEDFIELD& field = fields[i];
    if (field.id != id) continue;
    const size_t length = view.GetText(id).size();
    if (code == EN_CHANGE) {
      field.notice.Changed(length);
    } else if (field.notice.Reached(length)) {
      WarnFieldLimit(view, field.limit);
    }
    return true;
  }
  return false;
}

bool CheckTypedText(DlgView& view, WORD code, int id, int given, FieldLimitNotice& notice) {
  // The field's definition may hold it shorter than the caller asks.
  const int defined = EditFieldLimit(id, given);
  const int limit = defined > 0 && defined < given ? defined : given;
  if (code == EN_MAXTEXT) {
    if (notice.Reached(view.GetText(id).size())) WarnFieldLimit(view, limit);
    return true;
  }
  if (code != EN_UPDATE) return false;
  const size_t typed = view.GetText(id).size();
  ValidateIntEditField(view, id, given);
  const size_t kept = view.GetText(id).size();
  const bool cut = limit > 0 && typed > static_cast<size_t>(limit) && kept <= static_cast<size_t>(limit);
  if (!cut) {
    notice.Changed(kept);
  } else if (notice.Reached(kept)) {
    WarnFieldLimit(view, limit);
  }
  return true;
}

void WarnFieldLimit(DlgView& view, int limit) {
  const MESSAGEARG args[2] = {{false, limit, nullptr}, {false, 0, nullptr}};
  const std::wstring format = TooltipText(MessageRowOr(MsgBlock::Message, kLimitKeptRow, kLimitBuiltinRows).c_str());
  const std::wstring caption = MessageRowOr(MsgBlock::Message, kLimitCaptionRow, kLimitBuiltinRows);
  view.ShowMessage(FormatMessageArgs(format.c_str(), args), caption, MB_OK | MB_ICONWARNING);
}
