/*
 * Builds the bytes of an SNMPv1 request and takes an answer apart, using the BER helpers.
 * EncodeSnmpRequest works from the inside out, since an element's length is known once its content
 * is complete. DecodeSnmpResponse goes from the outside in; each read moves its span on to the
 * next element, so the reads must keep the order of the message. The caller's list and error
 * places are written after the last check has passed.
 */
#include "ddproc/uni/snmp/snmp_message.h"

#include <cstring>

namespace {

void Append(Bytes& to, const Bytes& element) { to.insert(to.end(), element.begin(), element.end()); }

}  // namespace

bool EncodeSnmpRequest(const char* community, uint8_t pduType, int32_t requestId, const SnmpVarBindList* list,
                       Bytes* out) {
  Bytes varbinds;
  // A null list gives an empty varbind sequence, not an error.
  for (UINT i = 0; list != nullptr && i < list->len; ++i) {
    const SnmpVarBind& vb = list->list[i];
    Bytes oid;
    // `out` is assigned at the very end, so a name that cannot be encoded leaves it as it was.
    if (!BerOidContent(vb.name.ids, vb.name.idLength, &oid)) return false;
    Bytes bind = BerElement(kBerOid, oid);
    if (vb.value.asnType == ASN_NULL) Append(bind, BerElement(kBerNull, {}));
    Append(varbinds, BerElement(kBerSequence, bind));
  }
  Bytes pdu = BerElement(kBerInteger, BerIntegerContent(requestId));
  Append(pdu, BerElement(kBerInteger, BerIntegerContent(0)));
  Append(pdu, BerElement(kBerInteger, BerIntegerContent(0)));
  Append(pdu, BerElement(kBerSequence, varbinds));
  Bytes message = BerElement(kBerInteger, BerIntegerContent(0));
  // An empty community still writes an element of length 0; a null one writes none.
  if (community != nullptr) {
    Append(message, BerElement(kBerOctetString, Bytes(community, community + std::strlen(community))));
  }
  Append(message, BerElement(pduType, pdu));
  *out = BerElement(kBerSequence, message);
  return true;
}

namespace {

bool ReadIntegerElement(BerSpan& in, int32_t* value) {
  BerSpan content;
  return BerExpect(in, kBerInteger, &content) && BerReadInteger(content, kBerInteger, value);
}

// Stores a value element into `value`; false for a type the client does not take.
bool StoreValue(uint8_t tag, BerSpan content, AsnAny* value) {
  switch (tag) {
    case kBerInteger:
    case kBerCounter32:
    case kBerGauge32:
    case kBerTimeTicks:
    case kBerUInteger32: {
      int32_t number = 0;
      if (!BerReadInteger(content, tag, &number)) return false;
      value->asnValue.number = number;
      break;
    }
    case kBerOctetString:
    case kBerNull:
    case kBerSequence:
    case kBerIpAddress:
    case kBerOpaque:
    case kBerBitString: {
      BYTE* copy = nullptr;
      // Empty content is stored as a null stream with length 0 and `dynamic` off. Copies get no
      // terminator, so readers must go by the length.
      if (content.size > 0) {
        copy = static_cast<BYTE*>(LocalAlloc(LPTR, content.size));
        if (copy == nullptr) return false;
        std::memcpy(copy, content.data, content.size);
      }
      value->asnValue.string.stream = copy;
      value->asnValue.string.length = static_cast<UINT>(content.size);
      value->asnValue.string.dynamic = copy != nullptr;
      break;
    }
    case kBerOid: {
      UINT arcs[kMaxReadArcs];
      size_t count = 0;
      if (!BerReadOid(content, arcs, kMaxReadArcs, &count)) return false;
      UINT* copy = static_cast<UINT*>(LocalAlloc(LPTR, count * sizeof(UINT)));
      if (copy == nullptr) return false;
      std::memcpy(copy, arcs, count * sizeof(UINT));
      value->asnValue.object.ids = copy;
      value->asnValue.object.idLength = static_cast<UINT>(count);
      break;
    }
    default:
      return false;
  }
  // The BER tag doubles as the record's type, which is what the value readers later test.
  value->asnType = tag;
  return true;
}

// Whether the answer's varbind names the object that was asked for: an
// answer about another object, even with this request's id, is not the
// answer to this request.
bool NamesRequestedObject(BerSpan name, const AsnObjectIdentifier& asked) {
  UINT arcs[kMaxReadArcs];
  size_t count = 0;
  return BerReadOid(name, arcs, kMaxReadArcs, &count) && count == asked.idLength && asked.ids != nullptr &&
         std::memcmp(arcs, asked.ids, count * sizeof(UINT)) == 0;
}

}  // namespace

SnmpDecode DecodeSnmpResponse(const uint8_t* data, size_t size, const char* community, int32_t requestId,
                              SnmpVarBindList* list, AsnInteger* errorStatus, AsnInteger* errorIndex) {
  BerSpan whole{data, size}, message, text, pdu;
  int32_t version = 0, id = 0, status = 0, index = 0;
  if (!BerExpect(whole, kBerSequence, &message) || !ReadIntegerElement(message, &version) ||
      !BerExpect(message, kBerOctetString, &text)) {
    return SnmpDecode::kBadFormat;
  }
  // A null community is matched like an empty one: the answer must still carry the element, with
  // length 0.
  size_t ours = community != nullptr ? std::strlen(community) : 0;
  if (text.size != ours || (ours > 0 && std::memcmp(text.data, community, ours) != 0)) return SnmpDecode::kCommunity;
  if (!BerExpect(message, kPduGetResponse, &pdu) || !ReadIntegerElement(pdu, &id)) return SnmpDecode::kBadFormat;
  // Tested before the rest is parsed, so a late answer to an earlier request is reported as
  // foreign even if its remainder is malformed.
  if (id != requestId) return SnmpDecode::kOtherRequest;
  BerSpan binds, bind, name, valueContent;
  uint8_t valueTag = 0;
  // Reads the first varbind; further ones in the answer are ignored.
  if (!ReadIntegerElement(pdu, &status) || !ReadIntegerElement(pdu, &index) ||
      !BerExpect(pdu, kBerSequence, &binds) || !BerExpect(binds, kBerSequence, &bind) ||
      !BerExpect(bind, kBerOid, &name) || !BerNext(bind, &valueTag, &valueContent)) {
    return SnmpDecode::kBadFormat;
  }
  if (list == nullptr || list->len == 0 || list->list == nullptr) return SnmpDecode::kBadFormat;
  if (!NamesRequestedObject(name, list->list[0].name)) return SnmpDecode::kOtherRequest;
  AsnAny value{};
  if (!StoreValue(valueTag, valueContent, &value)) return SnmpDecode::kBadFormat;
  // Ownership of the copied bytes or arcs passes to the list here. The old value is overwritten
  // without being freed, so it must own no memory, as with the ASN_NULL set by MIB_MakeGetVarBind.
  list->list[0].value = value;
  // A nonzero error status is still kOk; judging it is left to the caller.
  if (errorStatus != nullptr) *errorStatus = status;
  if (errorIndex != nullptr) *errorIndex = index;
  return SnmpDecode::kOk;
}
