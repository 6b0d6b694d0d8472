// Hostile DEVMODEs handed to the host stand-in as files: a DEVMODE of a
// shape the host does not build is refused with its reason; a private part
// that is not the model's prints the job of the model's defaults; a field
// out of its range prints the job with the field's default (copies: held to
// the device's range); values at the edges of their ranges are kept.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "badinput_fixture.h"
#include "common/oemdev/oemdev_checksum.h"
#include "outcome_tally.h"
#include "app_job.h"
#include "render_print.h"
#include "temp_files.h"

namespace {

using Bytes = std::string;
using Edit = std::function<void(Bytes*)>;

constexpr size_t kPublic = sizeof(DEVMODEW);
constexpr size_t kOem = kPublic + kHostPrivateSize;  // where the private record begins

OEMDEV* Oem(Bytes* b) { return reinterpret_cast<OEMDEV*>(b->data() + kOem); }
DEVMODEW* Public(Bytes* b) { return reinterpret_cast<DEVMODEW*>(b->data()); }

// The DEVMODE of the model's defaults, every case's starting point.
Bytes DefaultBytes() {
  static const HostDevMode dm = ModelDefaultDevMode();
  return Bytes(reinterpret_cast<const char*>(dm.dm()), dm.size());
}

// An edit of the private record that keeps it a valid record of the model
// (fresh checksum): only the field's range can refuse it.
Edit Field(std::function<void(OEMDEV*)> set) {
  return [set](Bytes* b) {
    set(Oem(b));
    UpdateOEMDevChecksum(Oem(b));
  };
}

const char kDocument[] =
    "%!PS-Adobe-3.0\n%%Pages: 2\n%%EndComments\n%%Page: 1 1\n%page-body 1\n%%Page: 2 2\n%page-body 2\n%%EOF\n";

// Prints with the DEVMODE `bytes`; the normalised spool file, or empty with
// `error` set.
std::string PrintWith(const Bytes& bytes, std::wstring* error) {
  const std::wstring input = TempPath(L"badinput_devmode.ps");
  const std::wstring devmode = TempPath(L"badinput_devmode.dm");
  const std::wstring spool = TempPath(L"badinput_devmode.prn");
  WriteText(input, kDocument);
  WriteText(devmode, bytes);
  PrintRequest request;
  request.input = input;
  request.spool_path = spool;
  request.devmode_file = devmode;
  const bool printed = PrintWithSettings(request, error);
  std::string job = printed ? Normalized(ReadAll(spool)) : std::string();
  for (const std::wstring& path : {input, devmode, spool}) DeleteFileW(path.c_str());
  return job;
}

struct Refused {
  std::string name;
  Edit edit;
};

struct Printed {
  std::string name;
  Edit edit;      // the hostile DEVMODE
  Edit expected;  // the DEVMODE whose job it must print (null: the defaults')
};

class DevModeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::wstring error;
    // The stand-in printer has the finisher and its kits: a job goes by the
    // printer's stored options, and the finishing values at the edges of
    // their ranges are to reach it.
    if (HANDLE printer = OpenStandinPrinter(&error)) ClosePrinter(printer);
    std::wstring said;
    DevOptionCommand(kStandinPrinterName,
                     {L"OpOutTray1=EnaOpOutTray1", L"OpStaplerUnit=EnaOpStaplerUnit", L"OpPunchKit=EnaOpPunchKit",
                      L"OpSaddleKit=EnaOpSaddleKit"},
                     &said);
    baseline_ = new std::string(PrintWith(DefaultBytes(), &error));
  }
  static void TearDownTestSuite() { delete baseline_; }

  static void ExpectRefused(const std::vector<Refused>& rows) {
    for (const Refused& row : rows) {
      Bytes bytes = DefaultBytes();
      row.edit(&bytes);
      std::wstring error;
      const std::string job = PrintWith(bytes, &error);
      const bool clean = job.empty() && error.find(L"DEVMODE") != std::wstring::npos;
      Tally(clean ? Outcome::kCleanError : Outcome::kOther, row.name);
      EXPECT_TRUE(clean) << row.name << ": " << std::string(error.begin(), error.end());
    }
  }

  static void ExpectJobs(const std::vector<Printed>& rows) {
    ASSERT_NE(Count(*baseline_, "@PJL EOJ"), 0u);
    for (const Printed& row : rows) {
      Bytes hostile = DefaultBytes();
      row.edit(&hostile);
      std::wstring error;
      const std::string job = PrintWith(hostile, &error);
      std::string expected = *baseline_;
      if (row.expected) {
        Bytes wanted = DefaultBytes();
        row.expected(&wanted);
        expected = PrintWith(wanted, &error);
      }
      const bool correct = !job.empty() && job == expected;
      Tally(correct ? Outcome::kCorrectJob : Outcome::kOther, row.name);
      EXPECT_TRUE(correct) << row.name << ": " << std::string(error.begin(), error.end()) << FirstDifference(job, expected);
    }
  }

  // The line where two jobs part, for the failure message.
  static std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    const size_t from = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at) + 1;
    return "\n  job:      " + a.substr(from, 100) + "\n  expected: " + b.substr(from, 100);
  }

  static std::string* baseline_;
};

std::string* DevModeTest::baseline_ = nullptr;

TEST_F(DevModeTest, DevModesOfAnotherShapeAreRefused) {
  std::vector<Refused> rows;
  for (WORD size : {0, 1, 2, 68, 156, 219, 221, 60220}) {
    rows.push_back({"dmSize " + std::to_string(size), [size](Bytes* b) { Public(b)->dmSize = size; }});
  }
  for (int extra : {0, 116, kHostPrivateSize + 10591, kHostPrivateSize + 10593, 0xFFFF}) {
    rows.push_back({"dmDriverExtra " + std::to_string(extra), [extra](Bytes* b) { Public(b)->dmDriverExtra = static_cast<WORD>(extra); }});
  }
  for (WORD host : {0, 255, 0xFFFF}) {
    rows.push_back({"host part size " + std::to_string(host), [host](Bytes* b) { std::memcpy(b->data() + kPublic + 114, &host, 2); }});
  }
  rows.push_back({"file one byte short", [](Bytes* b) { b->pop_back(); }});
  rows.push_back({"file cut in the private record", [](Bytes* b) { b->resize(kOem + 5000); }});
  rows.push_back({"file one byte long", [](Bytes* b) { b->push_back('x'); }});
  rows.push_back({"file of ten bytes", [](Bytes* b) { b->resize(10); }});
  rows.push_back({"empty file", [](Bytes* b) { b->clear(); }});
  ExpectRefused(rows);
}

// The private part of a DEVMODE the renderer cannot trust: replaced whole by
// the model's default image.
void Untrusted(Bytes* b) { Oem(b)->dwCheckSum = 0; }

TEST_F(DevModeTest, APrivatePartThatIsNotTheModelsPrintsTheDefaultJob) {
  // The job of a record with a zero checksum is the reference: one copy,
  // one-sided, portrait, on the default job's paper.
  std::wstring error;
  Bytes untrusted = DefaultBytes();
  Untrusted(&untrusted);
  const std::string reference = PrintWith(untrusted, &error);
  for (const char* line : {"@PJL SET DUPLEX=OFF\r\n", "@PJL SET ORIENTATION=PORTRAIT\r\n"}) {
    EXPECT_EQ(Count(reference, line), 1u) << line;
  }
  EXPECT_EQ(Count(reference, "@PJL SET COPIES=1\r\n") + Count(reference, "@PJL SET QTY=1\r\n"), 1u);
  const size_t paper = baseline_->find("@PJL SET PAPER=");
  ASSERT_NE(paper, std::string::npos);
  EXPECT_NE(reference.find(baseline_->substr(paper, baseline_->find('\n', paper) - paper)), std::string::npos);

  std::vector<Printed> rows = {
      {"checksum off by one", [](Bytes* b) { Oem(b)->dwCheckSum += 1; }, Untrusted},
      {"signature", Field([](OEMDEV* o) { std::memcpy(&o->dwSignature, "XXXX", 4); }), Untrusted},
      {"size", Field([](OEMDEV* o) { o->dwSize = 10591; }), Untrusted},
      {"second size", Field([](OEMDEV* o) { o->dwOEMDevSize = 0; }), Untrusted},
      {"version", Field([](OEMDEV* o) { o->dwVersion = 2; }), Untrusted},
      {"model", Field([](OEMDEV* o) { std::strcpy(o->szModel, "M6X"); }), Untrusted},
      {"language", Field([](OEMDEV* o) { std::strcpy(o->szPDL, "PCL"); }), Untrusted},
      // A copy count and duplex that a stale checksum must not let through.
      {"copies with a stale checksum", [](Bytes* b) { Oem(b)->nCopies = 6; }, Untrusted},
      {"duplex with a stale checksum", [](Bytes* b) { Oem(b)->nDuplex = 2; }, Untrusted},
  };
  // Random overwrites of 256 bytes across the record.
  for (unsigned seed = 1; seed <= 12; ++seed) {
    rows.push_back({"random 256 bytes, seed " + std::to_string(seed),
                    [seed](Bytes* b) {
                      std::mt19937 random(seed);
                      const size_t at = kOem + random() % (sizeof(OEMDEV) - 256);
                      for (size_t i = 0; i < 256; ++i) (*b)[at + i] = static_cast<char>(random());
                    },
                    Untrusted});
  }
  ExpectJobs(rows);
}

// A watermark with a text, so that its placement reaches the job.
void Stamp(OEMDEV* o) {
  o->bWmk = 1;
  wcscpy(o->WmkInfo.szWmkStr, L"DRAFT");
}

TEST_F(DevModeTest, FieldsOutOfTheirRangesPrintWithTheirDefaults) {
  std::vector<Printed> rows;
  auto add = [&](std::string name, std::function<void(OEMDEV*)> set, std::function<void(OEMDEV*)> want) {
    rows.push_back({std::move(name), Field(set), want ? Field(want) : Edit()});
  };
  for (int copies : {0, 10000, 65535})
    add("nCopies " + std::to_string(copies), [copies](OEMDEV* o) { o->nCopies = static_cast<uint16_t>(copies); },
        copies == 0 ? std::function<void(OEMDEV*)>() : [](OEMDEV* o) { o->nCopies = 9999; });
  for (int duplex : {0, 4, 255}) add("nDuplex " + std::to_string(duplex), [duplex](OEMDEV* o) { o->nDuplex = uint8_t(duplex); }, nullptr);
  for (int orientation : {0, 3, 255})
    add("nOrientation " + std::to_string(orientation), [orientation](OEMDEV* o) { o->nOrientation = uint8_t(orientation); },
        nullptr);
  for (int paper : {0, 255, 999, -32768, 0x1FFF})
    add("nPaperSize " + std::to_string(paper), [paper](OEMDEV* o) { o->nPaperSize = int16_t(paper); }, nullptr);
  for (int scale : {-1, 0, 24, 401, 32767})
    add("nScale " + std::to_string(scale), [scale](OEMDEV* o) { o->nScale = int16_t(scale); }, nullptr);
  for (int shift : {-32768, -501, 501, 32767}) {
    add("front shift " + std::to_string(shift),
        [shift](OEMDEV* o) {
          o->bImgShift = 1;
          o->nFrontImgShiftX = int16_t(shift);
          o->nBackImgShiftY = int16_t(shift);
        },
        [](OEMDEV* o) { o->bImgShift = 1; });
  }
  for (int value : {-2147483647 - 1, -101, 101, 1509949452}) {
    add("watermark centre " + std::to_string(value),
        [value](OEMDEV* o) {
          Stamp(o);
          o->WmkInfo.ptWmkPos.x = value;
          o->WmkInfo.ptWmkPos.y = value;
        },
        Stamp);
  }
  add("watermark size 0 and angle 32767",
      [](OEMDEV* o) {
        Stamp(o);
        o->WmkInfo.wSize = 0;
        o->WmkInfo.nAngle = 32767;
      },
      Stamp);
  {
    // The stamp reaches the job, so its placement is compared above.
    Bytes stamped = DefaultBytes();
    Field(Stamp)(&stamped);
    std::wstring error;
    EXPECT_GT(PrintWith(stamped, &error).size(), baseline_->size() + 100);
  }
  add("nNup 255", [](OEMDEV* o) { o->bNup = 1; o->nNup = 255; }, [](OEMDEV* o) { o->bNup = 1; });
  // Asking to record a form that nobody hands over prints as an ordinary job.
  add("bCreateForm without a form file", [](OEMDEV* o) { o->bCreateForm = 1; }, nullptr);
  ExpectJobs(rows);
}

// One field of the record at the extremes of its type (and just beyond its
// choices), with the switch that makes it reach the job.
struct Extreme {
  std::string name;
  size_t offset;
  size_t size;
  std::vector<long> values;
  std::function<void(OEMDEV*)> enable;  // null: the field reaches the job as it is
  // The model's default where the host's default DEVMODE holds another value
  // (null: the host's).
  std::function<void(OEMDEV*)> modelDefault = nullptr;
};

#define AT(f) #f, offsetof(OEMDEV, f), sizeof(std::declval<OEMDEV&>().f)

void SetBytes(OEMDEV* o, size_t offset, size_t size, long value) {
  auto* at = reinterpret_cast<uint8_t*>(o) + offset;
  for (size_t i = 0; i < size; ++i) at[i] = static_cast<uint8_t>(static_cast<unsigned long>(value) >> (8 * i));
}

TEST_F(DevModeTest, ChoicesTraysAndSwitchesOutOfRangePrintWithTheirDefaults) {
  const std::function<void(OEMDEV*)> none;
  const auto on = [](uint8_t OEMDEV::*flag) { return [flag](OEMDEV* o) { o->*flag = 1; }; };
  // A switched-on choice that is none of the model's list leaves its
  // feature off, as the default has it, rather than finishing another way.
  const auto off = [](uint8_t OEMDEV::*flag) { return [flag](OEMDEV* o) { o->*flag = 0; }; };
  const auto ownColors = [](OEMDEV* o) { o->nColorMatch = 8; };
  const auto copyProtect = [](OEMDEV* o) {
    o->bCopyProtect = 1;
    o->bStamp = 1;
    o->bDistributionNumber = 1;
  };
  const std::vector<long> byte = {255, 200}, word = {-32768, 32767, -1}, onoff = {2, 255};
  const std::vector<Extreme> fields = {
      {AT(nDefaultSource), {0, 1, 261, -32768, 32766}, none},
      {AT(nMediaType), {0, -32768, 32767}, none},
      {AT(nOutBin), {0, 5, -32768, 32767}, none},
      {AT(nOutputMode), {2, 255}, none},
      {AT(nOutputMethod), {5, 12, 255}, none},
      {AT(byResolution), {3, 255}, none},
      {AT(nFrontCoverTray), {0, 261, -32768}, on(&OEMDEV::bFrontCover)},
      {AT(nBackCoverTray), {0, 261, -32768}, on(&OEMDEV::bBackCover)},
      {AT(nOHPTray), {0, 261, 32766}, on(&OEMDEV::bOHP)},
      {AT(nStapleMode), {0, 9, 255}, on(&OEMDEV::bStaple), off(&OEMDEV::bStaple)},
      {AT(nPunchNum), {0, 13, 255}, on(&OEMDEV::bPunch)},
      {AT(nFoldingMode), {1, 15, 255}, on(&OEMDEV::bFolding), off(&OEMDEV::bFolding)},
      {AT(nLayoutMode), {7, 255}, on(&OEMDEV::bLayout)},
      {AT(nBinding), {8, 13, 18, 255}, on(&OEMDEV::bBinding)},
      {AT(nBindingMode), {2, 255}, on(&OEMDEV::bBinding)},
      {AT(nPageLayout), {8, 255}, [](OEMDEV* o) { o->bNup = 1, o->nNup = 2; }},
      {AT(nPrintPosition), {3, 255}, none},
      {AT(nFrontCoverMode), {0, 6, 255}, on(&OEMDEV::bFrontCover)},
      {AT(nBackCoverMode), {0, 6, 255}, on(&OEMDEV::bBackCover)},
      {AT(nJobNameMode), {2, 255}, none},
      {AT(nServerSetting), {0, 21, -32768, 32767}, none},
      {AT(nColorMode), {3, 255}, none},
      {AT(nSelectTwoColors), {6, 255}, [](OEMDEV* o) { o->nColorMode = 2; }},
      {AT(nColorMatch), {10, 255}, none},
      {AT(nColorGraphics), byte, ownColors},
      {AT(nEdgeType), {3, 255}, on(&OEMDEV::bEdgeType)},
      {AT(ColorImage.nColorChg), byte, ownColors},
      {AT(ColorImage.nMkBlack), byte, ownColors},
      {AT(ColorImage.nScreen), byte, ownColors},
      {AT(ColorChar.nColorChg), byte, ownColors},
      {AT(ColorChar.nMkBlack), byte, ownColors},
      {AT(ColorChar.nScreen), byte, ownColors},
      {AT(ColorGraphics.nColorChg), byte, ownColors},
      {AT(ColorGraphics.nMkBlack), byte, ownColors},
      {AT(ColorGraphics.nScreen), byte, ownColors},
      {AT(nMonoDensity), {-128, -6, 2, 127}, none},
      {AT(nMonoBrightness), {-128, 127}, none},
      {AT(nMonoContrast), {-128, 127}, none},
      {AT(nStampType), {2, 255}, copyProtect},
      {AT(nPattern), {2, 255}, copyProtect},
      {AT(nPatternSize), {2, 4, 255}, copyProtect},
      {AT(nAngle), word, copyProtect},
      {AT(nCPE_SS_Color), word, copyProtect},
      {AT(dwStartNumber), {0, 10000, -2147483647 - 1, 2147483647}, copyProtect},
      {AT(nHFE_TextColor), word, on(&OEMDEV::bHeadFooter)},
      {AT(nNumberingType), byte, on(&OEMDEV::bNumbering)},
      {AT(nNumberingColor), byte, on(&OEMDEV::bNumbering)},
      {AT(nNumberingMode), byte, on(&OEMDEV::bNumbering)},
      {AT(nNumberingStartNum), {0, 10000, -32768}, on(&OEMDEV::bNumbering)},
      {AT(DateTimePageNo.nDT_PagetoPrint), word, [](OEMDEV* o) { o->DateTimePageNo.bDateTime = 1; }},
      {AT(DateTimePageNo.nDT_Color), word, [](OEMDEV* o) { o->DateTimePageNo.bDateTime = 1; }},
      {AT(DateTimePageNo.nPN_PrintNumColor), word, [](OEMDEV* o) { o->DateTimePageNo.bPageNo = 1; }},
      {AT(nBindingUp), {-1, 31, 301, -32768, 32767}, on(&OEMDEV::bBinding)},  // millimetres
      {AT(nBindingDown), {-1, 31, 301, -32768, 32767}, on(&OEMDEV::bBinding)},
      {AT(nBindingUp_Inch), {-1, 119, 32767}, on(&OEMDEV::bBinding)},
      {AT(nBindingDown_Inch), {-1, 119, -32768}, on(&OEMDEV::bBinding)},
      {AT(nPageLoopNum), {0, 1000, -32768, 32767}, on(&OEMDEV::bPageLoop)},
      {AT(nOutPaperSize), {0, 355, 359, -32768, 32767}, none},
      {AT(nFixedStamp), byte, copyProtect},
      {AT(nRecordStamp), byte, [copyProtect](OEMDEV* o) { copyProtect(o), o->nStampType = 1; }},
      {AT(nDateFormat), byte, [copyProtect](OEMDEV* o) { copyProtect(o), o->bTimeDate = 1; }},
      {AT(nTimeFormat), byte, [copyProtect](OEMDEV* o) { copyProtect(o), o->bTimeDate = 1; }},
      {AT(nBackPattern), {9, 255}, copyProtect},
      {AT(nHFE_DevSetting), {0, 21, -32768, 32767}, on(&OEMDEV::bHeadFooter)},
      {AT(nHFE_PagetoPrint), byte, on(&OEMDEV::bHeadFooter)},
      {AT(dwHFE_StartNumber), {0, 10000, -2147483647 - 1}, on(&OEMDEV::bHeadFooter)},
      {AT(nPageStampMode), {3, 255}, [](OEMDEV* o) { o->bHeadFooter = 1, o->bPageStamp = 1; }},
      {AT(nPageStampStartPage), {0, 10000, -32768}, [](OEMDEV* o) { o->bHeadFooter = 1, o->bPageStamp = 1; }},
      {AT(nPageStampStartNum), {0, 10000, -32768}, [](OEMDEV* o) { o->bHeadFooter = 1, o->bPageStamp = 1; }},
      {AT(nDateStampMode), {0, 3, 255}, none},
      {AT(DateTimePageNo.nPN_StartPage), {0, 10000, -2147483647 - 1}, [](OEMDEV* o) { o->DateTimePageNo.bPageNo = 1; }},
      {AT(DateTimePageNo.nPN_StartNum), {0, 10000, -2147483647 - 1}, [](OEMDEV* o) { o->DateTimePageNo.bPageNo = 1; }},
      {AT(nOHPMode), {0, 3, 255}, on(&OEMDEV::bOHP)},
      {AT(nSmoothing), {4, 255}, on(&OEMDEV::bSmoothing)},
      {AT(WmkInfo.nStyle), {0, 5, -32768}, Stamp},
      {AT(nOverlay), byte, none},
      {AT(nFormLaying), byte, none},
      {AT(CoverPrinter.nSeparatorMode), {0, 4, 255}, [](OEMDEV* o) { o->CoverPrinter.bSeparator = 1; }},
      {AT(CoverPrinter.nSeparatorTray), {0, 261, -32768}, [](OEMDEV* o) { o->CoverPrinter.bSeparator = 1; }},
      // The model's first collate choice (sorted) is its default.
      {AT(bCollate), onoff, none, on(&OEMDEV::bCollate)},
      {AT(bJobOffset), onoff, none},
      {AT(bStaple), onoff, none},
      {AT(bPunch), onoff, none},
      {AT(bFolding), onoff, none},
      {AT(bCenterStapleFold), onoff, none},
      {AT(bCenterErase), onoff, none},
      {AT(bTrim), onoff, none},
      {AT(bLayout), onoff, none},
      {AT(bPageLoop), onoff, none},
      {AT(bPileMode), onoff, none},
      {AT(bTandem), onoff, none},
      {AT(bFrontCover), onoff, none},
      {AT(bBackCover), onoff, none},
      {AT(bOHP), onoff, none},
      {AT(CoverPrinter.bSeparator), onoff, none},
      {AT(bBinding), onoff, none},
      {AT(bImgShift), onoff, none},
      {AT(bNup), onoff, none},
      {AT(bMusenToji), onoff, none},
      {AT(bTonerSave), onoff, none},
      {AT(bDraftPrint), onoff, none},
      {AT(bGlossyMode), onoff, none},
      {AT(bPoint4Char), onoff, none},
      {AT(bDiminBarcode), onoff, none},
      {AT(bColorSeparation), onoff, none},
      {AT(bEdgeType), onoff, none},
      {AT(bSmoothing), onoff, none},
      {AT(bWmk), onoff, none},
      {AT(bHeadFooter), onoff, none},
      {AT(bCopyProtect), onoff, none},
      {AT(bPaperOption1), onoff, none},
      {AT(bEmailNotify), onoff, none},
      {AT(bChapterMode), onoff, none},
  };
  std::vector<Printed> rows;
  for (const Extreme& field : fields) {
    for (long value : field.values) {
      const auto enable = field.enable, modelDefault = field.modelDefault;
      const size_t offset = field.offset, size = field.size;
      const auto expected = [enable, modelDefault](OEMDEV* o) {
        if (enable) enable(o);
        if (modelDefault) modelDefault(o);
      };
      rows.push_back({field.name + " " + std::to_string(value),
                      Field([enable, offset, size, value](OEMDEV* o) {
                        if (enable) enable(o);
                        SetBytes(o, offset, size, value);
                      }),
                      enable || modelDefault ? Field(expected) : Edit()});
    }
  }
  ExpectJobs(rows);
}

#undef AT

// A choice of one of the model's lists that reaches the job (its switch on)
// must be a value of that list: the built-in record's values for a feature
// left off (fold 3, staple 1) are none of the model's, and the job prints as
// the default has it, the feature off, never folded or stapled some other
// way than was chosen.
TEST_F(DevModeTest, SwitchedOnChoicesOutsideTheModelsListsPrintWithTheirDefaults) {
  const std::vector<Printed> rows = {
      {"nFoldingMode 3 folding", Field([](OEMDEV* o) { o->bFolding = 1, o->nFoldingMode = 3; }),
       Edit()},
      {"nStapleMode 1 stapled", Field([](OEMDEV* o) { o->bStaple = 1, o->nStapleMode = 1; }), Edit()},
  };
  ExpectJobs(rows);
  Bytes folded = DefaultBytes();
  Field([](OEMDEV* o) { o->bFolding = 1, o->nFoldingMode = 3; })(&folded);
  std::wstring error;
  const std::string job = PrintWith(folded, &error);
  EXPECT_EQ(Count(job, "@PJL SET FOLD=SADDLEFOLD"), 0u) << job.substr(0, 2000);
  EXPECT_EQ(Count(job, "@PJL SET FOLD=HALFFOLD"), 0u) << job.substr(0, 2000);
  EXPECT_EQ(Count(job, "@PJL SET FOLD=OFF\r\n"), 1u) << job.substr(0, 2000);
}

TEST_F(DevModeTest, ValuesAtTheEdgesOfTheirRangesAreKept) {
  std::vector<Printed> rows;
  auto add = [&](std::string name, std::function<void(OEMDEV*)> set) {
    rows.push_back({std::move(name), Field(set), Field(set)});
  };
  add("nCopies 9999", [](OEMDEV* o) { o->nCopies = 9999; });
  add("nDuplex 3", [](OEMDEV* o) { o->nDuplex = 3; });
  add("nOrientation 2", [](OEMDEV* o) { o->nOrientation = 2; });
  add("nScale 25", [](OEMDEV* o) { o->nScale = 25; });
  add("nScale 400", [](OEMDEV* o) { o->nScale = 400; });
  add("shift -500", [](OEMDEV* o) { o->bImgShift = 1; o->nFrontImgShiftX = -500; });
  add("nMonoDensity -5", [](OEMDEV* o) { o->nMonoDensity = -5; });
  add("nMonoDensity 1", [](OEMDEV* o) { o->nMonoDensity = 1; });
  add("nDefaultSource 4", [](OEMDEV* o) { o->nDefaultSource = 4; });
  add("nOutBin 3", [](OEMDEV* o) { o->nOutBin = 3; });
  add("nStapleMode 8", [](OEMDEV* o) { o->bStaple = 1; o->nStapleMode = 8; });
  add("nPunchNum 12", [](OEMDEV* o) { o->bPunch = 1; o->nPunchNum = 12; });
  add("nServerSetting 20", [](OEMDEV* o) { o->nServerSetting = 20; });
  add("binding margins 30 mm", [](OEMDEV* o) { o->bBinding = 1; o->nBindingUp = 30; o->nBindingDown = 30; });
  add("nPageLoopNum 999", [](OEMDEV* o) { o->bPageLoop = 1; o->nPageLoopNum = 999; });
  ExpectJobs(rows);
  // The kept values reach the job: the edges are not quietly defaulted.
  Bytes bytes = DefaultBytes();
  Field([](OEMDEV* o) { o->nCopies = 9999; })(&bytes);
  std::wstring error;
  EXPECT_EQ(Count(PrintWith(bytes, &error), "=9999\r\n"), 1u);
  // So do a density, a tray and a staple position at the ends of their lists.
  for (const auto& set : std::vector<std::function<void(OEMDEV*)>>{
           [](OEMDEV* o) { o->nMonoDensity = -5; }, [](OEMDEV* o) { o->nMonoDensity = 1; },
           [](OEMDEV* o) { o->nDefaultSource = 4; }, [](OEMDEV* o) { o->bStaple = 1, o->nStapleMode = 8; }}) {
    Bytes kept = DefaultBytes();
    Field(set)(&kept);
    EXPECT_NE(PrintWith(kept, &error), *baseline_);
  }
}

}  // namespace
