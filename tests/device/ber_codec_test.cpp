// The own client's BER encoding against fixed byte vectors, and its reading
// of malformed answers: each is refused, none reads past its datagram.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ddproc/uni/snmp/ber_codec.h"
#include "ddproc/uni/snmp/oid_text.h"
#include "ddproc/uni/snmp/snmp_message.h"
#include "snmp_answers.h"

namespace {

// Reads the digits in pairs and skips spaces, so "01 FF" gives 1 and 255. A lone last digit is not
// allowed: the pointer moves on by two and would step over the terminator.
Bytes Hex(const char* text) {
  Bytes out;
  for (const char* p = text; *p;) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    out.push_back(static_cast<uint8_t>(std::strtoul(std::string(p, 2).c_str(), nullptr, 16)));
    p += 2;
  }
  return out;
}

// The binding points at the local arcs, which need to live only until EncodeSnmpRequest has
// written the bytes. The checks are EXPECT because gtest's ASSERT macros cannot be used in a
// function that returns a value.
Bytes GetRequest(const char* oidText, const char* community, int32_t id) {
  UINT arcs[kMaxTextArcs];
  size_t count = 0;
  EXPECT_TRUE(ParseOidText(oidText, arcs, kMaxTextArcs, &count));
  SnmpVarBind vb{};
  vb.name.ids = arcs;
  vb.name.idLength = static_cast<UINT>(count);
  vb.value.asnType = ASN_NULL;
  SnmpVarBindList list{&vb, 1};
  Bytes out;
  EXPECT_TRUE(EncodeSnmpRequest(community, kPduGetRequest, id, &list, &out));
  return out;
}

// The lengths nest: 30 27 announces 39 bytes, which are 3 for the version, 8 for the community and
// 28 for the PDU, and its own two bytes make 41.
TEST(BerEncode, GetOfSysObjectIdIsTheFortyOneByteMessage) {
  Bytes expected = Hex(
      "30 27 02 01 00 04 06 70 75 62 6C 69 63 A0 1A 02 02 01 01 02 01 00 02 01 00 30 0E 30 0C 06 08 2B 06 01 02 01 01 "
      "02 00 05 00");
  EXPECT_EQ(GetRequest(".1.3.6.1.2.1.1.2.0", "public", 257), expected);
  EXPECT_EQ(expected.size(), 41u);
}

// The top bit of the first content byte is the sign, so 128 needs a leading 00 (80 alone is -128)
// and -129 needs two bytes, FF 7F.
TEST(BerEncode, IntegersAreMinimalTwosComplement) {
  struct Case {
    int32_t value;
    const char* content;
  } cases[] = {{0, "00"},          {127, "7F"},           {128, "00 80"},        {257, "01 01"},
               {32768, "00 80 00"}, {-1, "FF"},           {-128, "80"},          {-129, "FF 7F"},
               {INT32_MAX, "7F FF FF FF"}, {INT32_MIN, "80 00 00 00"}};
  for (const Case& c : cases) EXPECT_EQ(BerIntegerContent(c.value), Hex(c.content)) << c.value;
}

// Up to 127 the length is a single byte; above that, the first byte is hex 80 plus the number of
// length bytes. These vectors go from one byte straight to 82, so 128 is 82 00 80.
TEST(BerEncode, LengthsTakeTheirShortestForm) {
  struct Case {
    size_t length;
    const char* bytes;
  } cases[] = {{0, "00"}, {127, "7F"}, {128, "82 00 80"}, {200, "82 00 C8"}, {65535, "82 FF FF"},
               {65536, "83 01 00 00"}, {16777216, "84 01 00 00 00"}};
  for (const Case& c : cases) {
    Bytes out;
    BerAppendLength(out, c.length);
    EXPECT_EQ(out, Hex(c.bytes)) << c.length;
  }
}

// The first two arcs share a byte, 40 * 1 + 3 = 43 = 2B. The others are split into groups of seven
// bits, with the top bit set on all but the last: 58741 is 3, 74, 117, hence 83 CA 75.
TEST(BerEncode, ObjectIdentifierArcsInBase128) {
  UINT arcs[] = {1, 3, 6, 1, 4, 1, 58741, 128, 16383, 16384, 4294967295u};
  Bytes out;
  ASSERT_TRUE(BerOidContent(arcs, std::size(arcs), &out));
  EXPECT_EQ(out, Hex("2B 06 01 04 01 83 CA 75 81 00 FF 7F 81 80 00 8F FF FF FF 7F"));
  // The first arc may be at most 2, and below 2 the second may be at most 39: 1.40 would encode as
  // 80, the same byte as 2.0.
  UINT bad[][2] = {{3, 1}, {1, 40}};
  for (auto& b : bad) EXPECT_FALSE(BerOidContent(b, 2, &out));
}

TEST(OidText, ParsesAndRefuses) {
  UINT arcs[kMaxTextArcs];
  size_t count = 0;
  for (const char* same : {"1.3.6.1", ".1.3.6.1", "1..3.6.1", "1.3.6.1."}) {
    ASSERT_TRUE(ParseOidText(same, arcs, kMaxTextArcs, &count)) << same;
    EXPECT_EQ(std::vector<UINT>(arcs, arcs + count), (std::vector<UINT>{1, 3, 6, 1})) << same;
  }
  // "1.3" with 127 more arcs makes 129, one too many; cutting the final ".1" leaves 128, which
  // must still parse.
  std::string long129 = "1.3";
  for (int i = 0; i < 127; ++i) long129 += ".1";
  for (const char* refused : {"3.1", "1.40", "1", "1.3.a", "", "1.3.4294967296", "1.3.12345678901", "1.3 .6"}) {
    EXPECT_FALSE(ParseOidText(refused, arcs, kMaxTextArcs, &count)) << refused;
  }
  EXPECT_FALSE(ParseOidText(long129.c_str(), arcs, kMaxTextArcs, &count));
  EXPECT_TRUE(ParseOidText(long129.substr(0, long129.size() - 2).c_str(), arcs, kMaxTextArcs, &count));
}

// An answer built from parts, so each case can break one.
Bytes Response(const char* community, const Bytes& requestId, const Bytes& value, uint8_t pdu = kPduGetResponse) {
  return GetResponse(community, requestId, value, pdu);
}

// The -1 in status and index shows whether the decoder wrote them. Memory it allocated for the
// value hangs on vb until Release.
struct Decoded {
  SnmpDecode result;
  SnmpVarBind vb{};
  AsnInteger status = -1, index = -1;
};

// The object every answer of these cases names: sysObjectID.0.
UINT kAsked[] = {1, 3, 6, 1, 2, 1, 1, 2, 0};

// The asked name goes into vb before the call, because the decoder holds the answer's name against
// it. The expected community is fixed here, so the cases vary only the answer's.
Decoded Decode(const Bytes& datagram, int32_t id, AsnObjectIdentifier asked = {std::size(kAsked), kAsked}) {
  Decoded d;
  d.vb.name = asked;
  SnmpVarBindList list{&d.vb, 1};
  d.result = DecodeSnmpResponse(datagram.data(), datagram.size(), "public", id, &list, &d.status, &d.index);
  return d;
}

// To be called once for each Decoded: the pointers are not cleared after LocalFree, so a second
// call would free them again.
void Release(Decoded& d) {
  if (d.vb.value.asnType == ASN_OBJECTIDENTIFIER) LocalFree(d.vb.value.asnValue.object.ids);
  if (d.vb.value.asnValue.string.dynamic) LocalFree(d.vb.value.asnValue.string.stream);
}

TEST(BerDecode, ReadsEachValueType) {
  std::string long200(200, 'x');
  Decoded text = Decode(Response("public", {0x01, 0x01}, BerElement(kBerOctetString, Bytes(long200.begin(), long200.end()))), 257);
  ASSERT_EQ(text.result, SnmpDecode::kOk);
  EXPECT_EQ(text.vb.value.asnType, ASN_OCTETSTRING);
  EXPECT_EQ(text.vb.value.asnValue.string.length, 200u);
  EXPECT_EQ(text.status, 0);
  Release(text);

  Decoded id32768 = Decode(Response("public", {0x00, 0x80, 0x00}, BerElement(kBerInteger, {0xFF, 0x7F})), 32768);
  ASSERT_EQ(id32768.result, SnmpDecode::kOk);
  EXPECT_EQ(id32768.vb.value.asnValue.number, -129);

  // A Counter32 is unsigned, so its highest value needs a leading 00 and five bytes. The number
  // field is signed, hence the cast before comparing.
  Decoded counter = Decode(Response("public", {0x01, 0x01}, BerElement(kBerCounter32, {0x00, 0xFF, 0xFF, 0xFF, 0xFF})), 257);
  ASSERT_EQ(counter.result, SnmpDecode::kOk);
  EXPECT_EQ(static_cast<uint32_t>(counter.vb.value.asnValue.number), 0xFFFFFFFFu);

  Decoded oid = Decode(Response("public", {0x01, 0x01}, BerElement(kBerOid, Hex("2B 06 01 02 01 19 02 01 05"))), 257);
  ASSERT_EQ(oid.result, SnmpDecode::kOk);
  ASSERT_EQ(oid.vb.value.asnValue.object.idLength, 10u);
  EXPECT_EQ(oid.vb.value.asnValue.object.ids[9], 5u);
  Release(oid);
}

TEST(BerDecode, CommunityAndRequestIdAreChecked) {
  Bytes value = BerElement(kBerInteger, {1});
  EXPECT_EQ(Decode(Response("private", {0x01, 0x01}, value), 257).result, SnmpDecode::kCommunity);
  EXPECT_EQ(Decode(Response("publi", {0x01, 0x01}, value), 257).result, SnmpDecode::kCommunity);
  EXPECT_EQ(Decode(Response("public", {0x01, 0x02}, value), 257).result, SnmpDecode::kOtherRequest);
  EXPECT_EQ(Decode(Response("public", {0x01, 0x01}, value, kPduGetRequest), 257).result, SnmpDecode::kBadFormat);
  // An answer with this request's id about another object is no answer to it.
  UINT sysDescr[] = {1, 3, 6, 1, 2, 1, 1, 1, 0}, longer[] = {1, 3, 6, 1, 2, 1, 1, 2, 0, 0};
  EXPECT_EQ(Decode(Response("public", {0x01, 0x01}, value), 257, {std::size(sysDescr), sysDescr}).result,
            SnmpDecode::kOtherRequest);
  // The answer's name equals the asked one up to its last arc, so a comparison of the leading arcs
  // alone would accept it.
  EXPECT_EQ(Decode(Response("public", {0x01, 0x01}, value), 257, {std::size(longer), longer}).result,
            SnmpDecode::kOtherRequest);
}

// Malformed datagrams: every one is refused as a bad format.
TEST(BerDecode, MalformedDatagramsAreRefused) {
  // The unbroken message has to decode first; otherwise the refusals below could come from how it
  // was built.
  Bytes good = Response("public", {0x01, 0x01}, BerElement(kBerInteger, {0x2A}));
  ASSERT_EQ(Decode(good, 257).result, SnmpDecode::kOk);
  std::string arcs33 = "2B";
  for (int i = 0; i < 31; ++i) arcs33 += " 01";
  // Some cases miss a limit by one: 00 80 00 00 00 is 2^31, too large for a signed 32-bit integer,
  // and 01 00 00 00 00 is 2^32, too large for a counter. 30 85 states the true length, 3, but in
  // five bytes. The open arc ends on 81, whose top bit promises another group.
  struct Case {
    const char* what;
    Bytes datagram;
  } cases[] = {
      {"empty", {}},
      {"one byte", {0x30}},
      {"cut in the middle", Bytes(good.begin(), good.begin() + static_cast<ptrdiff_t>(good.size() / 2))},
      {"last byte missing", Bytes(good.begin(), good.end() - 1)},
      {"outer length past the end", [&] {
         Bytes b = good;
         b[1] = static_cast<uint8_t>(b[1] + 1);
         return b;
       }()},
      {"long length past the end", Hex("30 84 7F FF FF FF 02 01 00")},
      {"length of five bytes", Hex("30 85 00 00 00 00 03 02 01 00")},
      {"indefinite length", Hex("30 80 02 01 00 00 00")},
      {"not a sequence", Hex("31 03 02 01 00")},
      {"33 arcs", Response("public", {0x01, 0x01}, BerElement(kBerOid, Hex(arcs33.c_str())))},
      {"arc of six groups", Response("public", {0x01, 0x01}, BerElement(kBerOid, Hex("2B 81 80 80 80 80 00")))},
      {"open arc", Response("public", {0x01, 0x01}, BerElement(kBerOid, Hex("2B 06 81")))},
      {"6-byte integer", Response("public", {0x01, 0x01}, BerElement(kBerInteger, Hex("00 00 00 00 00 01")))},
      {"5-byte signed integer", Response("public", {0x01, 0x01}, BerElement(kBerInteger, Hex("00 80 00 00 00")))},
      {"5-byte counter without leading zero", Response("public", {0x01, 0x01}, BerElement(kBerCounter32, Hex("01 00 00 00 00")))},
      {"empty integer", Response("public", {0x01, 0x01}, BerElement(kBerInteger, {}))},
      {"6-byte request id", Response("public", Hex("00 00 00 01 01 01"), BerElement(kBerInteger, {1}))},
      {"value of an unknown type", Response("public", {0x01, 0x01}, BerElement(0x99, {1}))},
      {"no value", [&] {
         // Built by hand because Response takes a value for its binding, and this binding holds
         // only the name 1.3.6. That is not the asked name either, yet the result must be a bad
         // format.
         Bytes bind = BerElement(kBerOid, Hex("2B 06"));
         Bytes pdu = BerElement(kBerInteger, {0x01, 0x01});
         for (const Bytes& p : {BerElement(kBerInteger, {0}), BerElement(kBerInteger, {0}),
                                BerElement(kBerSequence, BerElement(kBerSequence, bind))}) {
           pdu.insert(pdu.end(), p.begin(), p.end());
         }
         Bytes m = Hex("02 01 00 04 06 70 75 62 6C 69 63");
         Bytes pp = BerElement(kPduGetResponse, pdu);
         m.insert(m.end(), pp.begin(), pp.end());
         return BerElement(kBerSequence, m);
       }()},
  };
  for (const Case& c : cases) {
    // A copy in a buffer of exactly its size, so a read past the end would
    // leave the datagram.
    std::vector<uint8_t> exact(c.datagram);
    Decoded d = Decode(exact, 257);
    EXPECT_EQ(d.result, SnmpDecode::kBadFormat) << c.what;
    Release(d);
  }
}

}  // namespace
