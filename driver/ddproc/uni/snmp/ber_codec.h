// The BER encoding of the SNMPv1 messages that the library's own client
// sends and reads. Everything read comes from the network: every length is
// checked against the bytes that are really there, and integers and object
// identifiers longer than the client takes are refused.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr uint8_t kBerInteger = 0x02;
inline constexpr uint8_t kBerBitString = 0x03;
inline constexpr uint8_t kBerOctetString = 0x04;
inline constexpr uint8_t kBerNull = 0x05;
inline constexpr uint8_t kBerOid = 0x06;
inline constexpr uint8_t kBerSequence = 0x30;
inline constexpr uint8_t kBerIpAddress = 0x40;
inline constexpr uint8_t kBerCounter32 = 0x41;
inline constexpr uint8_t kBerGauge32 = 0x42;
inline constexpr uint8_t kBerTimeTicks = 0x43;
inline constexpr uint8_t kBerOpaque = 0x44;
inline constexpr uint8_t kBerUInteger32 = 0x47;
inline constexpr uint8_t kPduGetRequest = 0xA0;
inline constexpr uint8_t kPduGetResponse = 0xA2;

// The most arcs an object identifier read from an answer may have, and the
// most content bytes of one the client writes.
inline constexpr size_t kMaxReadArcs = 32;
inline constexpr size_t kMaxOidContent = 127;

using Bytes = std::vector<uint8_t>;

// Appends the length in its shortest form (one byte below 128, else 0x82,
// 0x83 or 0x84 and the big-endian bytes).
void BerAppendLength(Bytes& out, size_t length);
// A whole element: tag, length, content.
Bytes BerElement(uint8_t tag, const Bytes& content);
// INTEGER content: two's complement, big-endian, no byte that only repeats the sign.
Bytes BerIntegerContent(int32_t value);
// OBJECT IDENTIFIER content; false when the first arc is above 2, the second
// above 39, there are fewer than two arcs or the content passes 127 bytes.
bool BerOidContent(const UINT* arcs, size_t count, Bytes* out);

// One element read from a buffer.
struct BerSpan {
  const uint8_t* data = nullptr;
  size_t size = 0;
};

// Reads the element at the start of `in` and moves `in` past it. False, with
// nothing moved, when the tag or length bytes are missing, the length form
// uses 0 or more than 4 bytes, or the content passes the end of `in`.
bool BerNext(BerSpan& in, uint8_t* tag, BerSpan* content);
// The same, and the tag must be `expected`.
bool BerExpect(BerSpan& in, uint8_t expected, BerSpan* content);

// A signed INTEGER of 1 to 4 bytes, sign-extended; for the unsigned types
// (Counter32, Gauge32, TimeTicks, UInteger32) also 5 bytes whose first is 0.
bool BerReadInteger(BerSpan content, uint8_t tag, int32_t* value);
// Object identifier arcs (at most 32, each within 32 bits); false for an
// empty content, a group left open at the end, or too many or too large arcs.
bool BerReadOid(BerSpan content, UINT* arcs, size_t capacity, size_t* count);
