// The USB status exchange with a stand-in for the port's monitor that reads
// the raw job's PJL and writes the answer file, and the maps from the
// answer to option values and tray media.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "common/contracts/ddproc_records.h"
#include "ddproc/uni/frame/ddproc_exports.h"
#include "ddproc/uni/usb/usb_exchange.h"
#include "ddproc/uni/usb/usb_option_map.h"
#include "ddproc/uni/usb/usb_status_table.h"

namespace {

// The monitor's side: takes the job, finds the answer path in its PJL, and
// writes the answer when the exchange has paused `pausesBeforeAnswer` times
// (never for -1). With `heldOpen` the monitor is still writing at the first
// look: the file exists, holds half the answer and is open for writing.
class MonitorStandIn {
 public:
  MonitorStandIn(std::string answer, int pausesBeforeAnswer, bool heldOpen = false)
      : answer_(std::move(answer)), pausesBeforeAnswer_(pausesBeforeAnswer), heldOpen_(heldOpen) {}
  // Closes the handle of a half-written answer when the exchange ended before the rest was due.
  ~MonitorStandIn() {
    if (writing_ != INVALID_HANDLE_VALUE) CloseHandle(writing_);
  }

  UsbExchangeIo io() { return {SendJob, Pause, this}; }
  const std::string& job() const { return job_; }
  const std::string& path() const { return path_; }
  int pauses() const { return pauses_; }

 private:
  // Keeps the job for the test and takes the answer path from the quoted PJL comment. A job
  // without that line is reported as not sent. With a pause count of 0 the answer is complete
  // before this returns, so the first look finds it.
  static bool SendJob(void* context, const std::string& job) {
    auto* self = static_cast<MonitorStandIn*>(context);
    self->job_ = job;
    std::smatch match;
    if (!std::regex_search(job, match, std::regex("@PJL COMMENT = \"([^\"]*)\"\r\n"))) return false;
    self->path_ = match[1];
    if (self->pausesBeforeAnswer_ == 0) self->WriteAll();
    if (self->heldOpen_) self->StartWriting();
    return true;
  }
  // Checks the requested second but does not sleep, which keeps the tests fast. Time is simulated
  // by counting: the answer is written during the pause whose number matches.
  static void Pause(void* context, DWORD ms) {
    auto* self = static_cast<MonitorStandIn*>(context);
    EXPECT_EQ(ms, 1000u);
    ++self->pauses_;
    if (self->pauses_ == self->pausesBeforeAnswer_) self->WriteAll();
  }
  void StartWriting() {
    // Sharing is left open, so a reader that in turn tolerates writers can open the file and would
    // see half an answer. The handle stays open until WriteAll or the destructor closes it.
    writing_ = CreateFileA(path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(writing_, answer_.data(), static_cast<DWORD>(answer_.size() / 2), &written, nullptr);
  }
  void WriteAll() {
    // Finishes an answer begun by StartWriting. The second part is the size minus the first half,
    // so odd lengths lose nothing: 7 bytes go out as 3 and 4.
    if (writing_ != INVALID_HANDLE_VALUE) {
      DWORD written = 0;
      WriteFile(writing_, answer_.data() + answer_.size() / 2, static_cast<DWORD>(answer_.size() - answer_.size() / 2),
                &written, nullptr);
      CloseHandle(writing_);
      writing_ = INVALID_HANDLE_VALUE;
      return;
    }
    // Opened without sharing and closed before returning, so the exchange meets this file only
    // when it is complete.
    HANDLE file = CreateFileA(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, answer_.data(), static_cast<DWORD>(answer_.size()), &written, nullptr);
    CloseHandle(file);
  }

  std::string answer_, job_, path_;
  int pausesBeforeAnswer_;
  bool heldOpen_;
  int pauses_ = 0;
  HANDLE writing_ = INVALID_HANDLE_VALUE;
};

// Thirteen keys in one section. LASTKEY stands at the end, so finding it shows that the file was
// read right through.
const char kAnswer[] =
    "[PrinterStatus]\r\nTYPE=PRINTER\r\nRAMSIZE=512\r\nMEMCARDSIZE=2048\r\nHDD=ENABLE\r\nINTRAY3=ENABLE\r\n"
    "DUPLEXUNIT=ENABLE\r\nINTRAY=TF-220\r\nTRAY5PAPERSIZE=LETTER\r\nTRAY5PAPERDIRECTION=SEF\r\n"
    "TRAY1PAPERSIZE=A4\r\nTRAY1PAPERTYPE=PAPER\r\nTRAY1PAPERCOLOR=ON\r\nLASTKEY=end\r\n";

TEST(UsbExchange, JobNamesTheAnswerFileAndTheAnswerIsRead) {
  // The answer appears during the second pause: look, pause, look, pause, and the third look
  // succeeds.
  MonitorStandIn monitor(kAnswer, 2);
  USBSTATUS_TABLE* table = RunUsbStatusExchange(monitor.io());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(monitor.job(), "\x1B%-12345X@PJL \r\n@PJL INFO QVOPTSTATUS\r\n@PJL COMMENT = \"" + monitor.path() +
                               "\"\r\n\x1B%-12345X");
  // The answer lies in the user's own temporary folder, and is gone after reading.
  char temp[MAX_PATH], shortTemp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  // The job carries the folder in its short 8.3 form, so the temporary path is converted before
  // the prefix comparison.
  GetShortPathNameA(temp, shortTemp, MAX_PATH);
  EXPECT_EQ(monitor.path().rfind(shortTemp, 0), 0u) << monitor.path();
  EXPECT_EQ(GetFileAttributesA(monitor.path().c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(monitor.pauses(), 2);  // read at the third look
  EXPECT_EQ(table->count, 13u);
  EXPECT_STREQ(FindUsbStatus(table, "RAMSIZE"), "512");
  EXPECT_STREQ(FindUsbStatus(table, "LASTKEY"), "end");
  EXPECT_EQ(FindUsbStatus(table, "ramsize"), nullptr);  // keys compare exactly
  // On this path a table that was read is enough to count as a supported model, and a null table
  // is not. Deleting a null table is allowed, as the last line of the test shows.
  EXPECT_TRUE(DDProc_IsSupportModel_USB(nullptr, table));
  DDProc_DeletePrinterStatus_USB(table);
  EXPECT_FALSE(DDProc_IsSupportModel_USB(nullptr, nullptr));
  DDProc_DeletePrinterStatus_USB(nullptr);
}

TEST(UsbExchange, AnAnswerStillBeingWrittenIsReadOnlyWhenComplete) {
  // Half the answer is on disk and held open at the first look, and the rest follows in the first
  // pause. A table built too early would lack LASTKEY.
  MonitorStandIn monitor(kAnswer, 1, true);
  USBSTATUS_TABLE* table = RunUsbStatusExchange(monitor.io());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(monitor.pauses(), 1);
  EXPECT_STREQ(FindUsbStatus(table, "LASTKEY"), "end");
  DDProc_DeletePrinterStatus_USB(table);
}

TEST(UsbExchange, NoAnswerAfterFiveLooks) {
  MonitorStandIn monitor(kAnswer, -1);
  EXPECT_EQ(RunUsbStatusExchange(monitor.io()), nullptr);
  // Each pause is asked for as 1000 ms, so in real use the exchange waits about five seconds
  // before it returns null.
  EXPECT_EQ(monitor.pauses(), 5);
}

TEST(UsbExchange, ManyLongKeysAreAllRead) {
  std::string answer = "[PrinterStatus]\r\n";
  // Together the forty names run to about 1700 characters, so a small fixed buffer for the list of
  // keys would lose the later ones.
  for (int i = 0; i < 40; ++i) answer += "STATUSKEY_WITH_A_RATHER_LONG_NAME_NUMBER_" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  // Key and value are both longer than a table field. They must come back cut to 255 characters
  // plus the terminator, and the entry must stay in its place as the 41st.
  answer += "K" + std::string(300, 'x') + "=" + std::string(300, 'v') + "\r\n";
  MonitorStandIn monitor(answer, 0);
  USBSTATUS_TABLE* table = RunUsbStatusExchange(monitor.io());
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->count, 41u);
  EXPECT_STREQ(FindUsbStatus(table, "STATUSKEY_WITH_A_RATHER_LONG_NAME_NUMBER_39"), "39");
  EXPECT_EQ(std::strlen(table->entries[40].key), 255u);
  EXPECT_EQ(std::strlen(table->entries[40].value), 255u);
  DDProc_DeletePrinterStatus_USB(table);
}

// Answer files as a broken monitor or a cut transfer leaves them: every
// one is read without harm, each field of the table comes back cut to its
// size and terminated, and what the answer does say is not lost.
TEST(UsbExchange, BrokenAnswerFilesAreReadSafely) {
  // 70000 characters exceed both a table field and what a 16-bit length can hold.
  std::string hugeKey(70000, 'K'), manyKeys = "[PrinterStatus]\r\n";
  for (int i = 0; i < 20000; ++i) {
    std::string number = std::to_string(i);
    manyKeys.append("K").append(number).append("=").append(number).append("\n");
  }
  // Placed after the 20000 numbered keys, so the memory size is found only if the reading gets
  // past all of them.
  manyKeys += "RAMSIZE=512\n";
  // Little-endian UTF-16: the byte order mark FF FE, then every ASCII character followed by a zero
  // byte.
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string("[PrinterStatus]\r\nRAMSIZE=512\r\n")) {
    utf16.push_back(c);
    utf16.push_back('\0');
  }
  const std::string section = "[PrinterStatus]\r\n", ram = "\r\nRAMSIZE=512\r\n";
  // Strings with embedded zero bytes are built with an explicit length, because a plain literal
  // would end at the first zero. For a repeated key the first value wins: 512 and then 1024 gives
  // 512MB.
  struct Case {
    const char* what;
    std::string answer;
    const char* memory;  // the OpMemory value, null when the answer must be refused
  } cases[] = {
      {"a key without a name first", "[PrinterStatus]\r\n=orphan\r\nRAMSIZE=512\r\n", "512MB"},
      {"a line without '='", "[PrinterStatus]\r\nGARBAGE\r\nRAMSIZE=512\r\n", "512MB"},
      {"NUL bytes in a value", std::string("[PrinterStatus]\r\nTYPE=PR\0INTER\r\nRAMSIZE=512\r\n", 45), "512MB"},
      {"bytes above 127", "[PrinterStatus]\r\nTYPE=\xFF\xFE\x80\r\nRAMSIZE=512\r\n", "512MB"},
      {"a key of 70000 characters", section + hugeKey + "=1" + ram, "512MB"},
      {"a value of 70000 characters", section + "TYPE=" + hugeKey + ram, "512MB"},
      {"20001 keys", manyKeys, "512MB"},
      {"the key twice", "[PrinterStatus]\r\nRAMSIZE=512\r\nRAMSIZE=1024\r\n", "512MB"},
      {"a quoted value and blanks", "[PrinterStatus]\r\n RAMSIZE = \"512\" \r\n", "512MB"},
      {"a UTF-16 file", utf16, "512MB"},
      {"bare line feeds", "[PrinterStatus]\nRAMSIZE=512\n", "512MB"},
      // No status at all is no answer: it must not read as a printer
      // without any option installed.
      {"an empty file", "", nullptr},
      {"another section only", "[Other]\r\nRAMSIZE=512\r\n", nullptr},
      {"an empty section", "[PrinterStatus]\r\n", nullptr},
      {"binary bytes", std::string("\0\x01\x02\xFF[\0]=\r", 9), nullptr},
  };
  for (const Case& c : cases) {
    MonitorStandIn monitor(c.answer, 0);
    USBSTATUS_TABLE* table = RunUsbStatusExchange(monitor.io());
    // A refused answer must give a null table, so there is nothing to ask the option map.
    if (c.memory == nullptr) {
      EXPECT_EQ(table, nullptr) << c.what;
      DDProc_DeletePrinterStatus_USB(table);
      continue;
    }
    EXPECT_NE(table, nullptr) << c.what;
    // The failure is already recorded; going on lets the remaining cases run without touching a
    // null table.
    if (table == nullptr) continue;
    for (uint64_t i = 0; i < table->count; ++i) {
      // strnlen returns 256 when it finds no terminator within the field, so a smaller result
      // proves that the field is terminated.
      EXPECT_LT(strnlen(table->entries[i].key, 256), 256u) << c.what;
      EXPECT_LT(strnlen(table->entries[i].value, 256), 256u) << c.what;
    }
    OPTIONREQ_ITEM item{"OpMemory", ""};
    EXPECT_TRUE(DDProc_OptionRequest_USB(nullptr, table, 1, &item));
    EXPECT_STREQ(item.value, c.memory) << c.what;
    DDProc_DeletePrinterStatus_USB(table);
  }
}

// The model's answer with random bytes changed, dropped or put in (the
// INI syntax bytes among them): whatever the file holds, every field the
// exchange fills comes back terminated and the tray flag is 0 or 1.
TEST(UsbExchange, RandomlyBrokenAnswersLeaveEveryFieldTerminated) {
  const char* keywords[] = {"OpMachine", "OpMemory", "OpMemoryCard1", "OpHDD", "OpInTray3", "OpDuplex", "OpInTrayUnit"};
  const char* trays[] = {"InTray1", "InTray5", "InTrayLCT", "InTrayManual"};
  // A brace list adds no terminator, so sizeof gives exactly these ten characters as choices.
  const char special[] = {'\0', '=', '[', ']', '\r', '\n', ';', '"', ' ', '\xFF'};
  // The fixed seed produces the same sequence in each run, so the round number in a failure
  // message is enough to reproduce it.
  std::mt19937 random(20261215);
  for (int round = 0; round < 300; ++round) {
    std::string answer = kAnswer;
    // Makes one to six edits per round and stops early if the erasing has emptied the answer, as
    // the remainder by its size would then divide by zero.
    for (int n = 1 + static_cast<int>(random() % 6); n > 0 && !answer.empty(); --n) {
      size_t at = random() % answer.size();
      // Half of the bytes come from the syntax characters, which damage the structure far more
      // often than evenly drawn bytes would.
      char byte = random() % 2 ? special[random() % sizeof special] : static_cast<char>(random() % 256);
      switch (random() % 3) {
        case 0: answer[at] = byte; break;
        case 1: answer.erase(at, 1 + random() % 8); break;
        default: answer.insert(at, 1 + random() % 3, byte);
      }
    }
    MonitorStandIn monitor(answer, 0);
    USBSTATUS_TABLE* table = RunUsbStatusExchange(monitor.io());
    // Null is a legitimate outcome, for instance when an edit has destroyed the section header, so
    // such a round has nothing more to check.
    if (table == nullptr) continue;
    for (uint64_t i = 0; i < table->count; ++i) {
      ASSERT_LT(strnlen(table->entries[i].key, 256), 256u) << round;
      ASSERT_LT(strnlen(table->entries[i].value, 256), 256u) << round;
      // A line whose name was lost must be dropped, not stored under an empty key.
      EXPECT_NE(table->entries[i].key[0], '\0') << round;
    }
    OPTIONREQ_ITEM items[std::size(keywords)];
    // Filled with the letter A, so an output field the call fails to terminate shows up as running
    // past its 32 characters.
    std::memset(items, 0x41, sizeof items);
    for (size_t i = 0; i < std::size(keywords); ++i) std::snprintf(items[i].keyword, 32, "%s", keywords[i]);
    ASSERT_TRUE(DDProc_OptionRequest_USB(nullptr, table, static_cast<int>(std::size(items)), items));
    for (const OPTIONREQ_ITEM& item : items) EXPECT_LT(strnlen(item.value, 32), 32u) << round;
    TRAYSTATUS_ITEM status[std::size(trays)];
    std::memset(status, 0x41, sizeof status);
    for (size_t i = 0; i < std::size(trays); ++i) std::snprintf(status[i].tray, 32, "%s", trays[i]);
    ASSERT_TRUE(DDProc_InputTrayStatus_USB(nullptr, table, static_cast<int>(std::size(status)), status));
    for (const TRAYSTATUS_ITEM& t : status) {
      for (const char* field : {t.size, t.direction, t.mediaType, t.weight, t.colour, t.punch}) {
        EXPECT_LT(strnlen(field, 32), 32u) << round;
      }
      // The 0x41 fill is neither 0 nor 1, so a flag that was not written fails here.
      EXPECT_TRUE(t.valid == 0 || t.valid == 1) << round;
    }
    DDProc_DeletePrinterStatus_USB(table);
  }
}

// Builds a status table straight from key and value pairs, without a job or an answer file. The
// caller frees it like one from the exchange.
USBSTATUS_TABLE* Table(const std::vector<std::pair<std::string, std::string>>& pairs) { return MakeUsbStatusTable(pairs); }

TEST(UsbMaps, OptionValuesFromTheStatus) {
  // Each case gives the whole status, one keyword and the value expected from it. 66048 modulo
  // 65536 is 512, so that card is rated like the 512 one. A memory size of 500 gives no value
  // here, whereas the network query above answers "500MB".
  struct Case {
    std::vector<std::pair<std::string, std::string>> status;
    const char* keyword;
    const char* value;  // "" for none
  } cases[] = {
      {{{"MEMCARDSIZE", "512"}}, "OpMemoryCard1", "EnaOpMemoryCard1CNG"},
      {{{"MEMCARDSIZE", "2048"}}, "OpMemoryCard1", "EnaOpMemoryCard1COK"},
      {{{"MEMCARDSIZE", "66048"}}, "OpMemoryCard1", "EnaOpMemoryCard1CNG"},  // 512 + 65536, taken modulo 65536
      {{{"HDD", "ENABLE"}}, "OpMemoryCard1", "DisOpMemoryCard1"},
      {{{"INTRAY", "TF-220"}}, "OpInTrayUnit", "OpInTrayUnit2"},
      {{{"INTRAY", "ENABLE"}}, "OpInTrayUnit", "EnaOpInTrayUnit"},
      {{{"INTRAY", "NONE"}}, "OpInTrayUnit", "DisOpInTrayUnit"},
      {{{"X", "Y"}}, "OpMachine", "OpMachine1"},
      {{{"X", "Y"}}, "opstacker", "DisOpStacker"},
      {{{"RAMSIZE", "192"}}, "OpMemory", "192MB"},
      {{{"RAMSIZE", "500"}}, "OpMemory", ""},
      {{{"TYPE", "FAX"}}, "OpBody", ""},
      {{{"PUNCHKIT", "HX-730(3H)"}}, "OpPunchKit", "OpPunchKit2"},
      {{{"OUTTRAY", "ENABLE"}}, "OpOutTray1", "EnaOpOutTray1"},
      {{{"X", "Y"}}, "OpUnknown", ""},
  };
  for (const Case& c : cases) {
    USBSTATUS_TABLE* table = Table(c.status);
    OPTIONREQ_ITEM item;
    // The fill makes an expected empty value meaningful: the call has to clear the field even for
    // a keyword it does not know, and it still returns TRUE.
    std::memset(&item, 0x41, sizeof item);
    std::snprintf(item.keyword, sizeof item.keyword, "%s", c.keyword);
    ASSERT_TRUE(DDProc_OptionRequest_USB(nullptr, table, 1, &item));
    EXPECT_STREQ(item.value, c.value) << c.keyword << " " << c.status[0].second;
    DDProc_DeletePrinterStatus_USB(table);
  }
  // Without a status table the request is refused, in contrast to an unknown keyword, which just
  // yields an empty value.
  OPTIONREQ_ITEM item{"OpHDD", ""};
  EXPECT_FALSE(DDProc_OptionRequest_USB(nullptr, nullptr, 1, &item));
}

TEST(UsbMaps, TrayMediaFromTheStatus) {
  // The keys of tray 5 serve InTrayLCT, and the first four trays use their own numbers. Type and
  // second side combine into one media name: THICK2 with the second side on becomes "Thick2_2nd".
  USBSTATUS_TABLE* table = Table({{"TRAY5PAPERSIZE", "LETTER"},
                                 {"TRAY5PAPERDIRECTION", "SEF"},
                                 {"TRAY1PAPERTYPE", "PAPER"},
                                 {"TRAY1PAPERCOLOR", "ON"},
                                 {"TRAY2PAPERTYPE", "PAPER"},
                                 {"TRAY2PAPERSECONDSIDE", "ON"},
                                 {"TRAY3PAPERTYPE", "THICK2"},
                                 {"TRAY3PAPERSECONDSIDE", "ON"},
                                 {"TRAY4PAPERSIZE", "FOLIO"}});
  // A tray name that is not known still gets an answer, with valid set to 0 and every field naming
  // an unknown value.
  struct Case {
    const char* tray;
    const char* size;
    const char* direction;
    const char* media;
    int valid;
  } cases[] = {
      {"InTrayLCT", "8half11", "MediaTypeList_Landscape", "", 1},
      {"InTray1", "", "", "Color", 1},
      {"intray2", "", "", "PlainPaper2nd", 1},
      {"InTray3", "", "", "Thick2_2nd", 1},
      {"InTray4", "", "", "", 1},  // a size in no row leaves the field empty
      {"InTrayLarge", "MediaTypeList_Size_Unknown", "MediaTypeList_Orient_Unknown", "MediaTypeList_Type_Unknown", 0},
  };
  for (const Case& c : cases) {
    TRAYSTATUS_ITEM item;
    std::memset(&item, 0x41, sizeof item);
    std::snprintf(item.tray, sizeof item.tray, "%s", c.tray);
    ASSERT_TRUE(DDProc_InputTrayStatus_USB(nullptr, table, 1, &item));
    EXPECT_STREQ(item.size, c.size) << c.tray;
    EXPECT_STREQ(item.direction, c.direction) << c.tray;
    EXPECT_STREQ(item.mediaType, c.media) << c.tray;
    EXPECT_EQ(item.valid, c.valid) << c.tray;
    EXPECT_STREQ(item.weight, c.valid ? "NoSettingW" : "MediaTypeList_Weight_Unknown") << c.tray;
    // TRAY1PAPERCOLOR=ON turns the media type of InTray1 into "Color" but leaves this field at its
    // default. Weight, colour and punch have the same default in every valid row of this test.
    EXPECT_STREQ(item.colour, c.valid ? "ColorNoSet" : "MediaTypeList_Color_Unknown") << c.tray;
    EXPECT_STREQ(item.punch, c.valid ? "Punch_OFF" : "MediaTypeList_Hole_Unknown") << c.tray;
  }
  DDProc_DeletePrinterStatus_USB(table);
}

}  // namespace
