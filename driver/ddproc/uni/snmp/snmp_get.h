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
  bool unanswered = false;  // the request waited its time-out unanswered (not a broken or refused answer)
  int32_t errorStatus = 0;
  int32_t errorIndex = 0;
  BYTE type = ASN_NULL;
  int32_t number = 0;
  std::string text;         // text values, at most 255 bytes
  std::vector<UINT> arcs;   // object identifier values
  bool integer = false;     // MIB_GetIntegerValue gave `number`
  bool textual = false;     // MIB_GetTextValue gave `text`

  bool HasInteger() const { return integer; }
  bool HasText() const { return textual; }
};

// The number of an integer answer (INTEGER, Counter32, Gauge32, TimeTicks,
// UInteger32) when the error status and index are 0; otherwise -1 and false.
bool MIB_GetIntegerValue(const SnmpVarBind& vb, AsnInteger status, AsnInteger index, int32_t* value);
// The text of a text answer (OCTET STRING, BIT STRING, SEQUENCE, IpAddress,
// Opaque) when the error index is 0: at most 255 bytes of it, then at most
// `size` - 1 into `out`, terminated; otherwise an empty text and false.
bool MIB_GetTextValue(const SnmpVarBind& vb, AsnInteger index, char* out, size_t size);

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
  // The last GET failed because nothing answered it.
  bool LastUnanswered() const { return lastUnanswered_; }

 private:
  std::string community_;
  bool lastUnanswered_ = false;
  LPSNMP_MGR_SESSION session_ = nullptr;
};

// One text object: TRUE when the request succeeded; the text (at most 127
// characters) is empty when the error status is not 0 or the value is no text.
BOOL MIB_RequestText(SnmpQuerySession& session, const char* base, const char* suffix, char (&out)[128]);
// One integer object: TRUE when the request succeeded, `ok` when a number came back.
BOOL MIB_RequestInteger(SnmpQuerySession& session, const char* base, const char* suffix, int32_t* value, bool* ok);
