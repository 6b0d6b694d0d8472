// Every option of every feature that the model's description switches on
// reaches the device: a job printed with the option (through the rendering
// plug-in loaded by the host stand-in, with the model's own data files) holds
// a PJL line or a page set-up snippet that the job of the feature's default
// holds not. The options come from the model's data wherever the data lists
// them, so an option added to the data is checked without touching this
// test. The program prints its table: feature, option, and whether the
// option reached the device through the job header, the page set-up or both.
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../support/model_fixture.h"
#include "common/devoption/devoption_list.h"
#include "common/devoption/tray_fitted.h"
#include "common/devoption/unit_fitted.h"
#include "common/oemdev/record_facts.h"
#include "host_devmode.h"
#include "render_print.h"
#include "render_fixture.h"

namespace {

// What a job tells the device: its PJL header lines and its page set-up
// snippets (each snippet is one line ending in "stopped cleartomark").
struct DeviceLines {
  // Sets, so the order of the lines and how often one is repeated make no difference between two
  // jobs.
  std::set<std::string> pjl;
  std::set<std::string> setup;
};

// Cuts the spool at the PJL line that hands over to PostScript: what stands before it is the
// header, what follows is the body, and the line itself is in neither. A spool without that line
// gives two empty sets, which CheckEveryOption catches by asking for a PJL header that is not
// empty.
DeviceLines Split(const std::string& spool) {
  DeviceLines lines;
  const std::string enter = "@PJL ENTER LANGUAGE=POSTSCRIPT\r\n";
  const size_t ps = spool.find(enter);
  if (ps == std::string::npos) return lines;
  std::istringstream header(spool.substr(0, ps)), body(spool.substr(ps + enter.size()));
  for (std::string line; std::getline(header, line);) {
    // PJL lines end in CR LF and getline takes only the LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A date or job id can differ between two jobs whatever their settings. Kept in the set, it
    // would make every option look as if it had reached the device.
    if (line.find("@DATE=") == std::string::npos && line.find("@JOBID=") == std::string::npos) lines.pjl.insert(line);
  }
  for (std::string line; std::getline(body, line);)
    if (line.find("stopped cleartomark") != std::string::npos) lines.setup.insert(line);
  return lines;
}

// `name` is what the table shows; `value` is what the feature's `base` and `apply` get.
struct Option {
  std::string name;
  int value;
};
using Options = std::vector<Option>;

// The options of a list of the device description, by keyword and value.
template <typename Row>
Options Rows(const Row* rows) {
  Options options;
  // The list ends at a row with an empty keyword, so it needs no count. A null list gives no
  // options, which CheckEveryOption reports as a failure if the feature is offered.
  for (int i = 0; rows != nullptr && rows[i].head.keyword[0] != '\0'; ++i)
    options.push_back({rows[i].head.keyword, rows[i].head.value});
  return options;
}

// For options that the data does not list; the table shows the number itself as the option's name.
Options Values(std::initializer_list<int> values) {
  Options options;
  for (int v : values) options.push_back({std::to_string(v), v});
  return options;
}

// Both ends are included when the steps land on them: Range(-15, 15, 5) gives the seven values
// -15, -10, -5, 0, 5, 10 and 15. `step` has to be above zero for the loop to end, and a `from`
// above `to` gives no options.
Options Range(int from, int to, int step = 1) {
  Options options;
  for (int v = from; v <= to; v += step) options.push_back({std::to_string(v), v});
  return options;
}

using Apply = void (*)(OEMDEV&, DEVMODEW&, int);

// The base of a feature that needs no other setting: its options are compared with the model's
// untouched default record.
void Nothing(OEMDEV&, DEVMODEW&, int) {}

// One feature: the switch that offers it (Count: always offered), its
// options, what choosing an option sets, and the settings that the feature
// needs before its options mean anything, which its default job has as
// well (given the option, so that the default job can be one the option
// must differ from).
struct Feature {
  const char* name;
  // Count stands for "no switch", so CheckEveryOption tests for it before it asks the description.
  DevSwitch offeredBy;
  // A plain function pointer, as are `apply` and `base`: the lambdas in the tables can capture
  // nothing and must take all they need from their arguments.
  Options (*options)(const DEVDESC&);
  Apply apply;
  // Rows that leave this out get Nothing.
  Apply base = Nothing;
};

// Writes the paper to the driver's record and to the public DEVMODE alike, so that the two do not
// contradict each other. The bit in dmFields is what marks dmPaperSize as set.
void Paper(OEMDEV& o, DEVMODEW& dm, int id) {
  o.nPaperSize = static_cast<int16_t>(id);
  dm.dmFields |= DM_PAPERSIZE;
  dm.dmPaperSize = static_cast<short>(id);
}
// Makes the same job as option 2 of DoubleSides, so that a binding edge has a second side to act
// on. The option's value is not used.
void TwoSided(OEMDEV& o, DEVMODEW& dm, int) {
  o.nDuplex = 2;
  dm.dmFields |= DM_DUPLEX;
  dm.dmDuplex = DMDUP_VERTICAL;
}
// Both the default job and the option's job go on A5, so the paper itself is no difference between
// them.
void SmallPaper(OEMDEV& o, DEVMODEW& dm, int) { Paper(o, dm, DMPAPER_A5); }
// Output sizes are compared with a job on a paper of another size.
void OtherPaper(OEMDEV& o, DEVMODEW& dm, int out) { Paper(o, dm, out == DMPAPER_LETTER ? DMPAPER_A4 : DMPAPER_LETTER); }
// Collating shows only with more than one copy, so both jobs of the Collate feature ask for two.
void TwoCopies(OEMDEV& o, DEVMODEW& dm, int) {
  o.nCopies = 2;
  dm.dmFields |= DM_COPIES;
  dm.dmCopies = 2;
}
void HeaderFooterOn(OEMDEV& o, DEVMODEW&, int) { o.bHeadFooter = 1; }
// The digit and start number options act on what the header prints, so the header is on as well as
// the feature itself.
void HeaderNumbersOn(OEMDEV& o, DEVMODEW&, int) { o.bHeadFooter = 1, o.bHFE_PrintHeader = 1; }
void DateStampOn(OEMDEV& o, DEVMODEW&, int) { o.DateTimePageNo.bDateTime = 1; }
void PageNumbersOn(OEMDEV& o, DEVMODEW&, int) { o.DateTimePageNo.bPageNo = 1; }
// The same two flags that the CopyProtect feature sets as its option; here they are in both jobs,
// so only the detail under test differs.
void CopyProtectOn(OEMDEV& o, DEVMODEW&, int) { o.bCopyProtect = 1, o.bStamp = 1; }
// CopyProtectOn plus the composite method that CPE_CompositeMethod sets with its option 1, for the
// background patterns of CPE_CP_Pattern.
void PatternCopyProtectOn(OEMDEV& o, DEVMODEW&, int) { o.bCopyProtect = 1, o.bStamp = 1, o.bCompositeMethod = 1; }

// Each row gives name, switch, options, `apply` and, where needed, `base`, and the table is
// printed in this order. Rows() follows the model's data by itself; the lists made with Values()
// and Range() are fixed here and have to be extended by hand. An `apply` must change the OEMDEV
// record, since CheckEveryOption takes an option that leaves the record as it was for the default
// and prints no job for it.
const Feature kFeatures[] = {
    {"PaperSize", DevSwitch::Count, [](const DEVDESC& d) { return Rows(d.PaperSizeRows); },
     [](OEMDEV& o, DEVMODEW& dm, int v) { Paper(o, dm, v); }},
    {"OutPaperSize", DevSwitch::Count, [](const DEVDESC& d) { return Rows(d.OutPaperSizeRows); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nOutPaperSize = static_cast<int16_t>(v); }, OtherPaper},
    {"Orientation", DevSwitch::Count, [](const DEVDESC&) { return Values({1, 2}); },
     [](OEMDEV& o, DEVMODEW& dm, int v) {
       // The record and the DEVMODE take the same number: 1 is portrait and 2 landscape in
       // dmOrientation.
       o.nOrientation = static_cast<uint8_t>(v);
       dm.dmFields |= DM_ORIENTATION;
       dm.dmOrientation = static_cast<short>(v);
     }},
    {"InTray", DevSwitch::Count, [](const DEVDESC& d) { return Rows(d.InTrayRows); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nDefaultSource = static_cast<int16_t>(v); }},
    {"MediaType", DevSwitch::MediaTypeDetail, [](const DEVDESC& d) { return Rows(d.MediaTypeRows); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nMediaType = o.PTInfoAuto.nPaperType2 = static_cast<int16_t>(v); }},
    {"MediaWeight", DevSwitch::MediaWeight, [](const DEVDESC& d) { return Rows(d.MediaWeightRows); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.PTInfoAuto.nPaperWeight = static_cast<int16_t>(v); }},
    {"MediaColor", DevSwitch::MediaColor, [](const DEVDESC& d) { return Rows(d.MediaColorRows); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.PTInfoAuto.nPaperColor = static_cast<int16_t>(v); }},
    {"MediaPrePunched", DevSwitch::MediaPrePunched, [](const DEVDESC& d) { return Rows(d.MediaPrePunchedRows); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.PTInfoAuto.nPaperPrePunched = static_cast<int16_t>(v); }},
    {"Resolution", DevSwitch::Count, [](const DEVDESC& d) { return Rows(d.ResolutionRows); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.byResolution = static_cast<uint8_t>(v); }},
    {"Copies", DevSwitch::Count, [](const DEVDESC&) { return Values({1, 2, 250}); },
     [](OEMDEV& o, DEVMODEW& dm, int v) {
       // The count goes to the record and to the DEVMODE, with its dmFields bit, so that both ask
       // for the same number of copies.
       o.nCopies = static_cast<uint16_t>(v);
       dm.dmFields |= DM_COPIES;
       dm.dmCopies = static_cast<short>(v);
     }},
    {"Collate", DevSwitch::Count, [](const DEVDESC&) { return Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bCollate = static_cast<uint8_t>(v); }, TwoCopies},
    {"DoubleSides", DevSwitch::Count, [](const DEVDESC&) { return Values({1, 2, 3}); },
     [](OEMDEV& o, DEVMODEW& dm, int v) {
       o.nDuplex = static_cast<uint8_t>(v);
       dm.dmFields |= DM_DUPLEX;
       // The DEVMODE only tells one side from two: option 1 is simplex, and 2 and 3 both become
       // DMDUP_VERTICAL. What sets 2 apart from 3 is therefore nDuplex in the record alone.
       dm.dmDuplex = v == 1 ? DMDUP_SIMPLEX : DMDUP_VERTICAL;
     }},
    // Long edge right and short edge top; the default binds at the left.
    {"BindingEdge", DevSwitch::Count, [](const DEVDESC&) { return Values({1, 6}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nBinding = static_cast<uint8_t>(v); }, TwoSided},
    {"OutputMethod", DevSwitch::Count, [](const DEVDESC& d) { return Rows(d.OutputMethodRows); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nOutputMethod = static_cast<uint8_t>(v); }},
    {"JobName", DevSwitch::Count, [](const DEVDESC&) { return Values({1}); },
     [](OEMDEV& o, DEVMODEW&, int v) {
       o.nJobNameMode = static_cast<uint8_t>(v);
       // A name of its own, different from the document title that Print gives every job, goes
       // with the mode.
       std::wcscpy(o.szJobName, L"Board minutes");
     }},
    {"Staple", DevSwitch::Staple, [](const DEVDESC& d) { return Rows(d.StapleRows); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bStaple = 1, o.nStapleMode = static_cast<uint8_t>(v); }},
    {"HolePunch", DevSwitch::HolePunch, [](const DEVDESC& d) { return Rows(d.HolePunchRows); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bPunch = 1, o.nPunchNum = static_cast<uint8_t>(v); }},
    {"CenterStaple", DevSwitch::CenterStaple, [](const DEVDESC&) { return Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bCenterStapleFold = static_cast<uint8_t>(v); }},
    {"Folding", DevSwitch::Folding, [](const DEVDESC& d) { return Rows(d.FoldingRows); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bFolding = 1, o.nFoldingMode = static_cast<uint8_t>(v); }},
    {"OutputTray", DevSwitch::OutputTray, [](const DEVDESC& d) { return Rows(d.OutputTrayRows); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nOutBin = static_cast<int16_t>(v); }},
    {"OutputOrder", DevSwitch::OutputOrder, [](const DEVDESC& d) { return Rows(d.OutputOrderRows); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nOutputMode = static_cast<uint8_t>(v); }},
    {"JobOffset", DevSwitch::JobOffset, [](const DEVDESC&) { return Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bJobOffset = static_cast<uint8_t>(v); }},
    // Divided output: finished in sets of 1, 5 and 999.
    {"DivideOutput", DevSwitch::DivideOutput, [](const DEVDESC&) { return Values({1, 5, 999}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bPageLoop = v != 0, o.nPageLoopNum = static_cast<int16_t>(v); }},
    {"Chapter", DevSwitch::Chapter, [](const DEVDESC&) { return Values({1}); },
     [](OEMDEV& o, DEVMODEW&, int v) {
       o.bChapterMode = static_cast<uint8_t>(v);
       // One single page and one range, so both forms of the page list are in the job.
       std::strcpy(o.szChapterPage, "3,7-9");
     }},
    {"PrintPosition", DevSwitch::PrintPosition, [](const DEVDESC&) { return Values({0, 1, 2}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nPrintPosition = static_cast<uint8_t>(v); }, SmallPaper},
    {"DiminBarcode", DevSwitch::DiminBarcode, [](const DEVDESC&) { return Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bDiminBarcode = static_cast<uint8_t>(v); }},
    {"Smoothing", DevSwitch::Smoothing, [](const DEVDESC& d) { return Rows(d.SmoothingRows); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bSmoothing = v != 0, o.nSmoothing = static_cast<uint8_t>(v); }},
    {"Density", DevSwitch::Count, [](const DEVDESC& d) { return Range(d.DensityMin, d.DensityMax); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nMonoDensity = static_cast<int8_t>(v); }},
    {"Brightness", DevSwitch::Count, [](const DEVDESC&) { return Range(-15, 15, 5); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nMonoBrightness = static_cast<int8_t>(v); }},
    {"Contrast", DevSwitch::Count, [](const DEVDESC&) { return Range(-10, 10, 5); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nMonoContrast = static_cast<int8_t>(v); }},
    {"TonerSave", DevSwitch::TonerSave, [](const DEVDESC&) { return Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bTonerSave = static_cast<uint8_t>(v); }},
    {"DraftPrint", DevSwitch::Dnst_DraftPrint, [](const DEVDESC&) { return Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bDraftPrint = static_cast<uint8_t>(v); }},
    {"HeaderFooter", DevSwitch::HeaderFooter, [](const DEVDESC&) { return Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bHeadFooter = static_cast<uint8_t>(v); }},
    {"HFE_SelectDevSetting", DevSwitch::HeaderFooter, [](const DEVDESC&) { return Range(1, 5); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nHFE_DevSetting = static_cast<int16_t>(v); }, HeaderFooterOn},
    {"HFE_PrintHeader", DevSwitch::HeaderFooter, [](const DEVDESC&) { return Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bHFE_PrintHeader = static_cast<uint8_t>(v); }, HeaderFooterOn},
    {"HFE_PrintFooter", DevSwitch::HeaderFooter, [](const DEVDESC&) { return Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bHFE_PrintFooter = static_cast<uint8_t>(v); }, HeaderFooterOn},
    {"HFE_Digit", DevSwitch::HeaderFooter, [](const DEVDESC&) { return Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bHFE_Digit = static_cast<uint8_t>(v); }, HeaderNumbersOn},
    {"HFE_StartNumber", DevSwitch::HeaderFooter, [](const DEVDESC&) { return Values({1, 250}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.dwHFE_StartNumber = v; }, HeaderNumbersOn},
    {"HFE_PagetoPrint", DevSwitch::HeaderFooter, [](const DEVDESC&) { return Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nHFE_PagetoPrint = static_cast<uint8_t>(v); }, HeaderFooterOn},
    {"HFE_TextColor", DevSwitch::HeaderFooter, [](const DEVDESC&) { return Range(1, 7); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nHFE_TextColor = static_cast<int16_t>(v); }, HeaderFooterOn},
    // All pages, all but the front cover, all but the covers.
    {"PageStamp", DevSwitch::HeaderFooterNumber_HeaderFooter, [](const DEVDESC&) { return Values({0, 1, 2}); },
     [](OEMDEV& o, DEVMODEW&, int v) {
       // The feature is switched on for every mode, 0 included, so mode 0 is compared with a job
       // that has the header and footer on but has not had this stamp set by the row.
       o.bPageStamp = 1, o.nPageStampMode = static_cast<uint8_t>(v);
       // Start page and start number differ from each other, so the one cannot pass for the other
       // in the job.
       o.nPageStampStartPage = 2, o.nPageStampStartNum = 10;
     },
     HeaderFooterOn},
    {"DPE_DateTime", DevSwitch::DateTimePage, [](const DEVDESC&) { return Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.DateTimePageNo.bDateTime = static_cast<uint8_t>(v); }},
    {"DPE_DateTimeDate", DevSwitch::DateTimePage, [](const DEVDESC&) { return Range(0, 4); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.DPE_DateTime.wDateFormat = static_cast<uint16_t>(v); }, DateStampOn},
    // The two time formats; the default stamps no time.
    {"DPE_DateTimeTime", DevSwitch::DateTimePage, [](const DEVDESC&) { return Range(1, 2); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.DPE_DateTime.bTimeFormat = 1, o.DPE_DateTime.wTimeFormat = static_cast<uint16_t>(v); },
     DateStampOn},
    {"DPE_DateTimePagetoPrint", DevSwitch::DateTimePage, [](const DEVDESC&) { return Values({1, 2}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.DateTimePageNo.nDT_PagetoPrint = static_cast<int16_t>(v); }, DateStampOn},
    {"DPE_DateTimePosition", DevSwitch::DateTimePage, [](const DEVDESC&) { return Range(1, 9); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.DateTimePageNo.nDT_Position = static_cast<int16_t>(v); }, DateStampOn},
    {"DPE_DateTimeColor", DevSwitch::DateTimePage, [](const DEVDESC&) { return Range(1, 7); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.DateTimePageNo.nDT_Color = static_cast<int16_t>(v); }, DateStampOn},
    {"DPE_PageNumber", DevSwitch::DateTimePage, [](const DEVDESC&) { return Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.DateTimePageNo.bPageNo = static_cast<uint8_t>(v); }},
    // Covers not counted, counted both, back cover only.
    {"DPE_PageNumPrintCover", DevSwitch::DateTimePage, [](const DEVDESC&) { return Values({0, 1, 2}); },
     [](OEMDEV& o, DEVMODEW&, int v) {
       // Option 0 clears the check mark and the choice; options 1 and 2 set the mark and store the
       // choice beside it.
       o.DateTimePageNo.bPN_PrintCoverCK = v != 0, o.DateTimePageNo.nPN_PrintCover = static_cast<int16_t>(v);
     },
     PageNumbersOn},
    {"DPE_PageNumStart", DevSwitch::DateTimePage, [](const DEVDESC&) { return Values({1, 3}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.DateTimePageNo.nPN_StartPage = v, o.DateTimePageNo.nPN_StartNum = 10 * v; },
     PageNumbersOn},
    {"DPE_PageNumPosition", DevSwitch::DateTimePage, [](const DEVDESC&) { return Range(1, 9); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.DateTimePageNo.nPN_PrintNumPos = static_cast<int16_t>(v); }, PageNumbersOn},
    {"DPE_PageNumColor", DevSwitch::DateTimePage, [](const DEVDESC&) { return Range(1, 7); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.DateTimePageNo.nPN_PrintNumColor = static_cast<int16_t>(v); }, PageNumbersOn},
    {"CopyProtect", DevSwitch::CopyProtect, [](const DEVDESC&) { return Values({1}); },
     [](OEMDEV& o, DEVMODEW&, int) { o.bCopyProtect = 1, o.bStamp = 1; }},
    {"CP_FixedStamp", DevSwitch::CopyProtect, [](const DEVDESC&) { return Range(1, 8); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nStampType = 0, o.nFixedStamp = static_cast<uint8_t>(v); }, CopyProtectOn},
    {"CP_DateTime", DevSwitch::CopyProtect, [](const DEVDESC&) { return Range(0, 4); },
     [](OEMDEV& o, DEVMODEW&, int v) {
       o.bTimeDate = 1, o.CP_DateTime.wDateFormat = static_cast<uint16_t>(v);
       // The time goes with the odd options: 1 and 3 stamp it in format 1, while 0, 2 and 4 stamp
       // the date alone. The five date formats are so tried both with and without a time.
       o.CP_DateTime.bTimeFormat = v % 2, o.CP_DateTime.wTimeFormat = static_cast<uint16_t>(v % 2);
     },
     CopyProtectOn},
    {"CP_SerialNumber", DevSwitch::CopyProtect, [](const DEVDESC&) { return Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bSerialNo = static_cast<uint8_t>(v); }, CopyProtectOn},
    // Eight digits or the digits the number needs.
    {"CPE_DistributionNumber", DevSwitch::CopyProtect, [](const DEVDESC&) { return Values({1, 2}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bDistributionNumber = 1, o.bDigit = v == 2, o.dwStartNumber = 100; },
     CopyProtectOn},
    {"CP_JobNumber", DevSwitch::CopyProtect, [](const DEVDESC&) { return Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bJobNumber = static_cast<uint8_t>(v); }, CopyProtectOn},
    {"CP_Pattern", DevSwitch::CopyProtect, [](const DEVDESC&) { return Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nPattern = static_cast<uint8_t>(v); }, CopyProtectOn},
    {"CP_PatternSize", DevSwitch::CopyProtect, [](const DEVDESC&) { return Values({0, 1, 3}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nPatternSize = static_cast<uint8_t>(v); }, CopyProtectOn},
    {"CP_Angle", DevSwitch::CopyProtect, [](const DEVDESC&) { return Values({0, 1, 2}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nAngle = static_cast<int16_t>(v); }, CopyProtectOn},
    {"CPE_CompositeMethod", DevSwitch::CopyProtect, [](const DEVDESC&) { return Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bCompositeMethod = static_cast<uint8_t>(v); }, CopyProtectOn},
    {"CPE_CP_Pattern", DevSwitch::CopyProtect, [](const DEVDESC&) { return Range(1, 8); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nBackPattern = static_cast<uint8_t>(v); }, PatternCopyProtectOn},
};

// The colour variant's own features: colour mode, the colour of two-colour
// printing, the colour presets, colour separation, and the custom colour
// settings of each kind of object (which the job carries only with the
// custom preset chosen).
void CustomColour(OEMDEV& o, DEVMODEW&, int) { o.nColorMatch = 8; }
// Mode 2 is the third option of SelectColor, which that row lists only if the TwoColor switch is
// on; TwoColors, the feature that uses this base, hangs on the same switch.
void TwoColourMode(OEMDEV& o, DEVMODEW&, int) { o.nColorMode = 2; }
// The object and its field are template arguments, not run-time ones, so each instance is an
// ordinary function with the signature of Apply and can stand in the table.
// ObjectSetting<&OEMDEV::ColorImage, &COLOROBJECT::nScreen> writes o.ColorImage.nScreen.
template <COLOROBJECT OEMDEV::*Object, uint8_t COLOROBJECT::*Field>
void ObjectSetting(OEMDEV& o, DEVMODEW&, int v) {
  (o.*Object).*Field = static_cast<uint8_t>(v);
}
// Takes one member pointer where ObjectSetting takes two, as these fields lie directly in OEMDEV
// and not in a COLOROBJECT.
template <int16_t OEMDEV::*Source>
void RgbSource(OEMDEV& o, DEVMODEW&, int v) {
  o.*Source = static_cast<int16_t>(v);
}

// Apart from TwoColors and ColorSeparation these rows name no switch, so the description cannot
// turn them off: the table is for the colour variant only. The rows for images, text and graphics
// start from CustomColour, so that the default job has the custom preset too and only the one
// setting differs.
const Feature kColourFeatures[] = {
    {"SelectColor", DevSwitch::Count,
     [](const DEVDESC& d) { return d.sw(DevSwitch::TwoColor) != 0 ? Values({0, 1, 2}) : Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nColorMode = static_cast<uint8_t>(v); }},
    {"TwoColors", DevSwitch::TwoColor, [](const DEVDESC&) { return Range(0, 5); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nSelectTwoColors = static_cast<uint8_t>(v); }, TwoColourMode},
    // Auto, document, photo, presentation, DTP, web, CAD, ICM and custom.
    {"ColorSetting", DevSwitch::Count, [](const DEVDESC&) { return Range(0, 8); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nColorMatch = static_cast<uint8_t>(v); }},
    {"ColorSeparation", DevSwitch::ColorSeparation, [](const DEVDESC&) { return Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.bColorSeparation = static_cast<uint8_t>(v); }},
    {"Img_RGBProf", DevSwitch::Count, [](const DEVDESC&) { return Values({0, 1}); },
     RgbSource<&OEMDEV::nImageRGBColor>, CustomColour},
    {"Img_RGBColorMatch", DevSwitch::Count, [](const DEVDESC&) { return Values({0, 1}); },
     ObjectSetting<&OEMDEV::ColorImage, &COLOROBJECT::nColorChg>, CustomColour},
    {"Img_RGBGray", DevSwitch::Count, [](const DEVDESC&) { return Range(0, 2); },
     ObjectSetting<&OEMDEV::ColorImage, &COLOROBJECT::nMkBlack>, CustomColour},
    {"Img_Halftone", DevSwitch::Count, [](const DEVDESC&) { return Values({0, 1}); },
     ObjectSetting<&OEMDEV::ColorImage, &COLOROBJECT::nScreen>, CustomColour},
    {"Text_RGBProf", DevSwitch::Count, [](const DEVDESC&) { return Values({0, 1}); },
     RgbSource<&OEMDEV::nCharRGBColor>, CustomColour},
    {"Text_RGBColorMatch", DevSwitch::Count, [](const DEVDESC&) { return Values({0, 1}); },
     ObjectSetting<&OEMDEV::ColorChar, &COLOROBJECT::nColorChg>, CustomColour},
    {"Text_RGBGray", DevSwitch::Count, [](const DEVDESC&) { return Range(0, 2); },
     ObjectSetting<&OEMDEV::ColorChar, &COLOROBJECT::nMkBlack>, CustomColour},
    {"Text_Halftone", DevSwitch::Count, [](const DEVDESC&) { return Values({0, 1}); },
     ObjectSetting<&OEMDEV::ColorChar, &COLOROBJECT::nScreen>, CustomColour},
    {"Graph_RGBProf", DevSwitch::Count, [](const DEVDESC&) { return Values({0, 1}); },
     RgbSource<&OEMDEV::nGraphicsRGBColor>, CustomColour},
    {"Graph_RGBColorMatch", DevSwitch::Count, [](const DEVDESC&) { return Values({0, 1}); },
     ObjectSetting<&OEMDEV::ColorGraphics, &COLOROBJECT::nColorChg>, CustomColour},
    {"Graph_RGBGray", DevSwitch::Count, [](const DEVDESC&) { return Range(0, 2); },
     ObjectSetting<&OEMDEV::ColorGraphics, &COLOROBJECT::nMkBlack>, CustomColour},
    {"Graph_Halftone", DevSwitch::Count, [](const DEVDESC&) { return Values({0, 1}); },
     ObjectSetting<&OEMDEV::ColorGraphics, &COLOROBJECT::nScreen>, CustomColour},
    {"Graphics", DevSwitch::Count, [](const DEVDESC&) { return Values({0, 1}); },
     [](OEMDEV& o, DEVMODEW&, int v) { o.nColorGraphics = static_cast<uint8_t>(v); }, CustomColour},
};

// The stand-in printer with every tray and unit of the model fitted while it
// lives (a job goes by its printer's stored options: it asks for no tray and
// no finishing the printer lacks), its own device options put back
// afterwards.
class FittedPrinter {
 public:
  // Keeps the printer's present DevOption value, then stores a copy of the model's default options
  // with every tray and unit set to its fitted choice. If the printer cannot be opened, nothing is
  // stored, and the destructor has nothing to put back.
  explicit FittedPrinter(const SETTINGSMODEL& model) {
    std::wstring error;
    printer_ = OpenStandinPrinter(&error);
    if (printer_ == nullptr) return;
    DWORD type = 0, size = 0;
    kept_.resize(4096);
    if (GetPrinterDataW(printer_, const_cast<WCHAR*>(L"DevOption"), &type, kept_.data(),
                        static_cast<DWORD>(kept_.size()), &size) == ERROR_SUCCESS) {
      // Cut to the bytes really read, as the destructor writes back the whole vector.
      kept_.resize(size);
      had_ = true;
    }
    // Starts from the model's defaults, so an option that `fit` does not reach keeps its default
    // choice.
    DEVOPTION fitted = *model.defaultOption;
    // Looks up the option's row, then the choice whose keyword is "Ena" before the option's name:
    // for "OpOutTray1" that is "EnaOpOutTray1". What is stored is the index of that choice in the
    // row's list. A null name, an option the model lacks or a missing choice changes nothing, so
    // callers need not check first.
    const auto fit = [&](const char* option) {
      const int row = option != nullptr ? FindDevOption(model.options, option) : -1;
      const int index = row >= 0 ? FindDevOptChoice(model.options[row].pChoices, (std::string("Ena") + option).c_str()) : -1;
      if (index >= 0) fitted.Option[row] = index;
    };
    // Stops at the empty keyword, as Rows does.
    for (const INTRAYROW* tray = model.Desc().InTrayRows; tray != nullptr && tray->head.keyword[0] != '\0'; ++tray)
      fit(TrayOptionKeyword(tray->head.keyword));
    // The device reports the finisher through its output tray.
    fit("OpOutTray1");
    for (int unit = 0; unit < kJobUnitCount; ++unit) fit(JobUnitOption(static_cast<JobUnit>(unit)));
    // Stored as one binary value under the same name that was read above. It has to be in place
    // before the first job is printed, since jobs go by it.
    SetPrinterDataW(printer_, const_cast<WCHAR*>(L"DevOption"), REG_BINARY, reinterpret_cast<BYTE*>(&fitted),
                    sizeof fitted);
  }
  // Puts back the value found at the start, or removes the value if there was none, so the
  // printer's options do not leak into later tests. The handle is closed last because both ways
  // need it.
  ~FittedPrinter() {
    if (printer_ == nullptr) return;
    if (had_) {
      SetPrinterDataW(printer_, const_cast<WCHAR*>(L"DevOption"), REG_BINARY, kept_.data(),
                      static_cast<DWORD>(kept_.size()));
    } else {
      // Wine's spooler has only the Ex form of the delete.
      DeletePrinterDataExW(printer_, L"PrinterDriverData", L"DevOption");
    }
    ClosePrinter(printer_);
  }
  // A copy would restore the options and close the handle a second time.
  FittedPrinter(const FittedPrinter&) = delete;
  FittedPrinter& operator=(const FittedPrinter&) = delete;

 private:
  // Null if the printer did not open; the destructor then does nothing.
  HANDLE printer_ = nullptr;
  std::vector<BYTE> kept_;
  // Tells "no value was stored" from a stored value, so the destructor knows whether to delete or
  // to write.
  bool had_ = false;
};

class DeviceOutput : public RenderTest {
 protected:
  // The device lines of a job printed with the fixture's settings.
  DeviceLines Print(const OEMDEV& oem, const DEVMODEW& dm) {
    // Takes the settings as arguments and puts them in the fixture's own record and DEVMODE, which
    // the job is started from. Failures are EXPECTs, so Print still returns whatever lines the
    // spool holds.
    std::wstring error;
    // The host is opened again for each job, so the default's job and the option's job begin
    // alike.
    EXPECT_EQ(RenderPluginHost::Open(*module_, &host_, &error), S_OK);
    *oem_ = oem;
    devmode_ = dm;
    SpoolFile spool(L"zeplor_datacheck.prn");
    // A secure-print job needs its password, which the user types in the
    // User Setting dialog of the printer's printing preferences: the driver
    // keeps it for the user's jobs, and a job without one is refused at its
    // start.
    if (IsSecurePrint(*oem_) && oem_->nJobPasswordLen == 0) {
      // The dialog gets a DEVMODE of its own with room for the driver's record behind it, so that
      // the settings of the job under test are left as they are.
      HostDevMode settings(sizeof(OEMDEV));
      DEVMODEW* shown = settings.dm();
      // Marks the three members filled in below as set.
      shown->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
      shown->dmOrientation = devmode_.dmOrientation;
      shown->dmPaperSize = devmode_.dmPaperSize;
      shown->dmCopies = 1;
      *settings.oem() = *oem_;
      // This has to happen before the job is enabled, as the password is looked for at the job's
      // start.
      EXPECT_TRUE(EnterStandinJobPassword(L"password=4711", &settings, &error)) << error;
    }
    auto job = Enable(spool.printer());
    // Page, title and job number are the same for every job, so they cannot make two jobs differ.
    EXPECT_TRUE(job->Print(Pages(1), L"Data check", 7));
    // The job is ended before the spool is read, so that anything it writes while closing is in
    // the text that Split gets.
    job.reset();
    return Split(spool.Finish());
  }

  // Prints a job per option of every offered feature of `features` and
  // compares it with the job of the feature's default. The table (feature,
  // option, how the option reaches the device) goes to the output and, tab
  // separated, to `tableFile` beside the program.
  template <size_t N>
  void CheckEveryOption(ModelFixture& model, const Feature (&features)[N], const wchar_t* tableFile) {
    const DEVDESC& desc = *model.desc();
    // Lives until the function returns, also when an ASSERT leaves early, so the printer's own
    // options come back in each case.
    const FittedPrinter fitted(model.model());
    // `table` is padded for reading, `rows` is tab separated for the file; each result is written
    // to both.
    std::ostringstream table, rows;
    // `left` stays in force on the stream, but a width holds for one item only, which is why setw
    // comes back at each column.
    table << std::left << std::setw(24) << "feature" << std::setw(22) << "option" << "reaches the device by\n";
    for (const Feature& f : features) {
      // A feature switched off in the description gets a line in the table and no jobs. The empty
      // middle field in `rows` keeps the file at three columns.
      if (f.offeredBy != DevSwitch::Count && desc.sw(f.offeredBy) == 0) {
        table << std::setw(24) << f.name << "(switched off)\n";
        rows << f.name << "\t\t(switched off)\n";
        continue;
      }
      const Options options = f.options(desc);
      // Without this an offered feature with an empty list would pass unseen, as the loop below
      // would not run once.
      EXPECT_FALSE(options.empty()) << f.name << ": the model's data lists no options";
      for (const Option& option : options) {
        // A fresh default record for each option, so that no choice carries over from the option
        // before.
        OEMDEV base = model.DefaultRecord();
        DEVMODEW baseDm = devmode_;
        // Runs before the copy is made, so the needed settings are in both jobs and `apply` is the
        // only difference. The value is passed on for bases like OtherPaper: for Letter output the
        // default job is on A4, for every other size it is on Letter.
        f.base(base, baseDm, option.value);
        OEMDEV chosen = base;
        DEVMODEW chosenDm = baseDm;
        f.apply(chosen, chosenDm, option.value);
        table << std::setw(24) << f.name << std::setw(22) << option.name;
        rows << f.name << "\t" << option.name << "\t";
        // An option that leaves the record byte for byte the same has nothing to show, so no job
        // is printed. Only the record is compared, not the DEVMODE.
        if (std::memcmp(&chosen, &base, sizeof chosen) == 0) {
          table << "(the default)\n";
          rows << "(the default)\n";
          continue;
        }
        // The default's job is printed again for each option, as `base` may depend on the option's
        // value.
        const DeviceLines standard = Print(base, baseDm), lines = Print(chosen, chosenDm);
        // Two spools that Split could not cut would compare as equal and blame the option. An
        // ASSERT here ends the whole function, so the table is then neither printed nor written.
        ASSERT_FALSE(standard.pjl.empty()) << f.name << ": the job has no PJL header";
        // Unequal in either direction: a line that the option adds, changes or takes away counts
        // as reaching the device.
        const bool pjl = lines.pjl != standard.pjl, setup = lines.setup != standard.setup;
        const char* by = pjl && setup ? "PJL and page set-up" : pjl ? "PJL" : setup ? "page set-up" : "NOTHING";
        table << by << "\n";
        rows << by << "\n";
        // An EXPECT, so the loop goes on and one run shows every option that does not reach the
        // device; its line in the table says NOTHING.
        EXPECT_TRUE(pjl || setup) << f.name << " " << option.name
                                  << ": the job tells the device nothing the default job does not";
      }
    }
    std::cout << table.str();
    // Binary mode keeps the line ends as a single LF. The file always goes to the driver folder,
    // also for the colour variant, whose plug-in runs from a folder below it, so each call needs a
    // table name of its own.
    std::ofstream((DriverFolder() + L"\\" + tableFile).c_str(), std::ios::binary) << rows.str();
  }
};

TEST_F(DeviceOutput, EveryOptionOfEveryOfferedFeatureReachesTheDevice) {
  ModelFixture model;
  // Only the common features: the colour table has rows that no switch would turn off for this
  // model.
  CheckEveryOption(model, kFeatures, L"datacheck-model.tsv");
}

// The colour variant: the same machine with a colour engine, printed with its
// own device data beside the rendering plug-in.
class ColourDeviceOutput : public DeviceOutput {
 protected:
  // Runs once, before the first test of the suite, and builds a folder in which the plug-in finds
  // the colour variant's data beside it.
  static void SetUpTestSuite() {
    folder_ = DriverFolder() + L"\\datacheck-colour";
    // If the folder is there already the call fails, and the copies below simply go into it.
    CreateDirectoryW(folder_.c_str(), nullptr);
    for (const wchar_t* file : {L"ZEPLOR_G.DLL", L"ZEPLOR_U.DLL", L"ZEPLOR_R.DLL", L"ZEPLOR_S.DLL", L"ZEPLOR_D.DLL",
                                L"ZEPLOR_M.XQF", L"ZEPLOR_C.XQF", L"ZEPLOR__.XQF"}) {
      // FALSE lets the copy replace a file from an earlier run, so the tests use the current
      // build.
      CopyFileW((DriverFolder() + L"\\" + file).c_str(), (folder_ + L"\\" + file).c_str(), FALSE);
    }
    // The colour data takes the name of the ordinary device data, so the same plug-in reads it
    // without being told. This copy is asserted, as the suite is about that file.
    ASSERT_TRUE(CopyFileW((DriverFolder() + L"\\ZEPLOR_D_COLOR.XQF").c_str(),
                          (folder_ + L"\\ZEPLOR_D.XQF").c_str(), FALSE));
  }
  // The base's SetUp runs first for the rest of the fixture; then its host and module give way to
  // the plug-in loaded from the colour folder. The host goes before the module, since it was
  // opened on that module. Print opens a new host on the new module for each job.
  void SetUp() override {
    DeviceOutput::SetUp();
    host_.reset();
    module_.reset();
    std::wstring error;
    module_ = PluginModule::Load(folder_, L"ZEPLOR_G.DLL", &error);
    ASSERT_TRUE(module_) << std::string(error.begin(), error.end());
  }
  // Static because SetUpTestSuite fills it before a fixture object exists, and each SetUp reads
  // it.
  static std::wstring folder_;
};

std::wstring ColourDeviceOutput::folder_;

TEST_F(ColourDeviceOutput, EveryOptionOfEveryFeatureTheColourVariantOffersReachesTheDevice) {
  // The same file that the suite copied beside the plug-in, so the options listed here and the
  // data the job is rendered with agree.
  ModelFixture model(L"ZEPLOR_D_COLOR.XQF");
  // CheckEveryOption dereferences the description at once, so a model that did not load has to
  // stop the test here.
  ASSERT_NE(model.desc(), nullptr);
  CheckEveryOption(model, kFeatures, L"datacheck-colour.tsv");
  // A second call with its own table: it fits the printer's units again, after the first call has
  // put the stored options back.
  CheckEveryOption(model, kColourFeatures, L"datacheck-colour-own.tsv");
}

}  // namespace
