#include "dproc/uni/pages/other/email_address.h"

namespace {

bool SystemLeadByte(BYTE b) { return IsDBCSLeadByte(b) != FALSE; }

}  // namespace

EmailCheck CheckEmailAddress(const std::string& address, bool (*isLeadByte)(BYTE)) {
  if (address.empty()) return EmailCheck::Valid;
  size_t ats = 0;
  for (size_t at = 0; at < address.size(); ++at) {
    const auto byte = static_cast<BYTE>(address[at]);
    if (isLeadByte(byte) && at + 1 < address.size()) {
      ++at;
      continue;
    }
    if (byte <= 0x20 || byte == 0x7F || byte == '"') return EmailCheck::Malformed;
    if (byte == '@') ++ats;
  }
  if (ats != 1 || address.front() == '@' || address.back() == '@') return EmailCheck::Malformed;
  return EmailCheck::Valid;
}

EmailCheck CheckEmailAddress(const std::string& address) { return CheckEmailAddress(address, &SystemLeadByte); }
