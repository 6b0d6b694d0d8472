// The queries end to end against net-snmp's snmpd playing the model's agent
// in each device state, and the own client against peers that misbehave.
#include "device_agents.h"  // Winsock before windows.h

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/contracts/ddproc_records.h"
#include "ddproc/uni/frame/ddproc_exports.h"
#include "ddproc/uni/frame/library_state.h"
#include "ddproc/uni/snmp/ber_codec.h"
#include "ddproc/uni/snmp/oid_text.h"
#include "ddproc/uni/snmp/own_client.h"
#include "ddproc/uni/snmp/snmp_api_table.h"
#include "ddproc/uni/snmp/snmp_get.h"
#include "ddproc/uni/snmp/snmp_message.h"
#include "snmp_answers.h"

namespace {

// Queries agents on the loopback address through the DDProc_ and MIB_ entry points and compares
// each answer with a table of expected values for the device state. UseAgent picks the state a
// test asks; the tests of the client itself call BindOwnSnmpClient and put a LoopbackPeer in the
// agent's place, whose handler returns the datagrams to send back. The agent port is shared by the
// tests, so each one selects its agent or peer before it asks, and the fixture resets the port
// afterwards. Lists come back as blocks that the test frees with MIB_FreeOverlayInfo.
constexpr char kHost[] = "127.0.0.1";

class AgentTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so a run without agents ends here
  // with the hint instead of in a series of time-outs.
  void SetUp() override { ASSERT_NE(AgentPort("full"), 0) << "run through agent/run_with_agents.sh"; }
  // The port outlives the test that set it. Going back to 161, the standard SNMP port, keeps a
  // later test from asking a peer that is already gone.
  void TearDown() override { SetSnmpAgentPort(161); }
};

// Asks the agent of one state for all keywords in a single call and returns the filled rows in
// keyword order, so an answer's index is its keyword's index. The check inside is an EXPECT
// because gtest's ASSERT macros cannot be used in a function that returns a value.
std::vector<OPTIONREQ_ITEM> AskOptions(const char* state, const std::vector<const char*>& keywords) {
  UseAgent(state);
  std::vector<OPTIONREQ_ITEM> items(keywords.size());
  for (size_t i = 0; i < keywords.size(); ++i) {
    std::memset(&items[i], 0x5A, sizeof items[i]);  // the answer field must be cleared
    std::snprintf(items[i].keyword, sizeof items[i].keyword, "%s", keywords[i]);
  }
  EXPECT_TRUE(DDProc_OptionRequest(kHost, static_cast<int>(items.size()), items.data()));
  return items;
}

TEST_F(AgentTest, OptionRequestAnswersWhatEachDeviceHas) {
  // The expected values below match these by position. The lower-case "opduplex" must be answered
  // like "OpDuplex", in the canonical spelling, and "OpStacker" gets an empty value although the
  // call as a whole still succeeds.
  const std::vector<const char*> keywords = {"OpMachine", "OpMemory",  "OpMemoryCard1", "OpHDD",
                                             "OpInTray2", "OpInTray3", "OpInTray4",     "OpInTray5",
                                             "OpDuplex",  "OpOutTray1", "OpOutTray2",   "opduplex",
                                             "OpStacker"};
  struct Case {
    const char* state;
    std::vector<std::string> values;
  } cases[] = {
      {"full",
       {"OpMachine1", "1024MB", "EnaOpMemoryCard1COK", "EnaOpHDD", "EnaOpInTray2", "EnaOpInTray3", "EnaOpInTray4",
        "DisOpInTray5", "EnaOpDuplex", "EnaOpOutTray1", "DisOpOutTray2", "EnaOpDuplex", ""}},
      {"bare",
       {"OpMachine1", "128MB", "DisOpMemoryCard1", "DisOpHDD", "DisOpInTray2", "DisOpInTray3", "DisOpInTray4",
        "DisOpInTray5", "DisOpDuplex", "DisOpOutTray1", "DisOpOutTray2", "DisOpDuplex", ""}},
      // A card in the second storage slot is a card that cannot hold forms;
      // a removable disk is no hard disk.
      {"card",
       {"OpMachine1", "512MB", "EnaOpMemoryCard1CNG", "DisOpHDD", "DisOpInTray2", "EnaOpInTray3", "DisOpInTray4",
        "DisOpInTray5", "DisOpDuplex", "DisOpOutTray1", "DisOpOutTray2", "DisOpDuplex", ""}},
      // 500 MB is no size of the model: told in the sizes' own form, which
      // no choice names; another model's name is not this model.
      {"low", {"OpMachine1", "500MB", "DisOpMemoryCard1"}},
      {"other", {"", "1024MB"}},
  };
  for (const Case& c : cases) {
    std::vector<OPTIONREQ_ITEM> items = AskOptions(c.state, keywords);
    // Runs over the expected values, not the keywords: a case may list fewer, as "low" does with
    // three, and the remaining answers are then left unchecked.
    for (size_t i = 0; i < c.values.size(); ++i) {
      EXPECT_EQ(std::string(items[i].value, strnlen(items[i].value, 32)), c.values[i])
          << c.state << " " << keywords[i];
      // The last byte held 0x5A before the call, so a zero here shows that the field was written
      // to its end and not just up to the text's terminator.
      EXPECT_EQ(items[i].value[31], '\0');
    }
  }
}

TEST_F(AgentTest, ReachabilityAndModel) {
  // This state carries another model's name, which makes the model number expected below
  // independent of what the device says.
  UseAgent("other");
  int model = -1;
  EXPECT_TRUE(DDProc_IsCommunicateDevice(kHost, &model));
  EXPECT_EQ(model, 1);  // the model test makes no query
  // Clears the thread's error code so that a value left by an earlier call cannot satisfy the
  // check after the refused host name.
  SetLastError(0);
  EXPECT_FALSE(MIB_IsAccessOK(""));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_FALSE(MIB_IsModelOK(nullptr));
  EXPECT_FALSE(DDProc_OptionRequest(nullptr, 1, nullptr));
}

TEST_F(AgentTest, SuppliesInPercentAndStatus) {
  // Kind 1 carries a percentage, for example 100 of 400 gives 25. Kind 2 carries a status code
  // instead: Consumable11 reads 5, 3 and 4 in the three states, and a level without a percentage
  // reads kSupplySomeLeft. Rows of kind 0 and 3 are expected with value 0.
  struct Case {
    const char* state;
    // Consumable1 .. Consumable12: kind, value.
    std::vector<std::pair<int, int>> answers;
  } cases[] = {
      {"full", {{0, 0}, {1, 75}, {1, 50}, {1, 25}, {1, 100}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, {2, 5}, {3, 0}}},
      // 100 of 400; 0 of 0 is empty; 7 of no known maximum and the level -3
      // ("some remaining") have no percent but tell that some is left;
      // status level 1 on the variant row.
      {"low", {{0, 0}, {1, 25}, {1, 0}, {2, kSupplySomeLeft}, {2, kSupplySomeLeft}, {3, 0}, {3, 0}, {3, 0}, {3, 0},
               {3, 0}, {2, 3}, {3, 0}}},
      {"empty", {{0, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, {2, 4}, {3, 0}}},
  };
  // Indexed like the items. A COLORREF holds blue, green, red from the high byte down, so entries
  // 1 to 3 are cyan, magenta and yellow, and entry 4 is black. Entry 0 is a filler, since
  // Consumable1 has no percentage in any state.
  const COLORREF colours[] = {0, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x000000};
  for (const Case& c : cases) {
    UseAgent(c.state);
    MRKSUP_ITEM items[12];
    std::memset(items, 0x33, sizeof items);
    // The third name is written in capitals to show that supply names match without regard to
    // case.
    for (int i = 0; i < 12; ++i) std::snprintf(items[i].name, 32, "%s%d", i == 2 ? "CONSUMABLE" : "Consumable", i + 1);
    ASSERT_TRUE(MIB_MrkSupRequest(kHost, 12, items)) << c.state;
    for (int i = 0; i < 12; ++i) {
      EXPECT_EQ(items[i].kind, c.answers[i].first) << c.state << " " << i + 1;
      EXPECT_EQ(items[i].value, c.answers[i].second) << c.state << " " << i + 1;
      // A colour is expected just for percentage rows among the first five; elsewhere the field
      // must be 0, which also proves that the 0x33 fill was overwritten.
      COLORREF colour = items[i].kind == kSupplyPercent && i < 5 ? colours[i] : 0;
      EXPECT_EQ(items[i].colour, colour) << c.state << " " << i + 1;
    }
  }
  UseAgent("full");
  // One unknown name fails the whole call, yet the rows are handled in order and not rolled back,
  // so a caller that gets FALSE may hold a partly filled array.
  MRKSUP_ITEM unknown[2] = {{"Consumable2", 9, 9, 9}, {"Toner", 9, 9, 9}};
  EXPECT_FALSE(MIB_MrkSupRequest(kHost, 2, unknown));
  EXPECT_EQ(unknown[0].value, 75);  // rows before the unknown one are filled
}

// Flattens each entry to "name|location|text", so that a single comparison checks count, order and
// fields together. An empty text leaves a trailing bar, as in "Memo|OvlForm_HDD|".
std::vector<std::string> Names(const OverlayInfo* info) {
  std::vector<std::string> names;
  for (uint32_t i = 0; i < info->count; ++i) {
    names.push_back(std::string(info->entries[i].name) + "|" + info->entries[i].location + "|" + info->entries[i].text);
  }
  return names;
}

TEST_F(AgentTest, OverlaysOfEachStorageKind) {
  UseAgent("full");
  // The second argument picks the kind: 0 gives forms, 1 gives stamps, and 2 is refused with a
  // null result and ERROR_INVALID_PARAMETER.
  OverlayInfo* forms = MIB_OverlayRequest(kHost, 0);
  ASSERT_NE(forms, nullptr);
  EXPECT_EQ(Names(forms), (std::vector<std::string>{"Letterhead|OvlForm_HDD|Company letterhead",
                                                    "Invoice|OvlForm_MemoryCard1|Invoice form", "Memo|OvlForm_HDD|"}));
  EXPECT_EQ(reinterpret_cast<void*>(forms->entries), reinterpret_cast<void*>(forms + 1));  // one block
  MIB_FreeOverlayInfo(forms);
  OverlayInfo* stamps = MIB_OverlayRequest(kHost, 1);
  ASSERT_NE(stamps, nullptr);
  EXPECT_EQ(Names(stamps), (std::vector<std::string>{"Draft|OvlForm_HDD|Draft stamp"}));
  MIB_FreeOverlayInfo(stamps);
  SetLastError(0);
  EXPECT_EQ(MIB_OverlayRequest(kHost, 2), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

  UseAgent("bare");
  // A device without overlays yields a real block with count 0, which has to be freed too. Callers
  // can therefore tell "nothing stored" from a failed request, which returns null.
  OverlayInfo* none = MIB_OverlayRequest(kHost, 0);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->count, 0u);
  MIB_FreeOverlayInfo(none);
}

TEST_F(AgentTest, ManyOverlaysKeepTheDevicesOrder) {
  UseAgent("many");
  OverlayInfo* forms = MIB_OverlayRequest(kHost, 0);
  ASSERT_NE(forms, nullptr);
  ASSERT_EQ(forms->count, 150u);
  for (uint32_t i = 0; i < forms->count; ++i) {
    // The forms have odd numbers: index 0 is Form001, index 1 is Form003, index 149 is Form299.
    // Multiples of three lie on the memory card, so index 1 is expected there and index 2,
    // Form005, on the hard disk.
    int number = static_cast<int>(2 * i + 1);
    char name[16];
    std::snprintf(name, sizeof name, "Form%03d", number);
    EXPECT_STREQ(forms->entries[i].name, name);
    EXPECT_STREQ(forms->entries[i].location, number % 3 == 0 ? "OvlForm_MemoryCard1" : "OvlForm_HDD");
  }
  MIB_FreeOverlayInfo(forms);
}

// The counterpart of Names for one of the three profile lists, with the colour space number in
// place of the text.
std::vector<std::string> ListNames(const ProfileInfo* info, int list) {
  std::vector<std::string> names;
  for (uint32_t i = 0; i < info->lists[list].count; ++i) {
    const PROFILEINFOENTRY& e = info->lists[list].entries[i];
    names.push_back(std::string(e.name) + "|" + e.location + "|" + std::to_string(e.colourSpace));
  }
  return names;
}

TEST_F(AgentTest, ProfilesSortedIntoTheThreeLists) {
  UseAgent("full");
  DEVDESC* saved = DeviceLibrary().desc;
  // Value-initialised, so the link profile switch set on the next line is the one switch that is
  // on.
  DEVDESC withLinks{};
  withLinks.Switch[static_cast<size_t>(DevSwitch::UseDeviceLinkProfile)] = 1;
  for (bool links : {false, true}) {
    // A null descriptor has to act like one with the switch off: the request still succeeds and
    // leaves the link profile out.
    DeviceLibrary().desc = links ? &withLinks : nullptr;
    ProfileInfo* info = MIB_ProfileRequest(kHost);
    ASSERT_NE(info, nullptr);
    std::vector<std::string> rgb = {"sRGB-Office|Prof_HDD|6", "Photo-RGB|Prof_Memory|6"};
    std::vector<std::string> simulation = {"Coated-CMYK|Prof_MemoryCard1|10"};
    if (links) {
      // With the switch on, Link-Proof enters two lists at once: second in list 0, between the two
      // RGB profiles, and last in list 1. List 2 stays the same in both rounds.
      rgb.insert(rgb.begin() + 1, "Link-Proof|Prof_HDD|6");
      simulation.push_back("Link-Proof|Prof_HDD|6");
    }
    EXPECT_EQ(ListNames(info, 0), rgb) << links;
    EXPECT_EQ(ListNames(info, 1), simulation) << links;
    EXPECT_EQ(ListNames(info, 2), (std::vector<std::string>{"Coated-CMYK|Prof_MemoryCard1|10"})) << links;
    EXPECT_STREQ(info->lists[0].entries[0].text, "Office RGB");
    // Profile blocks are released by the same function as overlay blocks; the cast just satisfies
    // its parameter type.
    MIB_FreeOverlayInfo(reinterpret_cast<OverlayInfo*>(info));
  }
  // Puts back the descriptor the library had, since withLinks is a local and ends with this test.
  DeviceLibrary().desc = saved;
  UseAgent("bare");
  ProfileInfo* none = MIB_ProfileRequest(kHost);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->lists[0].count + none->lists[1].count + none->lists[2].count, 0u);
  MIB_FreeOverlayInfo(reinterpret_cast<OverlayInfo*>(none));
}

// The request net-snmp's snmpget sent, from its hex dump, against ours for
// the same object and request id.
TEST_F(AgentTest, RequestBytesEqualNetSnmps) {
  // The path comes from the environment; without it the test fails rather than passing with
  // nothing compared.
  const char* dumpPath = std::getenv("ZEPLOR_SNMPGET_DUMP");
  ASSERT_NE(dumpPath, nullptr);
  std::ifstream dump(dumpPath);
  std::string line;
  Bytes theirs;
  bool sending = false;
  while (std::getline(dump, line)) {
    if (line.rfind("Sending", 0) == 0) {
      sending = true;
      continue;
    }
    // A dump line has its colon at index 4 and its hex bytes within the 52 characters from index
    // 5; what follows is cut off so that it is not parsed as hex. Once bytes have been collected,
    // the first line of another form ends the reading.
    if (sending && line.size() > 6 && line[4] == ':') {
      std::istringstream hex(line.substr(5, 52));
      std::string byte;
      while (hex >> byte) theirs.push_back(static_cast<uint8_t>(std::stoul(byte, nullptr, 16)));
    } else if (sending && !theirs.empty()) {
      break;
    }
  }
  ASSERT_GT(theirs.size(), 30u);
  // BerExpect takes one element off the front of the span it is given, which is why message is
  // passed three times: for the version, the community and then the PDU.
  BerSpan whole{theirs.data(), theirs.size()}, message, pdu, ignored;
  int32_t id = 0;
  ASSERT_TRUE(BerExpect(whole, kBerSequence, &message));
  ASSERT_TRUE(BerExpect(message, kBerInteger, &ignored));
  ASSERT_TRUE(BerExpect(message, kBerOctetString, &ignored));
  ASSERT_TRUE(BerExpect(message, kPduGetRequest, &pdu));
  BerSpan idContent;
  ASSERT_TRUE(BerExpect(pdu, kBerInteger, &idContent));
  // The id is lifted from the other request and handed to our encoder, because two requests with
  // different ids could not be equal byte for byte.
  ASSERT_TRUE(BerReadInteger(idContent, kBerInteger, &id));
  UINT arcs[16];
  size_t count = 0;
  ASSERT_TRUE(ParseOidText(".1.3.6.1.2.1.1.2.0", arcs, 16, &count));
  // The binding points at arcs and the list points at the binding, all on the stack, so nothing
  // here may go through the API's free functions. ASN_NULL is the placeholder value a GET request
  // carries.
  SnmpVarBind vb{};
  vb.name = {static_cast<UINT>(count), arcs};
  vb.value.asnType = ASN_NULL;
  SnmpVarBindList list{&vb, 1};
  Bytes ours;
  ASSERT_TRUE(EncodeSnmpRequest("public", kPduGetRequest, id, &list, &ours));
  EXPECT_EQ(ours, theirs);
}

// A device that does not answer: the reachability test gives up after its
// time-out and one retry, and the waiting costs next to no processor time.
// The wall time is held to the configured waits from below; from above it
// only has to stay short of one wait more, which a loaded machine's late
// wake-ups never reach but a client that waits again, or waits too long for
// each send, does.
TEST_F(AgentTest, SilentDeviceIsReportedWithinTheWaitAndWaitsIdle) {
  BindOwnSnmpClient();
  // A peer without a handler counts the requests it receives and answers none.
  LoopbackPeer silent(nullptr);
  SetSnmpAgentPort(silent.port());
  FILETIME created, ended, kernel0, user0, kernel1, user1;
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel0, &user0);
  ULONGLONG start = GetTickCount64();
  EXPECT_FALSE(MIB_IsAccessOK(kHost));
  ULONGLONG elapsed = GetTickCount64() - start;
  // Read before any further call, since the next API function may overwrite the thread's error
  // code.
  const DWORD error = GetLastError();
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel1, &user1);
  // FILETIME counts units of 100 ns, so 10000 of them make one millisecond in the division below.
  auto ticks = [](FILETIME f) { return (static_cast<ULONGLONG>(f.dwHighDateTime) << 32) | f.dwLowDateTime; };
  double cpuMs = static_cast<double>(ticks(kernel1) - ticks(kernel0) + ticks(user1) - ticks(user0)) / 10000.0;
  constexpr ULONGLONG kAccessSends = kAccessRetries + 1;
  // The peer counts on its own thread and may lag behind the client, so the count is awaited
  // before it is compared.
  EXPECT_TRUE(silent.WaitHandled(static_cast<int>(kAccessSends), 10000));
  std::printf("silent device: reported after %llu ms, %.1f ms of processor time, %d requests sent\n",
              static_cast<unsigned long long>(elapsed), cpuMs, silent.received());
  EXPECT_GE(elapsed, kAccessSends * kAccessTimeoutMs - 100);
  EXPECT_LT(elapsed, (kAccessSends + 1) * kAccessTimeoutMs);
  EXPECT_EQ(silent.received(), static_cast<int>(kAccessSends));  // one send and one retry
  // Waiting may use at most a twentieth of the elapsed time; a client that polls in a busy loop
  // would come close to all of it.
  EXPECT_LT(cpuMs, 0.05 * static_cast<double>(elapsed));
  EXPECT_EQ(error, kSnmpNoAnswer);

  // A query waits 2000 ms for each of its four sends.
  constexpr ULONGLONG kQuerySends = kQueryRetries + 1;
  start = GetTickCount64();
  SnmpQuerySession session(kHost, kQueryTimeoutMs, kQueryRetries);
  EXPECT_FALSE(session.Get(".1.3.6.1.2.1.1.1", ".0").requestOk);
  elapsed = GetTickCount64() - start;
  EXPECT_TRUE(silent.WaitHandled(static_cast<int>(kAccessSends + kQuerySends), 10000));
  std::printf("silent device, query: %llu ms\n", static_cast<unsigned long long>(elapsed));
  // Four sends of 2000 ms make 8000 ms, so the accepted range runs from 7900 to just under 10000
  // ms. The count checked after it includes the requests of the reachability test above.
  EXPECT_GE(elapsed, kQuerySends * kQueryTimeoutMs - 100);
  EXPECT_LT(elapsed, (kQuerySends + 1) * kQueryTimeoutMs);
  EXPECT_EQ(silent.received(), static_cast<int>(kAccessSends + kQuerySends));
}

// The request id of a request datagram.
int32_t RequestId(const std::vector<uint8_t>& request) {
  BerSpan whole{request.data(), request.size()}, message, pdu, ignored, idContent;
  // Stays -1 when any element is missing or has another tag, as the chain below stops at the first
  // mismatch.
  int32_t id = -1;
  if (BerExpect(whole, kBerSequence, &message) && BerExpect(message, kBerInteger, &ignored) &&
      BerExpect(message, kBerOctetString, &ignored) && BerExpect(message, kPduGetRequest, &pdu) &&
      BerExpect(pdu, kBerInteger, &idContent)) {
    BerReadInteger(idContent, kBerInteger, &id);
  }
  return id;
}

// GetResponse takes the id as bare INTEGER content but the value as a complete element, hence the
// different wrapping of the two.
std::vector<uint8_t> Answer(const char* community, int32_t id, int32_t value) {
  return GetResponse(community, BerIntegerContent(id), BerElement(kBerInteger, BerIntegerContent(value)));
}

TEST_F(AgentTest, AnswersToOtherRequestsAreDroppedFiveAtMost) {
  BindOwnSnmpClient();
  struct Case {
    // The number of answers with a wrong id sent ahead of the right one. After four the right one
    // is still accepted; after five the request fails although the right answer follows.
    int foreign;
    bool ok;
    DWORD error;
  } cases[] = {{0, true, 0}, {4, true, 0}, {5, false, kSnmpForeignAnswers}};
  for (const Case& c : cases) {
    LoopbackPeer peer([&](const std::vector<uint8_t>& request) {
      std::vector<std::vector<uint8_t>> answers;
      int32_t id = RequestId(request);
      // The ids start one above the real id, so none of these can pass for the answer.
      for (int i = 0; i < c.foreign; ++i) answers.push_back(Answer("public", id + 1 + i, 0));
      answers.push_back(Answer("public", id, 42));
      return answers;
    });
    SetSnmpAgentPort(peer.port());
    // The peer answers at once; the long wait only outlasts a loaded
    // machine's delay before the peer's thread runs.
    SnmpQuerySession session(kHost, 10000, 0);
    SetLastError(0);
    SnmpAnswer answer = session.Get(".1.3.6.1.2.1.1.2", ".0");
    EXPECT_EQ(answer.requestOk, c.ok) << c.foreign;
    if (c.ok) {
      EXPECT_EQ(answer.number, 42);
    } else {
      EXPECT_EQ(GetLastError(), c.error);
    }
  }
}

TEST_F(AgentTest, AnotherCommunityIsRefusedAndLongIdsAreEchoed) {
  BindOwnSnmpClient();
  std::vector<uint8_t> seen;
  LoopbackPeer peer([&](const std::vector<uint8_t>& request) {
    seen = request;
    // Request id 32768 is the switch: that request gets the right community, any other gets
    // "private". One peer can thus play both the refused and the accepted exchange.
    return std::vector<std::vector<uint8_t>>{Answer(RequestId(request) == 32768 ? "public" : "private",
                                                    RequestId(request), 7)};
  });
  SetSnmpAgentPort(peer.port());
  SnmpApiTable api = SnmpApi();
  LPSNMP_MGR_SESSION session = api.Open(const_cast<LPSTR>(kHost), const_cast<LPSTR>("public"), 10000, 0);
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(OwnSnmpNextRequestId(session), 257);
  // Allocated with the API's own allocator because VarBindListFree releases it at the end.
  SnmpVarBindList list{static_cast<SnmpVarBind*>(api.MemAlloc(sizeof(SnmpVarBind))), 1};
  ASSERT_TRUE(MIB_MakeGetVarBind(&list.list[0], ".1.3.6.1.2.1.1.2.0"));
  AsnInteger status = -1, index = -1;
  SetLastError(0);
  EXPECT_FALSE(api.Request(session, SNMP_PDU_GET, &list, &status, &index));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  // 32768 is 0x8000, and as two bytes it would read as a negative number in BER. It needs a
  // leading zero, so the request must contain 02 03 00 80 00.
  OwnSnmpSetNextRequestId(session, 32768);
  EXPECT_TRUE(api.Request(session, SNMP_PDU_GET, &list, &status, &index));
  EXPECT_EQ(list.list[0].value.asnValue.number, 7);
  const uint8_t id32768[] = {0x02, 0x03, 0x00, 0x80, 0x00};
  EXPECT_NE(std::search(seen.begin(), seen.end(), std::begin(id32768), std::end(id32768)), seen.end());
  api.VarBindListFree(&list);
  api.Close(session);
}

}  // namespace

namespace {

// The community comes from the machine's setting; a value that is no
// printable text of at most 63 characters leaves "public".
TEST_F(AgentTest, CommunityFromTheMachineSetting) {
  BindOwnSnmpClient();
  std::string community;
  // Records the community of each request and returns no datagrams, so every query below is meant
  // to fail; what counts is the text that was sent.
  LoopbackPeer peer([&](const std::vector<uint8_t>& request) {
    BerSpan whole{request.data(), request.size()}, message, ignored, text;
    if (BerExpect(whole, kBerSequence, &message) && BerExpect(message, kBerInteger, &ignored) &&
        BerExpect(message, kBerOctetString, &text)) {
      community.assign(reinterpret_cast<const char*>(text.data), text.size);
    }
    return std::vector<std::vector<uint8_t>>{};
  });
  SetSnmpAgentPort(peer.port());
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\VELMORA\\Device", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS);
  // "with blank" falls back although a blank can be printed, and the last value is 64 characters
  // long, one over the limit.
  struct Case {
    const char* stored;
    const char* sent;
  } cases[] = {{"lumero-ro", "lumero-ro"}, {"with blank", "public"}, {"", "public"},
               {"0123456789012345678901234567890123456789012345678901234567890123", "public"}};
  int sent = 0;
  for (const Case& c : cases) {
    // The size includes the terminating zero, as REG_SZ data should.
    RegSetValueExA(key, "SnmpCommunity", 0, REG_SZ, reinterpret_cast<const BYTE*>(c.stored),
                   static_cast<DWORD>(std::strlen(c.stored) + 1));
    // Cleared so that the text of the previous case cannot satisfy this one.
    community.clear();
    SnmpQuerySession session(kHost, 100, 0);
    EXPECT_FALSE(session.Get(".1.3.6.1.2.1.1.2", ".0").requestOk);
    // The query gives up after 100 ms; the peer reads its request when it gets to it.
    EXPECT_TRUE(peer.WaitHandled(++sent, 10000)) << c.stored;
    EXPECT_EQ(community, c.sent) << c.stored;
  }
  // Removes the setting, which would otherwise persist on the machine and change the community in
  // later runs.
  RegDeleteValueW(key, L"SnmpCommunity");
  RegCloseKey(key);
}

}  // namespace

namespace {

// Our client reads every object of the fully equipped device as net-snmp's
// snmpget read it.
TEST_F(AgentTest, AnswersReadAsSnmpgetReadThem) {
  const char* path = std::getenv("ZEPLOR_SNMPGET_ANSWERS");
  ASSERT_NE(path, nullptr);
  std::ifstream answers(path);
  UseAgent("full");
  SnmpQuerySession session(kHost, kQueryTimeoutMs, kQueryRetries);
  int compared = 0;
  std::string oid, value;
  // Each record is an object id followed by the rest of its line, so a value may contain blanks.
  while (answers >> oid && std::getline(answers >> std::ws, value)) {
    SnmpAnswer answer = session.Get(oid.c_str(), "");
    ASSERT_TRUE(answer.requestOk) << oid;
    std::string ours;
    // Rebuilds snmpget's notation from the decoded answer: integers in decimal, object ids with a
    // dot before every arc (1, 3, 6 becomes ".1.3.6"), and anything else as text in double quotes.
    if (answer.HasInteger()) {
      ours = std::to_string(answer.number);
    } else if (answer.type == ASN_OBJECTIDENTIFIER) {
      for (UINT arc : answer.arcs) {
        ours += '.';
        ours += std::to_string(arc);
      }
    } else {
      ours = "\"" + answer.text + "\"";
    }
    EXPECT_EQ(ours, value) << oid;
    ++compared;
  }
  // Guards against an empty or shortened file, with which the loop would pass after comparing too
  // little.
  EXPECT_EQ(compared, 7);
}

}  // namespace
