// Jobs printed through the host stand-in with the rendering plug-in and the
// model's data files: the spool file's PJL job header, the PostScript behind
// it and the end of job.
#include <cstring>
#include <cwchar>
#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "common/auth/auth_store.h"
#include "common/cipher/setting_cipher.h"
#include "common/devdesc/count_rows.h"
#include "common/features/option_tables.h"
#include "cpsui/normal/docevents/job_values.h"
#include "pjl_fixture.h"
#include "render_fixture.h"

namespace {

// A spool file cut into its parts.
struct PrintedJob {
  std::vector<std::string> header;  // the PJL lines before the PostScript, CR LF removed
  std::string postscript;
  std::string trailer;
};

PrintedJob Split(const std::string& spool) {
  PrintedJob job;
  const std::string enter = "@PJL ENTER LANGUAGE=POSTSCRIPT\r\n";
  const size_t ps = spool.find(enter);
  if (ps == std::string::npos) return job;
  const std::string header = spool.substr(0, ps + enter.size());
  for (size_t at = 0; at < header.size();) {
    const size_t end = header.find("\r\n", at);
    job.header.push_back(header.substr(at, end - at));
    at = end + 2;
  }
  const size_t uel = spool.find("\x1B%-12345X", ps);
  job.postscript = spool.substr(ps + enter.size(), uel - ps - enter.size());
  if (uel != std::string::npos) job.trailer = spool.substr(uel);
  return job;
}

class PrintHeaderTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    PjlTest::ResetDeviceOptions();
  }
  void TearDown() override {
    PjlTest::ResetDeviceOptions();
    StoreAuthOutcome(StandinPrinter(), nullptr, false);
    InitBuiltinOEMDev(oem_.get());
    SaveAuthenticationSettings(StandinPrinter(), oem_.get());
  }
  // `text` enciphered as the settings keep passwords.
  template <size_t N>
  static void Encipher(const char* text, char (&field)[N], int16_t* length) {
    char buffer[N] = {};
    std::strcpy(buffer, text);
    *length = static_cast<int16_t>(EncryptSettingString(StandinPrinter(), buffer, N));
    std::memcpy(field, buffer, N);
  }
  // The printer's stored options give it the finisher and its kits: a job
  // goes by them, so the finishing settings reach the header.
  static void InstallFinisher() {
    for (const char* option : {"OpOutTray1", "OpStaplerUnit", "OpPunchKit", "OpSaddleKit"})
      PjlTest::SetDeviceOption(option, (std::string("Ena") + option).c_str());
  }
  PrintedJob Print(const wchar_t* name = L"Quarterly report") {
    // A fresh plug-in object for every job, published to as the host does
    // after the last job disabled the driver.
    std::wstring error;
    EXPECT_EQ(RenderPluginHost::Open(*module_, &host_, &error), S_OK);
    // The user's authentication settings as the user-interface plug-in
    // keeps them for the printer: the job starts from them.
    SaveAuthenticationSettings(StandinPrinter(), oem_.get());
    SpoolFile spool(L"zeplor_pjl.prn");
    auto job = Enable(spool.printer());
    EXPECT_TRUE(job->Print(Pages(2), name, 7));
    job.reset();
    return Split(spool.Finish());
  }
};

}  // namespace

// The line of the header that begins with `command`, or empty.
std::string Line(const PrintedJob& job, const std::string& command) {
  for (const std::string& line : job.header)
    if (line.rfind(command, 0) == 0) return line;
  return "";
}

std::string Quoted(const std::string& line) {
  const size_t open = line.find('"'), close = line.rfind('"');
  return open == std::string::npos || close <= open ? "" : line.substr(open + 1, close - open - 1);
}

TEST_F(PrintHeaderTest, DefaultJobHasTheTemplatesCommandsInOrderAroundItsPostScript) {
  PrintedJob job = Print();
  for (std::string& line : job.header) {
    line = std::regex_replace(line, std::regex("@DATE=[0-9]{8}"), "@DATE=date");
    line = std::regex_replace(line, std::regex("@JOBID=[0-9A-F]{26}"), "@JOBID=id");
  }
  const std::vector<std::string> expected = {
      "\x1B%-12345X@PJL",
      "@PJL COMMENT \"lumero M5X PostScript job\"",
      Line(job, "@PJL SET USERNAME="),  // the calling user, checked below
      "@PJL SET JOBATTR=\"@CLIENT=WINDOWS\"",
      "@PJL SET JOBATTR=\"@JOBID=id\"",
      "@PJL SET STRINGCODESET=UTF8",
      "@PJL SET JOBATTR=\"@DATE=date\"",
      "@PJL JOB NAME=\"Quarterly report\"",
      "@PJL SET JOBATTR=\"@DRIVER=PS\"",
      "@PJL SET HOLD=OFF",
      "@PJL SET JOBATTR=\"@NOTIFY=OFF\"",
      "@PJL SET COPIES=1",
      "@PJL SET RENDERMODE=GRAYSCALE",
      "@PJL SET COLORSEPARATION=OFF",
      "@PJL SET RESOLUTION=600",
      "@PJL SET BITSPERPIXEL=4",
      "@PJL SET CONTRAST=0",
      "@PJL SET DENSITY=6",
      "@PJL SET RET=OFF",
      "@PJL SET ECONOMODE=OFF",
      "@PJL SET JOBATTR=\"@BARCODE2D=OFF\"",
      "@PJL SET COLORMATCHING=ON",
      "@PJL SET RGBPROFILE=SRGB",
      "@PJL SET ORIENTATION=PORTRAIT",
      "@PJL SET PAPER=A4",
      "@PJL SET MEDIAPREPUNCHED=OFF",
      "@PJL SET AUTOTRAYCHANGE=ON",
      "@PJL SET TRAYMAPPING=OFF",
      "@PJL SET DUPLEX=OFF",
      "@PJL SET BINDING=LEFTEDGE",
      "@PJL SET STAPLE=NONE",
      "@PJL SET PUNCH=OFF",
      "@PJL SET FOLD=OFF",
      "@PJL SET JOBOFFSET=OFF",
      "@PJL SET OUTPUTORDER=FACEDOWN_FIRSTPAGE",
      "@PJL SET JOBATTR=\"@CHAPTER=OFF\"",
      "@PJL SET USERAUTH=OFF",
      "@PJL SET JOBATTR=\"@DATESTAMP=OFF\"",
      "@PJL SET JOBATTR=\"@PAGENUMBER=OFF\"",
      "@PJL SET JOBATTR=\"@PAGESTAMP=OFF\"",
      "@PJL SET JOBATTR=\"@HEADERFOOTER=OFF\"",
      "@PJL SET JOBATTR=\"@COPYGUARD=OFF\"",
      "@PJL SET JOBATTR=\"@OS=WIN64\"",
      "@PJL SET JOBATTR=\"@DRIVERVERSION=1.2.6\"",  // the version the Version dialog shows
      "@PJL SET JOBATTR=\"@DRIVERLANG=EN-US\"",
      "@PJL ENTER LANGUAGE=POSTSCRIPT",
  };
  EXPECT_EQ(job.header, expected);
  EXPECT_FALSE(Quoted(Line(job, "@PJL SET USERNAME=")).empty());
  EXPECT_EQ(job.postscript.rfind("%!PS-Adobe-3.0\n", 0), 0u);
  EXPECT_NE(job.postscript.find("%page-body 2\n"), std::string::npos);
  EXPECT_EQ(job.trailer, "\x1B%-12345X@PJL EOJ\r\n\x1B%-12345X");
}

TEST_F(PrintHeaderTest, SettingsChooseTheirCommands) {
  InstallFinisher();
  struct Case {
    void (*set)(OEMDEV&);
    const char* command;  // the line the header must hold
  } cases[] = {
      {[](OEMDEV& o) { o.nCopies = 3, o.bCollate = 1; }, "@PJL SET QTY=3"},
      {[](OEMDEV& o) { o.nCopies = 3, o.bCollate = 0; }, "@PJL SET COPIES=3"},
      {[](OEMDEV& o) { o.nDuplex = 2; }, "@PJL SET DUPLEX=ON"},
      {[](OEMDEV& o) { o.nDuplex = 2, o.nBinding = 2; }, "@PJL SET BINDING=TOPEDGE"},
      {[](OEMDEV& o) { o.bStaple = 1, o.nStapleMode = 3; }, "@PJL SET STAPLE=LEFTTOP"},
      {[](OEMDEV& o) { o.bStaple = 1, o.nStapleMode = 5; }, "@PJL SET STAPLE=DUAL"},
      {[](OEMDEV& o) { o.bPunch = 1, o.nPunchNum = 2; }, "@PJL SET PUNCH=3"},
      {[](OEMDEV& o) { o.bJobOffset = 1; }, "@PJL SET JOBOFFSET=ON"},
      {[](OEMDEV& o) { o.nOrientation = 2; }, "@PJL SET ORIENTATION=LANDSCAPE"},
      {[](OEMDEV& o) { o.bTonerSave = 1; }, "@PJL SET ECONOMODE=ON"},
      // The resolution rows of the model: 600 dpi with grey levels, 600 dpi, 1200 dpi.
      {[](OEMDEV& o) { o.byResolution = 0; }, "@PJL SET BITSPERPIXEL=4"},
      {[](OEMDEV& o) { o.byResolution = 1; }, "@PJL SET BITSPERPIXEL=1"},
      {[](OEMDEV& o) { o.byResolution = 2; }, "@PJL SET RESOLUTION=1200"},
      {[](OEMDEV& o) { o.nOutPaperSize = 1; }, "@PJL SET PAPER=Letter"},
      {[](OEMDEV& o) { o.nJobNameMode = 1, std::memcpy(o.szJobName, L"Mine", sizeof(L"Mine")); },
       "@PJL JOB NAME=\"Mine\""},
  };
  for (const Case& c : cases) {
    InitBuiltinOEMDev(oem_.get());
    c.set(*oem_);
    const PrintedJob job = Print();
    const std::string command = c.command;
    EXPECT_EQ(Line(job, command.substr(0, command.find('=') + 1)), command);
  }
  // More copies than the device takes ask for its most.
  InitBuiltinOEMDev(oem_.get());
  oem_->nCopies = 60000;
  oem_->bCollate = 0;
  EXPECT_EQ(Line(Print(), "@PJL SET COPIES="), "@PJL SET COPIES=" + std::to_string(Fixture().desc->CopiesMax));
}

TEST_F(PrintHeaderTest, SecurePrintCarriesTheEncipheredPassword) {
  oem_->nOutputMethod = 3;
  Encipher("4711", oem_->szJobPassword, &oem_->nJobPasswordLen);
  const PrintedJob job = Print();
  EXPECT_NE(Line(job, "@PJL SET HOLD=STORE"), "");
  EXPECT_NE(Line(job, "@PJL SET HOLDTYPE=PRIVATE"), "");
  const std::string hex = Quoted(Line(job, "@PJL SET HOLDKEY="));
  ASSERT_FALSE(hex.empty());
  EXPECT_EQ(hex.find("4711"), std::string::npos);
  EXPECT_EQ(DecipherPjlSecret(hex), "4711");
}

// Every output method the model's data offers is a value the header's
// rules know: normal print holds nothing, every other method holds the job,
// and only secure print holds it privately under the job password.
TEST_F(PrintHeaderTest, EveryOutputMethodOfTheModelsDataWritesItsHold) {
  struct Expected {
    const wchar_t* name;
    const char* hold;
    const char* type;  // HOLDTYPE, empty for none
    bool key;          // a HOLDKEY line
  } const expected[] = {
      {L"Normal Print", "OFF", "", false},
      {L"Secure Print", "STORE", "PRIVATE", true},
      {L"Save in User Box", "STORE", "PUBLIC", false},
      {L"Hold Print", "ON", "", false},
  };
  const WIDECMDROW* rows = Fixture().desc->OutputMethodRows;
  ASSERT_NE(rows, nullptr);
  size_t methods = 0;
  for (const WIDECMDROW* row = rows; row->head.keyword[0] != 0; ++row, ++methods) {
    const Expected* e = nullptr;
    for (const Expected& candidate : expected)
      if (std::wcscmp(candidate.name, row->name) == 0) e = &candidate;
    ASSERT_NE(e, nullptr) << row->head.keyword;
    InitBuiltinOEMDev(oem_.get());
    oem_->nOutputMethod = static_cast<uint8_t>(row->head.value);
    // A stored password must reach the device only for secure print.
    Encipher("4711", oem_->szJobPassword, &oem_->nJobPasswordLen);
    const PrintedJob job = Print();
    EXPECT_EQ(Line(job, "@PJL SET HOLD="), std::string("@PJL SET HOLD=") + e->hold) << row->head.keyword;
    EXPECT_EQ(Line(job, "@PJL SET HOLDTYPE="), *e->type ? std::string("@PJL SET HOLDTYPE=") + e->type : "")
        << row->head.keyword;
    EXPECT_EQ(!Line(job, "@PJL SET HOLDKEY=").empty(), e->key) << row->head.keyword;
  }
  EXPECT_EQ(methods, std::size(expected));
}

// This model has an output method list of its own, so the Basic page offers
// no job retention choices: a job whose settings carry one outside the list
// (stored, held, proof) holds nothing, as the default does, and never reaches
// the device as a hold it cannot show; secure print, in both lists, holds the
// job privately under its password. Each job has one HOLD line.
TEST_F(PrintHeaderTest, JobRetentionChoicesOutsideTheModelsListHoldNothing) {
  ASSERT_GT(CountRows(Fixture().desc->OutputMethodRows), 0u);
  const std::pair<const char*, const char*> expected[] = {
      {"NoStore", "OFF"}, {"StoreJob", "OFF"}, {"PrintHold", "OFF"}, {"SecuredJob", "STORE"}, {"ProofPrint", "OFF"}};
  for (const auto& [keyword, hold] : expected) {
    const OPTIONITEM144* option = g_opt_JobRetention;
    while (option->head.keyword[0] != 0 && std::strcmp(option->head.keyword, keyword) != 0) ++option;
    ASSERT_STREQ(option->head.keyword, keyword);
    InitBuiltinOEMDev(oem_.get());
    oem_->nOutputMethod = static_cast<uint8_t>(option->head.value);
    Encipher("4711", oem_->szJobPassword, &oem_->nJobPasswordLen);
    const PrintedJob job = Print();
    EXPECT_EQ(std::count_if(job.header.begin(), job.header.end(),
                            [](const std::string& line) { return line.rfind("@PJL SET HOLD=", 0) == 0; }),
              1)
        << keyword;
    EXPECT_EQ(Line(job, "@PJL SET HOLD="), std::string("@PJL SET HOLD=") + hold) << keyword;
    EXPECT_EQ(!Line(job, "@PJL SET HOLDKEY=").empty(), std::strcmp(keyword, "SecuredJob") == 0) << keyword;
  }
}

// A fold reaches the device only as one of the model's Folding choices: a
// job whose settings carry another (1, 3, 7: no choice of the list) folds
// nothing rather than some other way; the list's own choices fold.
TEST_F(PrintHeaderTest, AFoldOutsideTheModelsListFoldsNothing) {
  InstallFinisher();
  const struct {
    uint8_t mode;
    bool folds;
  } cases[] = {{0, true}, {2, true}, {5, true}, {1, false}, {3, false}, {7, false}};
  for (const auto& c : cases) {
    InitBuiltinOEMDev(oem_.get());
    oem_->bFolding = 1;
    oem_->nFoldingMode = c.mode;
    const PrintedJob job = Print();
    const std::string fold = Line(job, "@PJL SET FOLD=");
    EXPECT_FALSE(fold.empty()) << int{c.mode};
    EXPECT_EQ(fold != "@PJL SET FOLD=OFF", c.folds) << int{c.mode} << ": " << fold;
  }
}

TEST_F(PrintHeaderTest, AuthenticationEntriesStoredForTheJobAreSent) {
  PjlTest::SetDeviceOption("DevUserAuthentication", "DevUserAuthentic_Engin");
  PjlTest::SetDeviceOption("DevAccountTrack", "DevAccountTrack_Ena");
  PjlTest::SetDeviceOption("OpHDD", "EnaOpHDD");
  oem_->nUserAuthType = 1;
  std::memcpy(oem_->szRecipientUserName, L"settings", sizeof(L"settings"));
  // What the person confirmed for this job, stored by the document events:
  // a recorded user, her password, her department and its password.
  auto confirmed = std::make_unique<OEMDEV>();
  InitBuiltinOEMDev(confirmed.get());
  confirmed->nUserAuthType = 1;
  std::memcpy(confirmed->szRecipientUserName, L"alice", sizeof(L"alice"));
  int16_t length = 0;
  Encipher("s3cret", confirmed->szRecipientPassword, &length);
  confirmed->nRecipientPasswordLen = length;
  std::memcpy(confirmed->szDepartmentName, "SALES", 6);
  Encipher("0042", confirmed->szDepartmentPassword, &length);
  confirmed->nDepartmentPasswordLen = length;
  StoreAuthOutcome(StandinPrinter(), confirmed.get(), true);

  const PrintedJob job = Print();
  EXPECT_EQ(Line(job, "@PJL SET USERAUTH="), "@PJL SET USERAUTH=ON");
  EXPECT_EQ(Line(job, "@PJL SET AUTHUSER="), "@PJL SET AUTHUSER=\"alice\"");
  EXPECT_EQ(DecipherPjlSecret(Quoted(Line(job, "@PJL SET AUTHPASSWORD="))), "s3cret");
  EXPECT_EQ(Line(job, "@PJL SET AUTHSERVER="), "@PJL SET AUTHSERVER=NONE");
  EXPECT_EQ(Line(job, "@PJL SET JOBATTR=\"@DEPARTMENT="), "@PJL SET JOBATTR=\"@DEPARTMENT=SALES\"");
  const std::string deptPassword = Line(job, "@PJL SET JOBATTR=\"@DEPTPASSWORD=");
  EXPECT_EQ(DecipherPjlSecret(deptPassword.substr(deptPassword.find('=', 20) + 1,
                                                  deptPassword.size() - 1 - deptPassword.find('=', 20) - 1)),
            "0042");
}

TEST_F(PrintHeaderTest, InjectionAttemptsLeaveExactlyTheTemplatesCommands) {
  PjlTest::SetDeviceOption("DevUserAuthentication", "DevUserAuthentic_Engin");
  PjlTest::SetDeviceOption("OpHDD", "EnaOpHDD");
  oem_->nUserAuthType = 1;
  std::memcpy(oem_->szRecipientUserName, L"bob", sizeof(L"bob"));
  const PrintedJob clean = Print(L"plain");

  const wchar_t evil[] = L"x\" \r\n@PJL SET HOLD=OFF\r\n\x1B%-12345X@PJL ENTER LANGUAGE=PCL\r\n\"";
  std::memcpy(oem_->szRecipientUserName, evil, sizeof evil);
  const PrintedJob job = Print(evil);
  ASSERT_EQ(job.header.size(), clean.header.size());
  for (size_t i = 0; i < job.header.size(); ++i) {
    const std::string& line = job.header[i];
    // Each line is the template's own command: it begins where the clean
    // job's line begins and holds no second command.
    EXPECT_EQ(line.substr(0, line.find('=') + 1), clean.header[i].substr(0, clean.header[i].find('=') + 1)) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '"'),
              std::count(clean.header[i].begin(), clean.header[i].end(), '"'))
        << line;
    EXPECT_EQ(line.find('\x1B', 1), std::string::npos) << line;
  }
  EXPECT_EQ(Line(job, "@PJL JOB NAME="), "@PJL JOB NAME=\"x @PJL SET HOLD=OFF%-12345X@PJL ENTER LANGUAGE=PCL\"");
  EXPECT_EQ(Line(job, "@PJL SET AUTHUSER="),
            "@PJL SET AUTHUSER=\"x @PJL SET HOLD=OFF%-12345X@PJL ENTER LANGUAGE=PCL\"");
  EXPECT_EQ(std::count(job.header.begin(), job.header.end(), "@PJL SET HOLD=OFF"), 1);  // the template's one
  EXPECT_EQ(job.trailer, clean.trailer);
}
