// SNMPv1 messages of the own client: the request it sends and the answer it
// takes apart. The records are those of the Windows SNMP manager interface.
#pragma once

#include <windows.h>
#include <snmp.h>

#include "ddproc/uni/snmp/ber_codec.h"

// SEQUENCE { version 0, community (left out when null), PDU of `pduType`
// { request id, 0, 0, varbinds } }; each varbind carries its name and NULL
// (a varbind whose value is not NULL is written without a value). False when
// a name cannot be encoded.
bool EncodeSnmpRequest(const char* community, uint8_t pduType, int32_t requestId, const SnmpVarBindList* list,
                       Bytes* out);

// The request id of a GetResponse, read before anything else is checked
// beyond the community. Results of DecodeSnmpResponse.
enum class SnmpDecode {
  kOk,
  kBadFormat,      // an element of the wrong type, a length past the end, a value too long
  kCommunity,      // the community differs from the session's
  kOtherRequest,   // a GetResponse to another request id, or about another object
};

// Reads a GetResponse to request `requestId` about the object named by the
// first varbind of `list` (its name must come back arc for arc, else the
// answer is taken for one to another request). On kOk stores the error
// status and index (when places are given) and the value into the first
// varbind of `list` (its name is kept): numbers directly, texts and other
// byte values as a copy in zeroed local memory (dynamic), object
// identifiers as arcs in local memory. A value of another type is kBadFormat.
SnmpDecode DecodeSnmpResponse(const uint8_t* data, size_t size, const char* community, int32_t requestId,
                              SnmpVarBindList* list, AsnInteger* errorStatus, AsnInteger* errorIndex);
