// The memory size a printer reports, over USB and over SNMP, selects the
// choice of the model's own data with that size (not "no match, unchanged"),
// and the chosen size reaches the printer picture's memory badge.
#include "device_agents.h"  // Winsock before windows.h

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "common/contracts/ddproc_records.h"
#include "common/devoption/devoption_build.h"
#include "common/devoption/devoption_builtin.h"
#include "common/devoption/devoption_list.h"
#include "common/xqf/xqf_reader.h"
#include "ddproc/uni/frame/ddproc_exports.h"
#include "ddproc/uni/picture/printer_view_state.h"
#include "ddproc/uni/snmp/own_client.h"
#include "ddproc/uni/usb/usb_status_table.h"

namespace {

// The model's device option list from its data file, with its defaults.
class ModelOptions {
 public:
  ModelOptions() {
    XQFHANDLE* file = XqfOpen(L"ZEPLOR_D.XQF");
    if (file == nullptr) return;
    InitBuiltinDevOption(&opt_);
    int count = 0;
    list_ = BuildDevOptionList(file, false, &opt_, &count);
    XqfClose(file);
    memory_ = FindDevOption(list_, "OpMemory");
  }
  ~ModelOptions() { FreeDevOptionList(list_); }
  ModelOptions(const ModelOptions&) = delete;
  ModelOptions& operator=(const ModelOptions&) = delete;

  bool loaded() const { return list_ != nullptr && memory_ >= 0; }
  const DEVOPTITEM* list() const { return list_; }
  const DEVOPTCHOICE* memoryChoices() const { return list_[memory_].pChoices; }
  // Stores the device's answer as the caller does: the matching choice, or
  // the option left as it was. The memory badge's size follows.
  int Store(const char* answer) {
    const int k = FindDevOptAnswer(memoryChoices(), answer);
    if (k >= 0) opt_.Option[memory_] = k;
    return k;
  }
  int chosen() const { return opt_.Option[memory_]; }
  int badgeMB() const { return DecodePrinterViewState(list_, &opt_).memoryMB; }

 private:
  DEVOPTITEM* list_ = nullptr;
  DEVOPTION opt_{};
  int memory_ = -1;
};

std::wstring Name(const DEVOPTCHOICE& c) { return reinterpret_cast<const wchar_t*>(c.name); }

// Every size the model is sold with, in the order of the data's choices (the
// host's memory item takes this position), and the size its badge shows
// (the smallest memory shows the plain badge).
struct Size {
  int megabytes;
  int position;
  int badgeMB;
};
constexpr Size kSizes[] = {{128, 0, 0},   {192, 1, 192}, {256, 2, 256}, {384, 3, 384},  {512, 4, 512},
                           {640, 5, 640}, {768, 6, 768}, {896, 7, 896}, {1024, 8, 1024}};

TEST(MemoryAnswers, EachUsbSizeSelectsTheDataChoiceOfThatSize) {
  ModelOptions model;
  ASSERT_TRUE(model.loaded());
  ASSERT_EQ(CountDevOptChoices(model.memoryChoices()), static_cast<int>(std::size(kSizes)));
  EXPECT_EQ(model.chosen(), 0);  // as delivered: the smallest memory
  for (const Size& s : kSizes) {
    SCOPED_TRACE(s.megabytes);
    USBSTATUS_TABLE* table = MakeUsbStatusTable({{"RAMSIZE", std::to_string(s.megabytes)}});
    OPTIONREQ_ITEM item{"OpMemory", ""};
    ASSERT_TRUE(DDProc_OptionRequest_USB(nullptr, table, 1, &item));
    DDProc_DeletePrinterStatus_USB(table);
    EXPECT_EQ(model.Store(item.value), s.position) << item.value;
    EXPECT_EQ(model.chosen(), s.position);
    EXPECT_EQ(Name(model.memoryChoices()[s.position]), std::to_wstring(s.megabytes) + L" MB");
    EXPECT_EQ(model.badgeMB(), s.badgeMB);
    EXPECT_EQ(MemoryBadge(model.badgeMB()), s.badgeMB == 0 ? 106 : 106 + s.position);
  }
  // A size the model is not sold with matches nothing: the choice stays.
  EXPECT_EQ(model.Store("500MB"), -1);
  EXPECT_EQ(model.Store(""), -1);
  EXPECT_EQ(model.chosen(), 8);
  EXPECT_EQ(model.Store("512mb"), 4);  // answers compare without letter case
}

TEST(MemoryAnswers, SnmpAnswersOfEachDeviceSelectTheirChoice) {
  ASSERT_NE(AgentPort("full"), 0) << "run through agent/run_with_agents.sh";
  ModelOptions model;
  ASSERT_TRUE(model.loaded());
  struct Case {
    const char* state;
    int position;  // -1: no answer, the choice stays
  } cases[] = {{"full", 8}, {"bare", 0}, {"card", 4}, {"empty", 2}, {"low", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    UseAgent(c.state);
    OPTIONREQ_ITEM item{"OpMemory", ""};
    ASSERT_TRUE(DDProc_OptionRequest("127.0.0.1", 1, &item));
    const int before = model.chosen();
    EXPECT_EQ(model.Store(item.value), c.position) << item.value;
    EXPECT_EQ(model.chosen(), c.position >= 0 ? c.position : before);
  }
  SetSnmpAgentPort(161);
}

}  // namespace
