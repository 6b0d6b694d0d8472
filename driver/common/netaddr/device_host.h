// The one check every use of a device host goes through before the host is
// put into a URL, an SNMP request or a device connection: the host comes from
// port names, port-monitor registry values, device URLs or the user's entry,
// and text such as "/", "\", blanks, quotes or a scheme would change what is
// opened or asked.
#pragma once

#include <windows.h>

#include <cstddef>

// A dotted IPv4 address (four decimal parts of 0-255).
bool IsIPv4Literal(const WCHAR* text);
// An IPv6 address without brackets (hexadecimal groups, one "::" at most, an
// IPv4 tail allowed).
bool IsIPv6Literal(const WCHAR* text);
// A host name: labels of ASCII letters, digits, "-" and "_", 1-63 characters,
// not beginning or ending with "-", separated by single dots (one trailing dot
// allowed), at most 253 characters in all.
bool IsHostName(const WCHAR* text);

// The text is a host name, an IPv4 address or an IPv6 address (bare, or in
// brackets).
bool IsValidDeviceHost(const WCHAR* host);
// The same for ANSI text (a host is ASCII; any other byte fails).
bool IsValidDeviceHostA(const char* host);

// Writes the host as it stands in the authority part of a URL: an IPv6
// address in brackets, anything else unchanged. False, with an empty `out`,
// when the host is not valid or does not fit `capacity` (bytes, terminator
// included).
bool FormatUrlHost(const char* host, char* out, size_t capacity);
