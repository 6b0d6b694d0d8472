/*
 * Copies the authentication entries of a job's OEMDEV into the fixed-width record stored for the
 * user. The record is zeroed first, so short texts end in zeros and no leftovers remain behind
 * them.
 */
#include "common/jobrecords/user_auth.h"

#include <cstring>
#include <cwchar>

#include "common/oemdev/oemdev.h"

namespace {

template <size_t N, size_t M>
void CopyText(char (&dst)[N], const char (&src)[M]) {
  static_assert(N <= M);
  std::memset(dst, 0, N);
  // Takes at most N - 1 characters, so the last byte stays zero; N <= M keeps the scan inside the
  // source.
  std::memcpy(dst, src, strnlen(src, N - 1));
}

// Does not look for a terminator: the password's length has its own field, so a zero byte inside
// does not cut it.
template <size_t N, size_t M>
void CopyBytes(char (&dst)[N], const char (&src)[M]) {
  static_assert(N == M);
  std::memcpy(dst, src, N);
}

}  // namespace

void BuildUserAuth(const OEMDEV& oem, USERAUTHENTRIES* out) {
  std::memset(out, 0, sizeof *out);
  out->userMode = oem.nUserAuthType;
  WCHAR name[81];
  std::memcpy(name, oem.szRecipientUserName, sizeof name);
  std::memcpy(out->userName, name, wcsnlen(name, 80) * sizeof(WCHAR));
  CopyBytes(out->userPassword, oem.szRecipientPassword);
  out->userPasswordLen = oem.nRecipientPasswordLen;
  CopyText(out->departmentName, oem.szDepartmentName);
  CopyBytes(out->departmentPassword, oem.szDepartmentPassword);
  out->departmentPasswordLen = oem.nDepartmentPasswordLen;
  out->serverSetting = oem.nServerSetting;
  CopyText(out->treeDomainName, oem.szTreeDomainName);
  CopyText(out->expenseCode, oem.szExpenseCode);
  CopyBytes(out->expenseCodePassword, oem.szExpenseCodePassword);
  out->expenseCodePasswordLen = oem.nExpenseCodePasswordLen;
}
