// clang-format off
#include <winsock2.h>
#include <windows.h>
// clang-format on

#include "ddproc/uni/snmp/own_client.h"

#include <cstring>

#include "common/handles/held_handle.h"

#include "ddproc/uni/snmp/snmp_message.h"

namespace {

constexpr size_t kReceiveBuffer = 4096;
constexpr INT kLongestWaitMs = 60000;
constexpr INT kMostRetries = 10;

uint16_t g_agentPort = 161;

// The state behind the opaque session pointer. It holds one receive buffer and one counter without
// a lock, so a session serves one request at a time.
struct OwnSession {
  SOCKET socket = INVALID_SOCKET;
  sockaddr_in agent{};
  const char* community = nullptr;  // the caller keeps it alive until close
  INT timeoutMs = 0;
  INT retries = 0;
  int32_t counter = 0;
  uint8_t buffer[kReceiveBuffer];
};

OwnSession* AsOwn(LPSNMP_MGR_SESSION session) { return reinterpret_cast<OwnSession*>(session); }

// Undoes a partly finished open; call it only after WSAStartup has succeeded, because it calls
// WSACleanup. The error is passed in and set last, since the calls before it may change the last
// error.
void EndOpen(OwnSession* s, DWORD error) {
  if (s->socket != INVALID_SOCKET) closesocket(s->socket);
  WSACleanup();
  FreeHeld<LocalBlock>(s);
  SetLastError(error);
}

// Waits until the socket has a datagram or `waitMs` passes; 1 readable, 0
// time-out, -1 failure.
int WaitReadable(SOCKET socket, DWORD waitMs) {
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(socket, &readable);
  // Split into seconds and microseconds: 1500 ms becomes 1 and 500000.
  timeval tv{static_cast<long>(waitMs / 1000), static_cast<long>((waitMs % 1000) * 1000)};
  int n = select(0, &readable, nullptr, nullptr, &tv);
  return n == SOCKET_ERROR ? -1 : n > 0 ? 1 : 0;
}

}  // namespace

uint16_t SnmpAgentPort() { return g_agentPort; }
// Port 0 restores the default. The port is read when a session opens, so sessions already open
// keep theirs.
void SetSnmpAgentPort(uint16_t port) { g_agentPort = port != 0 ? port : 161; }

LPSNMP_MGR_SESSION WINAPI OwnSnmpOpen(LPSTR agent, LPSTR community, INT timeoutMs, INT retries) {
  void* memory = LocalAlloc(LPTR, sizeof(OwnSession));
  if (memory == nullptr) {
    SetLastError(ERROR_INVALID_FUNCTION);
    return nullptr;
  }
  // Constructed in place so that the socket starts as INVALID_SOCKET, which EndOpen relies on.
  OwnSession* s = new (memory) OwnSession;
  WSADATA data{};
  int started = WSAStartup(MAKEWORD(1, 1), &data);
  // A failed start must not be matched by WSACleanup, so this path frees the memory itself and
  // does not use EndOpen.
  if (started != 0) {
    FreeHeld<LocalBlock>(s);
    SetLastError(static_cast<DWORD>(started));
    return nullptr;
  }
  if (data.wVersion != MAKEWORD(1, 1)) {
    EndOpen(s, ERROR_READ_FAULT);
    return nullptr;
  }
  s->socket = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
  if (s->socket == INVALID_SOCKET) {
    EndOpen(s, static_cast<DWORD>(WSAGetLastError()));
    return nullptr;
  }
  if (agent == nullptr || agent[0] == '\0') {
    EndOpen(s, ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  s->agent.sin_family = AF_INET;
  s->agent.sin_port = htons(SnmpAgentPort());
  unsigned long address = inet_addr(agent);
  // Text that is not a dotted address is looked up as a host name, which can block.
  if (address == INADDR_NONE) {
    hostent* host = gethostbyname(agent);
    if (host == nullptr || host->h_addrtype != AF_INET || host->h_addr_list[0] == nullptr) {
      EndOpen(s, static_cast<DWORD>(WSAGetLastError()));
      return nullptr;
    }
    std::memcpy(&address, host->h_addr_list[0], sizeof address);
  }
  s->agent.sin_addr.s_addr = address;
  // On a UDP socket this sends nothing. It fixes the peer, so send needs no address and datagrams
  // from other addresses or ports are not delivered.
  if (connect(s->socket, reinterpret_cast<sockaddr*>(&s->agent), sizeof s->agent) == SOCKET_ERROR) {
    EndOpen(s, static_cast<DWORD>(WSAGetLastError()));
    return nullptr;
  }
  s->community = community;
  // Limits the wait for each send to 1..60000 ms and the retries to 0..10, whatever the caller
  // asks.
  s->timeoutMs = timeoutMs < 1 ? 1 : timeoutMs > kLongestWaitMs ? kLongestWaitMs : timeoutMs;
  s->retries = retries < 0 ? 0 : retries > kMostRetries ? kMostRetries : retries;
  // Requests count up before use, so the first id is 257.
  s->counter = 256;
  return reinterpret_cast<LPSNMP_MGR_SESSION>(s);
}

WINBOOL WINAPI OwnSnmpClose(LPSNMP_MGR_SESSION session) {
  OwnSession* s = AsOwn(session);
  if (s == nullptr) return TRUE;
  if (s->socket != INVALID_SOCKET) closesocket(s->socket);
  WSACleanup();
  FreeHeld<LocalBlock>(s);
  return TRUE;
}

// The counter holds the last id used, hence the offset of one here and in the setter below:
// setting 500 stores 499 and the next request sends 500.
int32_t OwnSnmpNextRequestId(LPSNMP_MGR_SESSION session) { return AsOwn(session)->counter + 1; }
void OwnSnmpSetNextRequestId(LPSNMP_MGR_SESSION session, int32_t id) { AsOwn(session)->counter = id - 1; }

// Sends the list and waits for the matching answer, which the decoder puts into the same list.
// TRUE means an answer was decoded; the device's own error is in errorStatus and errorIndex.
SNMPAPI WINAPI OwnSnmpRequest(LPSNMP_MGR_SESSION session, BYTE pduType, SnmpVarBindList* list,
                              AsnInteger* errorStatus, AsnInteger* errorIndex) {
  OwnSession* s = AsOwn(session);
  if (s == nullptr || list == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // All sends of one call share this id, so a late answer to the first send is still accepted
  // after the second.
  int32_t id = ++s->counter;
  Bytes message;
  if (!EncodeSnmpRequest(s->community, pduType, id, list, &message)) {
    SetLastError(ERROR_BAD_FORMAT);
    return FALSE;
  }
  int foreign = 0;
  // The first send is not a retry: 2 retries with a time-out of 1000 ms mean three sends and about
  // 3 seconds at most.
  for (int send = 0; send <= s->retries; ++send) {
    if (::send(s->socket, reinterpret_cast<const char*>(message.data()), static_cast<int>(message.size()), 0) ==
        SOCKET_ERROR) {
      SetLastError(kSnmpSocketFailed);
      return FALSE;
    }
    // The deadline is fixed per send, so answers to other requests use up the time and do not
    // extend it.
    ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(s->timeoutMs);
    for (;;) {
      ULONGLONG now = GetTickCount64();
      if (now >= deadline) break;
      int ready = WaitReadable(s->socket, static_cast<DWORD>(deadline - now));
      // Leaves the waiting loop, and the next send follows if one remains.
      if (ready == 0) break;
      int received = ready < 0 ? SOCKET_ERROR
                               : recv(s->socket, reinterpret_cast<char*>(s->buffer), sizeof s->buffer, 0);
      if (received == SOCKET_ERROR) {
        SetLastError(kSnmpSocketFailed);
        return FALSE;
      }
      switch (DecodeSnmpResponse(s->buffer, static_cast<size_t>(received), s->community, id, list, errorStatus,
                                 errorIndex)) {
        case SnmpDecode::kOk:
          return TRUE;
        case SnmpDecode::kCommunity:
          SetLastError(ERROR_ACCESS_DENIED);
          return FALSE;
        case SnmpDecode::kBadFormat:
          SetLastError(ERROR_BAD_FORMAT);
          return FALSE;
        case SnmpDecode::kOtherRequest:
          // The count runs over all sends of the call, so a stream of answers with other ids ends
          // the request early.
          if (++foreign >= kMaxForeignAnswers) {
            SetLastError(kSnmpForeignAnswers);
            return FALSE;
          }
          // Leaves only the switch; the loop waits on for the rest of this send's time.
          break;
      }
    }
  }
  // Reached only when each send has run out its time; a socket error or a bad answer returned
  // earlier with its own code.
  SetLastError(kSnmpNoAnswer);
  return FALSE;
}

LPVOID WINAPI OwnSnmpMemAlloc(UINT bytes) { return LocalAlloc(LPTR, bytes); }

// The local owner releases the block as it goes out of scope.
VOID WINAPI OwnSnmpMemFree(LPVOID block) { LocalBlock<void> owned(block); }

// Frees the arcs but not the structure, which stays the caller's. The arcs must come from local
// memory, as OwnSnmpStrToOid provides.
VOID WINAPI OwnSnmpOidFree(AsnObjectIdentifier* oid) {
  if (oid == nullptr) return;
  OwnSnmpMemFree(oid->ids);
  oid->ids = nullptr;
  oid->idLength = 0;
}

VOID WINAPI OwnSnmpVarBindFree(SnmpVarBind* vb) {
  if (vb == nullptr) return;
  OwnSnmpOidFree(&vb->name);
  switch (vb->value.asnType) {
    case ASN_OCTETSTRING:
    case ASN_SEQUENCE:
    case ASN_IPADDRESS:
    case ASN_OPAQUE:
    case ASN_BITS:
    case ASN_NULL:
      // These types share the string member. Its stream is freed only when marked dynamic;
      // otherwise it belongs to someone else.
      if (vb->value.asnValue.string.dynamic) OwnSnmpMemFree(vb->value.asnValue.string.stream);
      break;
    case ASN_OBJECTIDENTIFIER:
      OwnSnmpOidFree(&vb->value.asnValue.object);
      break;
    default:
      break;
  }
  // Leaves an empty null value, so no pointer to freed memory remains in the binding.
  std::memset(&vb->value, 0, sizeof vb->value);
  vb->value.asnType = ASN_NULL;
}

VOID WINAPI OwnSnmpVarBindListFree(SnmpVarBindList* list) {
  if (list == nullptr) return;
  // The entries go first because their names and values are reached through the array, which is
  // freed after them.
  for (UINT i = 0; list->list != nullptr && i < list->len; ++i) OwnSnmpVarBindFree(&list->list[i]);
  OwnSnmpMemFree(list->list);
  list->list = nullptr;
  list->len = 0;
}
