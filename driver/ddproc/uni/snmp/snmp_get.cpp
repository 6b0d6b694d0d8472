/*
 * Runs single-object SNMP GETs for the device queries and turns the answers into plain values.
 * SnmpQuerySession opens through the bound table; its Get builds a list of one varbind, sends it
 * and copies the result into an SnmpAnswer before the list is freed, so the answer owns its data.
 * MIB_RequestText and MIB_RequestInteger build on Get and keep a failed request (FALSE) apart from
 * an answer without a usable value (TRUE).
 */
#include "ddproc/uni/snmp/snmp_get.h"

#include <cstring>

#include "ddproc/uni/snmp/community_setting.h"
#include "ddproc/uni/snmp/own_client.h"
#include "ddproc/uni/snmp/snmp_api_table.h"

namespace {

bool IsIntegerType(BYTE type) {
  return type == ASN_INTEGER || type == ASN_COUNTER32 || type == ASN_GAUGE32 || type == ASN_TIMETICKS ||
         type == ASN_UNSIGNED32;
}

bool IsTextType(BYTE type) {
  return type == ASN_OCTETSTRING || type == ASN_BITS || type == ASN_SEQUENCE || type == ASN_IPADDRESS ||
         type == ASN_OPAQUE;
}

}  // namespace

// The number is signed, so a Counter32 of 4294967295 gives -1 with true. Tell it from the -1 of a
// failure by the return value, not by the number.
bool MIB_GetIntegerValue(const SnmpVarBind& vb, AsnInteger status, AsnInteger index, int32_t* value) {
  bool ok = status == 0 && index == 0 && IsIntegerType(vb.value.asnType);
  *value = ok ? vb.value.asnValue.number : -1;
  return ok;
}

bool MIB_GetTextValue(const SnmpVarBind& vb, AsnInteger index, char* out, size_t size) {
  if (size == 0) return false;
  out[0] = '\0';
  if (index != 0 || !IsTextType(vb.value.asnType)) return false;
  char whole[kMaxTextValue + 1] = {};
  const AsnOctetString& bytes = vb.value.asnValue.string;
  if (bytes.stream != nullptr) {
    std::memcpy(whole, bytes.stream, bytes.length < kMaxTextValue ? bytes.length : kMaxTextValue);
  }
  // The text ends at its first zero byte; the zeroed spare byte of `whole` bounds the scan. With a
  // size of 128, a 200-byte text gives n = 127 and the terminator goes to out[127].
  size_t n = strnlen(whole, size - 1);
  std::memcpy(out, whole, n);
  out[n] = '\0';
  return true;
}

bool QueryMayStart(bool argumentsValid) {
  if (!MIB_IsApiBound()) return false;
  if (!argumentsValid) SetLastError(ERROR_INVALID_PARAMETER);
  return argumentsValid;
}

bool MIB_MakeGetVarBind(SnmpVarBind* vb, const char* oidText) {
  const SnmpApiTable& api = SnmpApi();
  AsnObjectIdentifier converted{};
  if (!api.StrToOid(const_cast<LPSTR>(oidText), &converted)) return false;
  bool made = false;
  size_t bytes = static_cast<size_t>(converted.idLength) * sizeof(UINT);
  // The varbind gets its own copy of the arcs, since the converted name is freed below. A name
  // without arcs counts as a failure.
  UINT* arcs = bytes > 0 ? static_cast<UINT*>(api.MemAlloc(static_cast<UINT>(bytes))) : nullptr;
  if (arcs != nullptr) {
    std::memcpy(arcs, converted.ids, bytes);
    vb->name.ids = arcs;
    vb->name.idLength = converted.idLength;
    vb->value.asnType = ASN_NULL;
    made = true;
  }
  api.OidFree(&converted);
  return made;
}

SnmpQuerySession::SnmpQuerySession(const char* host, INT timeoutMs, INT retries) : community_(SnmpCommunity()) {
  // Without a host the session stays null, and Get then returns an answer whose requestOk is
  // false.
  if (host == nullptr || host[0] == '\0') return;
  session_ = SnmpApi().Open(const_cast<LPSTR>(host), community_.data(), timeoutMs, retries);
}

SnmpQuerySession::~SnmpQuerySession() {
  if (session_ != nullptr) SnmpApi().Close(session_);
}

namespace {

// Needs errorStatus and errorIndex already set in the answer, because both value readers are given
// them from there.
void CopyValue(const SnmpVarBind& vb, SnmpAnswer* answer) {
  answer->type = vb.value.asnType;
  answer->integer = MIB_GetIntegerValue(vb, answer->errorStatus, answer->errorIndex, &answer->number);
  char text[kMaxTextValue + 1];
  answer->textual = MIB_GetTextValue(vb, answer->errorIndex, text, sizeof text);
  answer->text = text;
  const AsnObjectIdentifier& oid = vb.value.asnValue.object;
  if (vb.value.asnType == ASN_OBJECTIDENTIFIER && oid.ids != nullptr) {
    answer->arcs.assign(oid.ids, oid.ids + oid.idLength);
  }
}

}  // namespace

namespace {
// The system manager library's error for a request nothing answered.
constexpr DWORD kSystemSnmpTimeout = 40;
}  // namespace

SnmpAnswer SnmpQuerySession::Get(const char* base, const char* suffix) {
  SnmpAnswer answer;
  // Cleared before the early returns, so LastUnanswered speaks of this call and not of the one
  // before.
  lastUnanswered_ = false;
  if (session_ == nullptr) return answer;
  std::string object = std::string(base) + suffix;
  if (object.size() > kMaxObjectText) return answer;
  const SnmpApiTable& api = SnmpApi();
  SnmpVarBindList list{};
  list.list = static_cast<SnmpVarBind*>(api.MemAlloc(sizeof(SnmpVarBind)));
  if (list.list == nullptr) return answer;
  list.len = 1;
  if (MIB_MakeGetVarBind(&list.list[0], object.c_str())) {
    AsnInteger status = 0, index = 0;
    if (api.Request(session_, SNMP_PDU_GET, &list, &status, &index)) {
      answer.requestOk = true;
      answer.errorStatus = status;
      answer.errorIndex = index;
      CopyValue(list.list[0], &answer);
    } else {
      // The last error is read before the list is freed, as a later call could change it. Socket
      // failures and foreign answers do not count as unanswered.
      const DWORD error = GetLastError();
      answer.unanswered = error == kSnmpNoAnswer || error == kSystemSnmpTimeout;
    }
  }
  lastUnanswered_ = answer.unanswered;
  api.VarBindListFree(&list);
  return answer;
}

BOOL MIB_RequestText(SnmpQuerySession& session, const char* base, const char* suffix, char (&out)[128]) {
  SnmpAnswer answer = session.Get(base, suffix);
  out[0] = '\0';
  if (!answer.requestOk) return FALSE;
  // The status is tested here because MIB_GetTextValue looks at the error index alone. Texts over
  // 127 bytes are cut.
  if (answer.errorStatus == 0 && answer.HasText()) {
    size_t n = answer.text.size() < sizeof out - 1 ? answer.text.size() : sizeof out - 1;
    std::memcpy(out, answer.text.data(), n);
    out[n] = '\0';
  }
  return TRUE;
}

// An answer with error status 2 returns TRUE with `ok` false and -1; a request that failed gives
// the same outputs but returns FALSE.
BOOL MIB_RequestInteger(SnmpQuerySession& session, const char* base, const char* suffix, int32_t* value, bool* ok) {
  SnmpAnswer answer = session.Get(base, suffix);
  *ok = answer.HasInteger();
  *value = *ok ? answer.number : -1;
  return answer.requestOk ? TRUE : FALSE;
}
