/*
 * Puts a Yes/No question built from two message rows to the user and returns true only for Yes.
 */
#include "dproc/uni/pages/overlays/form_removal_question.h"

#include "dproc/uni/sheet/controls/message_text.h"
#include "dproc/uni/sheet/hints/hint_text.h"

namespace {

constexpr int kCaption = 5;
constexpr int kQuestion = 6;
constexpr int kFormLine = 310;

}  // namespace

bool AskFormRemoval(DlgView& view, const std::wstring& file, const std::wstring& form) {
  // The rows are joined before formatting, so one argument list, file then form, serves the whole
  // text.
  const std::wstring format =
      TooltipText((MessageRow(MsgBlock::Message, kQuestion) + MessageRow(MsgBlock::Message, kFormLine)).c_str());
  const std::wstring text =
      FormatMessageArgs(format.c_str(), {MESSAGEARG{true, 0, file.c_str()}, MESSAGEARG{true, 0, form.c_str()}});
  return view.ShowMessage(text, MessageRow(MsgBlock::Message, kCaption), MB_ICONQUESTION | MB_YESNO) == IDYES;
}
