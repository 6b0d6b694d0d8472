// The own SNMP client: encoding a GET and reading its answer, in messages
// per second, and whole GETs through the query session against a responder
// of this program on 127.0.0.1, in requests per second (the cost of one step
// of an overlay or profile walk without the device's own time). Each figure
// runs for about half a second.
//   bench_device
// clang-format off
#include <winsock2.h>
#include <windows.h>
// clang-format on

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

#include "ddproc/uni/snmp/ber_codec.h"
#include "ddproc/uni/snmp/oid_text.h"
#include "ddproc/uni/snmp/own_client.h"
#include "ddproc/uni/snmp/snmp_api_table.h"
#include "ddproc/uni/snmp/snmp_get.h"
#include "ddproc/uni/snmp/snmp_message.h"

namespace {

double Now() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

template <typename Step>
double RunsPerSecond(Step step) {
  double start = Now(), elapsed = 0;
  long runs = 0;
  do {
    step();
    ++runs;
    elapsed = Now() - start;
  } while (elapsed < 0.5);
  return static_cast<double>(runs) / elapsed;
}

// The answer to a request: its request id echoed with an OCTET STRING value.
Bytes AnswerTo(const uint8_t* request, size_t size) {
  BerSpan whole{request, size}, message, pdu, ignored, id;
  if (!BerExpect(whole, kBerSequence, &message) || !BerExpect(message, kBerInteger, &ignored) ||
      !BerExpect(message, kBerOctetString, &ignored) || !BerExpect(message, kPduGetRequest, &pdu) ||
      !BerExpect(pdu, kBerInteger, &id)) {
    return {};
  }
  auto append = [](Bytes& to, const Bytes& e) { to.insert(to.end(), e.begin(), e.end()); };
  Bytes bind = BerElement(kBerOid, {0x2B, 0x06, 0x01, 0x02, 0x01, 0x01, 0x01, 0x00});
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

  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
  SOCKET responder = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(responder, reinterpret_cast<sockaddr*>(&address), sizeof address);
  int length = sizeof address;
  getsockname(responder, reinterpret_cast<sockaddr*>(&address), &length);
  std::atomic<bool> stop{false};
  std::thread serve([&] {
    uint8_t buffer[4096];
    while (!stop) {
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(responder, &readable);
      timeval tv{0, 20000};
      if (select(0, &readable, nullptr, nullptr, &tv) <= 0) continue;
      sockaddr_in from{};
      int fromLength = sizeof from;
      int n = recvfrom(responder, reinterpret_cast<char*>(buffer), sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from),
                       &fromLength);
      if (n <= 0) continue;
      Bytes reply = AnswerTo(buffer, static_cast<size_t>(n));
      sendto(responder, reinterpret_cast<const char*>(reply.data()), static_cast<int>(reply.size()), 0,
             reinterpret_cast<sockaddr*>(&from), fromLength);
    }
  });
  BindOwnSnmpClient();
  SetSnmpAgentPort(ntohs(address.sin_port));
  SnmpQuerySession session("127.0.0.1", kQueryTimeoutMs, kQueryRetries);
  bool ok = true;
  double gets = RunsPerSecond([&] { ok &= session.Get(".1.3.6.1.4.1.58741.1.1.1.1.6.12.1.1.3.1", ".17").requestOk; });
  std::printf("GET round trip on loopback: %.0f requests/s%s\n", gets, ok ? "" : " (some failed)");
  stop = true;
  serve.join();
  closesocket(responder);
  WSACleanup();
  return ok ? 0 : 1;
}
