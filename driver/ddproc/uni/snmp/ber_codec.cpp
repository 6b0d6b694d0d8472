/*
 * Writes and reads the BER elements of SNMP messages. The writing functions build contents first
 * and wrap them with BerElement, because a length stands before its content. The reading functions
 * walk a span over the received buffer: BerNext or BerExpect splits off one element, and
 * BerReadInteger or BerReadOid decodes its content. Spans own nothing, so the buffer must outlive
 * them.
 */
#include "ddproc/uni/snmp/ber_codec.h"

void BerAppendLength(Bytes& out, size_t length) {
  if (length < 0x80) {
    out.push_back(static_cast<uint8_t>(length));
    return;
  }
  // The one-byte form 0x81 is not used: a length of 200 is written as 0x82 0x00 0xC8.
  int bytes = length <= 0xFFFF ? 2 : length <= 0xFFFFFF ? 3 : 4;
  out.push_back(static_cast<uint8_t>(0x80 | bytes));
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(length >> (8 * i)));
}

Bytes BerElement(uint8_t tag, const Bytes& content) {
  Bytes out;
  // One tag byte and at most five length bytes come on top of the content.
  out.reserve(content.size() + 6);
  out.push_back(tag);
  BerAppendLength(out, content.size());
  out.insert(out.end(), content.begin(), content.end());
  return out;
}

Bytes BerIntegerContent(int32_t value) {
  uint32_t bits = static_cast<uint32_t>(value);
  Bytes out{static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 8),
            static_cast<uint8_t>(bits)};
  // Drop a leading byte while it and the sign bit of the next only repeat the sign.
  size_t skip = 0;
  // Stopping at 3 keeps at least one byte, so 0 is written as 00. For 128 two bytes are dropped
  // and 00 80 stays, since 80 alone would read as -128.
  while (skip < 3) {
    uint8_t first = out[skip], next = out[skip + 1];
    if ((first == 0x00 && (next & 0x80) == 0) || (first == 0xFF && (next & 0x80) != 0)) {
      ++skip;
    } else {
      break;
    }
  }
  return Bytes(out.begin() + static_cast<ptrdiff_t>(skip), out.end());
}

bool BerOidContent(const UINT* arcs, size_t count, Bytes* out) {
  out->clear();
  // With these limits the first two arcs join into at most 2 * 40 + 39 = 119, which fits one byte.
  if (count < 2 || arcs[0] > 2 || arcs[1] > 39) return false;
  out->push_back(static_cast<uint8_t>(arcs[0] * 40 + arcs[1]));
  for (size_t i = 2; i < count; ++i) {
    uint8_t groups[5];
    int n = 0;
    UINT arc = arcs[i];
    // Seven bits at a time, lowest first, so the loop below writes them backwards with the high
    // bit on all but the last. 58741 becomes 83 CA 75. An arc of 0 still yields one byte.
    do {
      groups[n++] = static_cast<uint8_t>(arc & 0x7F);
      arc >>= 7;
    } while (arc != 0);
    while (n > 0) {
      --n;
      out->push_back(static_cast<uint8_t>(groups[n] | (n > 0 ? 0x80 : 0)));
    }
  }
  return out->size() <= kMaxOidContent;
}

bool BerNext(BerSpan& in, uint8_t* tag, BerSpan* content) {
  if (in.size < 2) return false;
  size_t pos = 1;
  size_t length = in.data[pos++];
  if (length & 0x80) {
    size_t bytes = length & 0x7F;
    // The size is at least 2 here, so the subtraction cannot wrap.
    if (bytes == 0 || bytes > 4 || in.size - pos < bytes) return false;
    length = 0;
    for (size_t i = 0; i < bytes; ++i) length = (length << 8) | in.data[pos++];
  }
  // Compared with what remains, not as a sum, so a huge length cannot wrap past the test.
  if (length > in.size - pos) return false;
  *tag = in.data[0];
  content->data = in.data + pos;
  content->size = length;
  in.data += pos + length;
  in.size -= pos + length;
  return true;
}

bool BerExpect(BerSpan& in, uint8_t expected, BerSpan* content) {
  // Works on a copy so that a wrong tag leaves the caller at the same element; content may have
  // been written even then.
  BerSpan probe = in;
  uint8_t tag = 0;
  if (!BerNext(probe, &tag, content) || tag != expected) return false;
  in = probe;
  return true;
}

bool BerReadInteger(BerSpan content, uint8_t tag, int32_t* value) {
  bool isUnsigned = tag == kBerCounter32 || tag == kBerGauge32 || tag == kBerTimeTicks || tag == kBerUInteger32;
  const uint8_t* p = content.data;
  size_t n = content.size;
  // The extra zero byte only keeps a large unsigned value from looking negative. The result still
  // has 32 bits, so 00 FF FF FF FF is returned as -1.
  if (n == 5 && isUnsigned && p[0] == 0x00) {
    ++p;
    --n;
  } else if (n == 0 || n > 4) {
    return false;
  }
  // Starting from all ones extends the sign of a short content: the single byte FE reads as -2.
  uint32_t bits = (p[0] & 0x80) && !(isUnsigned && content.size == 5) ? 0xFFFFFFFFu : 0u;
  for (size_t i = 0; i < n; ++i) bits = (bits << 8) | p[i];
  *value = static_cast<int32_t>(bits);
  return true;
}

bool BerReadOid(BerSpan content, UINT* arcs, size_t capacity, size_t* count) {
  *count = 0;
  if (content.size == 0 || capacity < 2) return false;
  uint8_t first = content.data[0];
  if (first & 0x80) return false;
  // Undoes the joined first byte: 0x2B is 43, which gives arcs 1 and 3.
  arcs[0] = first < 40 ? 0 : first < 80 ? 1 : 2;
  arcs[1] = first - 40 * arcs[0];
  size_t n = 2;
  uint64_t arc = 0;
  int groups = 0;
  for (size_t i = 1; i < content.size; ++i) {
    uint8_t b = content.data[i];
    arc = (arc << 7) | (b & 0x7F);
    // Five groups are at most 35 bits, so the 64-bit sum cannot overflow before this test.
    if (++groups > 5 || arc > 0xFFFFFFFFu) return false;
    if (b & 0x80) continue;
    if (n >= capacity || n >= kMaxReadArcs) return false;
    arcs[n++] = static_cast<UINT>(arc);
    arc = 0;
    groups = 0;
  }
  if (groups != 0) return false;
  *count = n;
  return true;
}
