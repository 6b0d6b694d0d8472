// GetResponse datagrams made by the tests, whole or with one part broken.
#pragma once

#include <cstring>

#include "ddproc/uni/snmp/ber_codec.h"

// SEQUENCE { version 0, community, PDU `pdu` { request id (its INTEGER
// content as given), 0, 0, { { sysObjectID.0, `value` } } } }.
inline Bytes GetResponse(const char* community, const Bytes& requestIdContent, const Bytes& value,
                         uint8_t pdu = kPduGetResponse) {
  auto append = [](Bytes& to, const Bytes& element) { to.insert(to.end(), element.begin(), element.end()); };
  Bytes bind = BerElement(kBerOid, {0x2B, 0x06, 0x01, 0x02, 0x01, 0x01, 0x02, 0x00});
  append(bind, value);
  Bytes pduContent = BerElement(kBerInteger, requestIdContent);
  append(pduContent, BerElement(kBerInteger, {0}));
  append(pduContent, BerElement(kBerInteger, {0}));
  append(pduContent, BerElement(kBerSequence, BerElement(kBerSequence, bind)));
  Bytes message = BerElement(kBerInteger, {0});
  append(message, BerElement(kBerOctetString, Bytes(community, community + std::strlen(community))));
  append(message, BerElement(pdu, pduContent));
  return BerElement(kBerSequence, message);
}
