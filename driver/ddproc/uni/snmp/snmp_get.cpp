#include "ddproc/uni/snmp/snmp_get.h"

#include <cstring>

#include "ddproc/uni/snmp/community_setting.h"
#include "ddproc/uni/snmp/snmp_api_table.h"

bool SnmpAnswer::HasInteger() const {
  if (!requestOk || errorStatus != 0 || errorIndex != 0) return false;
  return type == ASN_INTEGER || type == ASN_COUNTER32 || type == ASN_GAUGE32 || type == ASN_TIMETICKS ||
         type == ASN_UNSIGNED32;
}

bool SnmpAnswer::HasText() const {
  if (!requestOk || errorIndex != 0) return false;
  return type == ASN_OCTETSTRING || type == ASN_BITS || type == ASN_SEQUENCE || type == ASN_IPADDRESS ||
         type == ASN_OPAQUE;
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
  if (host == nullptr || host[0] == '\0') return;
  session_ = SnmpApi().Open(const_cast<LPSTR>(host), community_.data(), timeoutMs, retries);
}

SnmpQuerySession::~SnmpQuerySession() {
  if (session_ != nullptr) SnmpApi().Close(session_);
}

namespace {

void CopyValue(const AsnAny& value, SnmpAnswer* answer) {
  answer->type = value.asnType;
  switch (value.asnType) {
    case ASN_INTEGER:
    case ASN_COUNTER32:
    case ASN_GAUGE32:
    case ASN_TIMETICKS:
    case ASN_UNSIGNED32:
      answer->number = value.asnValue.number;
      break;
    case ASN_OCTETSTRING:
    case ASN_BITS:
    case ASN_SEQUENCE:
    case ASN_IPADDRESS:
    case ASN_OPAQUE:
      if (value.asnValue.string.stream != nullptr) {
        size_t n = value.asnValue.string.length;
        if (n > kMaxTextValue) n = kMaxTextValue;
        const char* bytes = reinterpret_cast<const char*>(value.asnValue.string.stream);
        answer->text.assign(bytes, strnlen(bytes, n));
      }
      break;
    case ASN_OBJECTIDENTIFIER:
      if (value.asnValue.object.ids != nullptr) {
        answer->arcs.assign(value.asnValue.object.ids, value.asnValue.object.ids + value.asnValue.object.idLength);
      }
      break;
    default:
      break;
  }
}

}  // namespace

SnmpAnswer SnmpQuerySession::Get(const char* base, const char* suffix) {
  SnmpAnswer answer;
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
      CopyValue(list.list[0].value, &answer);
    }
  }
  api.VarBindListFree(&list);
  return answer;
}
