// Object identifiers written as dotted text (".1.3.6.1.2.1.1.2.0").
#pragma once

#include <windows.h>
#include <snmp.h>

inline constexpr size_t kMaxTextArcs = 128;

// The own parser behind SnmpMgrStrToOid: digits make an arc, dots close it
// (a leading dot and dots in a row make none), anything else fails. At
// least two arcs, the first below 3 and the second below 40, at most 128
// arcs of at most ten digits each, every arc within 32 bits. The arcs go
// into zeroed local memory that SnmpUtilOidFree releases.
BOOL WINAPI OwnSnmpStrToOid(LPSTR text, AsnObjectIdentifier* oid);

// Parses into a caller's array; the count on success.
bool ParseOidText(const char* text, UINT* arcs, size_t capacity, size_t* count);
