// The library's own SNMPv1 client over UDP, used when the system's SNMP
// manager libraries cannot be loaded. Its operations have the signatures of
// the manager interface so the queries call either through one table.
#pragma once

#include <windows.h>
#include <snmp.h>
#include <mgmtapi.h>

#include <cstdint>

// Last errors of a request.
inline constexpr DWORD kSnmpNoAnswer = 0x1006;         // no answer after every send
inline constexpr DWORD kSnmpSocketFailed = 0xFFFFFFFF; // send or receive failed
inline constexpr DWORD kSnmpForeignAnswers = 3;        // only answers to other requests came
inline constexpr int kMaxForeignAnswers = 5;

// The agent's UDP port: 161. Only a program that links the client itself
// (its own tests, against peers on ports of their own) sets another one.
uint16_t SnmpAgentPort();
void SetSnmpAgentPort(uint16_t port);

LPSNMP_MGR_SESSION WINAPI OwnSnmpOpen(LPSTR agent, LPSTR community, INT timeoutMs, INT retries);
WINBOOL WINAPI OwnSnmpClose(LPSNMP_MGR_SESSION session);
// Sends the request and waits for its answer with the session's time-out,
// sending again up to `retries` times; each wait is bounded, also after an
// answer to another request was dropped.
SNMPAPI WINAPI OwnSnmpRequest(LPSNMP_MGR_SESSION session, BYTE pduType, SnmpVarBindList* list,
                              AsnInteger* errorStatus, AsnInteger* errorIndex);

// The request id the next request of the session carries.
int32_t OwnSnmpNextRequestId(LPSNMP_MGR_SESSION session);
void OwnSnmpSetNextRequestId(LPSNMP_MGR_SESSION session, int32_t id);

// Memory operations of the own client.
LPVOID WINAPI OwnSnmpMemAlloc(UINT bytes);
VOID WINAPI OwnSnmpMemFree(LPVOID block);
VOID WINAPI OwnSnmpOidFree(AsnObjectIdentifier* oid);
VOID WINAPI OwnSnmpVarBindFree(SnmpVarBind* vb);
VOID WINAPI OwnSnmpVarBindListFree(SnmpVarBindList* list);
