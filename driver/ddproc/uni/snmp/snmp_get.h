// One SNMP session of a device query and its single-object GETs, through the
// bound operation table.
#pragma once

#include <windows.h>
#include <snmp.h>
#include <mgmtapi.h>

#include <cstdint>
#include <string>
#include <vector>

// The wait of every query but the reachability test, and of that test.
inline constexpr INT kQueryTimeoutMs = 2000;
inline constexpr INT kQueryRetries = 3;
inline constexpr INT kAccessTimeoutMs = 1000;
inline constexpr INT kAccessRetries = 1;

// The longest object text the queries build (base and suffix joined).
inline constexpr size_t kMaxObjectText = 255;
// The most bytes of a text value that are taken.
inline constexpr size_t kMaxTextValue = 255;

// What one GET brought back. `requestOk` is false when the request itself
// failed (no answer, a malformed answer, ...); the other fields are then empty.
struct SnmpAnswer {
  bool requestOk = false;
  int32_t errorStatus = 0;
  int32_t errorIndex = 0;
  BYTE type = ASN_NULL;
  int32_t number = 0;
  std::string text;         // text values, at most 255 bytes
  std::vector<UINT> arcs;   // object identifier values

  // A number of an integer type with error status and index 0.
  bool HasInteger() const;
  // A text of a text type (OCTET STRING, BIT STRING, SEQUENCE, IpAddress,
  // Opaque) with error index 0.
  bool HasText() const;
};

// Converts the object text into the varbind's name (in memory of the
// table's allocator) with a NULL value; false when the text is refused or
// memory runs out.
bool MIB_MakeGetVarBind(SnmpVarBind* vb, const char* oidText);

// Whether a query may start: the table must be bound (otherwise false with
// no last error) and the arguments valid (otherwise false with
// ERROR_INVALID_PARAMETER).
bool QueryMayStart(bool argumentsValid);

// An open session of the bound table; closed when it goes.
class SnmpQuerySession {
 public:
  // Opens with the community setting; `open()` tells whether it worked.
  SnmpQuerySession(const char* host, INT timeoutMs, INT retries);
  ~SnmpQuerySession();
  SnmpQuerySession(const SnmpQuerySession&) = delete;
  SnmpQuerySession& operator=(const SnmpQuerySession&) = delete;

  bool open() const { return session_ != nullptr; }
  // GET of base + suffix (at most 255 characters together).
  SnmpAnswer Get(const char* base, const char* suffix);

 private:
  std::string community_;
  LPSNMP_MGR_SESSION session_ = nullptr;
};
