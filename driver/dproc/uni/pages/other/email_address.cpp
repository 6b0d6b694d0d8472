/*
 * Checks a notification address in one pass over its ANSI bytes, and separately warns when
 * notification is on without an address. The two tests complete each other: the check of the form
 * accepts an empty address, because whether one is needed depends on the notify setting.
 */
#include "dproc/uni/pages/other/email_address.h"

#include "dproc/uni/pages/layout/range_message.h"
#include "dproc/uni/pages/paper/basic_texts.h"
#include "dproc/uni/sheet/dlgview/dlg_view.h"

namespace {

// "MessageStr" rows of the warning.
constexpr int kNotifyCaptionRow = 1;
constexpr int kNotifyIncompleteRow = 3;
constexpr int kNotifyAddressWantedRow = 110;

bool SystemLeadByte(BYTE b) { return IsDBCSLeadByte(b) != FALSE; }

}  // namespace

EmailCheck CheckEmailAddress(const std::string& address, bool (*isLeadByte)(BYTE)) {
  if (address.empty()) return EmailCheck::Valid;
  size_t ats = 0;
  for (size_t at = 0; at < address.size(); ++at) {
    const auto byte = static_cast<BYTE>(address[at]);
    if (isLeadByte(byte) && at + 1 < address.size()) {
      // Steps over the trail byte, whose value can equal that of '@'. A lead byte at the very end
      // has no trail byte and is tested like any other.
      ++at;
      continue;
    }
    if (byte <= 0x20 || byte == 0x7F || byte == '"') return EmailCheck::Malformed;
    if (byte == '@') ++ats;
  }
  // "a@b" passes, while "ab", "@b", "a@" and "a@b@c" do not.
  if (ats != 1 || address.front() == '@' || address.back() == '@') return EmailCheck::Malformed;
  return EmailCheck::Valid;
}

EmailCheck CheckEmailAddress(const std::string& address) { return CheckEmailAddress(address, &SystemLeadByte); }

bool RefuseNotifyWithoutAddress(DlgView& view, bool notify, const std::string& address) {
  if (!notify || !address.empty()) return false;
  view.ShowMessage(MessageLineBreaks(MessageOr(kNotifyIncompleteRow, L"The entry is not complete.") +
                                     MessageOr(kNotifyAddressWantedRow, L"\\nEnter the e-mail address to notify.")),
                   MessageOr(kNotifyCaptionRow, L"Warning"), MB_ICONWARNING);
  return true;
}
