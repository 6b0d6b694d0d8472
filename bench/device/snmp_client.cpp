// The own SNMP client: encoding a GET and reading its answer, in messages
// per second, and whole GETs through the query session against a responder
// of this program on 127.0.0.1, in requests per second (the cost of one step
// of an overlay or profile walk without the device's own time). Each figure
// runs for about half a second.
//   bench_device
#include "device_agents.h"  // Winsock before windows.h

#include <cstdio>
#include <cstring>
#include <vector>

#include "bench_timing.h"

#include "ddproc/uni/snmp/ber_codec.h"
#include "ddproc/uni/snmp/oid_text.h"
#include "ddproc/uni/snmp/own_client.h"
#include "ddproc/uni/snmp/snmp_api_table.h"
#include "ddproc/uni/snmp/snmp_get.h"
#include "ddproc/uni/snmp/snmp_message.h"

namespace {

// The answer to a request: its request id and the object asked for echoed
// with an OCTET STRING value, as an agent answers.
Bytes AnswerTo(const uint8_t* request, size_t size) {
  BerSpan whole{request, size}, message, pdu, ignored, id, binds, first, name;
  if (!BerExpect(whole, kBerSequence, &message) || !BerExpect(message, kBerInteger, &ignored) ||
      !BerExpect(message, kBerOctetString, &ignored) || !BerExpect(message, kPduGetRequest, &pdu) ||
      !BerExpect(pdu, kBerInteger, &id) || !BerExpect(pdu, kBerInteger, &ignored) ||
      !BerExpect(pdu, kBerInteger, &ignored) || !BerExpect(pdu, kBerSequence, &binds) ||
      !BerExpect(binds, kBerSequence, &first) || !BerExpect(first, kBerOid, &name)) {
    return {};
  }
  auto append = [](Bytes& to, const Bytes& e) { to.insert(to.end(), e.begin(), e.end()); };
  Bytes bind = BerElement(kBerOid, Bytes(name.data, name.data + name.size));
  const char text[] = "HD/Letterhead";
  append(bind, BerElement(kBerOctetString, Bytes(text, text + sizeof text - 1)));
  Bytes p = BerElement(kBerInteger, Bytes(id.data, id.data + id.size));
  append(p, BerElement(kBerInteger, {0}));
  append(p, BerElement(kBerInteger, {0}));
  append(p, BerElement(kBerSequence, BerElement(kBerSequence, bind)));
  Bytes m = BerElement(kBerInteger, {0});
  append(m, BerElement(kBerOctetString, {'p', 'u', 'b', 'l', 'i', 'c'}));
  append(m, BerElement(kPduGetResponse, p));
  return BerElement(kBerSequence, m);
}

}  // namespace

int wmain() {
  UINT arcs[kMaxTextArcs];
  size_t count = 0;
  ParseOidText(".1.3.6.1.4.1.58741.1.1.1.1.6.12.1.1.3.1.17", arcs, kMaxTextArcs, &count);
  SnmpVarBind vb{};
  vb.name = {static_cast<UINT>(count), arcs};
  vb.value.asnType = ASN_NULL;
  SnmpVarBindList list{&vb, 1};
  Bytes request;
  double encodes = RunsPerSecond([&] { EncodeSnmpRequest("public", kPduGetRequest, 257, &list, &request); });
  Bytes answer = AnswerTo(request.data(), request.size());
  double decodes = RunsPerSecond([&] {
    SnmpVarBind out{};
    SnmpVarBindList outList{&out, 1};
    DecodeSnmpResponse(answer.data(), answer.size(), "public", 257, &outList, nullptr, nullptr);
    LocalFree(out.value.asnValue.string.stream);
  });
  std::printf("encode GET: %.0f messages/s\ndecode answer: %.0f messages/s\n", encodes, decodes);

  LoopbackPeer responder([](const std::vector<uint8_t>& request) {
    return std::vector<std::vector<uint8_t>>{AnswerTo(request.data(), request.size())};
  });
  BindOwnSnmpClient();
  SetSnmpAgentPort(responder.port());
  SnmpQuerySession session("127.0.0.1", kQueryTimeoutMs, kQueryRetries);
  bool ok = true;
  double gets = RunsPerSecond([&] { ok &= session.Get(".1.3.6.1.4.1.58741.1.1.1.1.6.12.1.1.3.1", ".17").requestOk; });
  std::printf("GET round trip on loopback: %.0f requests/s%s\n", gets, ok ? "" : " (some failed)");
  return ok ? 0 : 1;
}
