// The paper lists of a page session: the model's papers, a printer's custom
// paper and the forms of Wine's spooler as 180-byte option rows, and the
// output list built from them.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <cstring>
#include <memory>
#include <vector>

#include "common/host/oem_records.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/settings/page_paper_list.h"
#include "dproc/uni/model/settings/paper_list.h"
#include "support/model_fixture.h"
#include "support/test_printers.h"

namespace {

// Compares the paper lists of a page session with expectations worked out separately from the
// model description, one custom paper and the forms that pass FilterServerForm. The first test
// calls the builders directly: the output list is made from the finished input list and its count,
// so the input list has to stay alive until then. The second test goes through
// BuildSessionPaperLists, which keeps lists, counts and a built flag in the session's work record
// until FreeSessionPaperLists clears them.
constexpr const WCHAR* kPaperListPrinter = L"zeplor-page-papers";
// The initializer does the registering, so the printer is known before the tests run; the bool
// itself is never read.
[[maybe_unused]] const bool g_paperListPrinters = RegisterTestPrinters({{kPaperListPrinter, 0}});

CUSTOMPAPERDATA OneCustomPaper() {
  CUSTOMPAPERDATA custom{};
  custom.nCount = 1;
  std::wcscpy(custom.Entry[0].szName, L"My Card");
  custom.Entry[0].nWidth = 100000;
  custom.Entry[0].nLength = 150000;
  // The imageable area is given as edges, not margins. In rows of tenths of a millimetre the
  // margins become 5000/100 = 50, 6000/100 = 60, (100000-93000)/100 = 70 and (150000-142000)/100 =
  // 80: four different numbers, so a swapped pair shows.
  custom.Entry[0].rcImage[0] = 5000;
  custom.Entry[0].rcImage[1] = 6000;
  custom.Entry[0].rcImage[2] = 93000;
  custom.Entry[0].rcImage[3] = 142000;
  custom.Entry[0].nPaperId = 512;
  custom.Entry[0].nUnit = 1;
  return custom;
}

// The forms the filter takes, in enumeration order, with their position.
struct FormSeen {
  FORM_INFO_1W form;
  int position;
  int userSize;
};
// The records carry pName as a pointer, so the caller keeps storage alive for as long as it reads
// the names.
std::vector<FormSeen> AcceptedForms(const DEVDESC* desc, const CUSTOMPAPERDATA* custom, std::vector<BYTE>* storage) {
  HANDLE printer = OpenTestPrinter(kPaperListPrinter);
  std::vector<FORM_INFO_1W> forms = EnumPrinterForms(printer, storage);
  ClosePrinter(printer);
  std::vector<FormSeen> seen;
  for (size_t i = 0; i < forms.size(); ++i) {
    int userSize = 0;
    // The position counts from 1 over the whole enumeration, refused forms included: if the first
    // form is refused, the second still has position 2 and is expected under paper id 0x1002.
    if (FilterServerForm(*desc, custom, forms[i], &userSize))
      seen.push_back({forms[i], static_cast<int>(i + 1), userSize});
  }
  return seen;
}

TEST(PagePaperList, ModelCustomAndServerRows) {
  ModelFixture fx;
  const DEVDESC* desc = fx.desc();
  CUSTOMPAPERDATA custom = OneCustomPaper();
  std::vector<BYTE> storage;
  std::vector<FormSeen> forms = AcceptedForms(desc, &custom, &storage);
  ASSERT_FALSE(forms.empty()) << "the spooler offers forms the model does not name";

  PAPERENTRY* list = nullptr;
  int model = CountDescRows(desc->PaperSizeRows);
  int n = BuildPaperEntryList(*desc, kPaperListPrinter, &custom, true, &list);
  ASSERT_NE(list, nullptr);
  // The order is fixed: model rows, then the custom paper, then the accepted forms in enumeration
  // order. The index arithmetic below depends on it.
  ASSERT_EQ(n, model + 1 + static_cast<int>(forms.size()));
  for (int i = 0; i < model; ++i) {
    const PAPERROW& row = desc->PaperSizeRows[i];
    EXPECT_EQ(list[i].row.head.rowSize, 180);
    EXPECT_STREQ(list[i].row.head.keyword, row.head.keyword);
    EXPECT_STREQ(list[i].row.name, row.name);
    EXPECT_EQ(list[i].paperId, row.head.value);
    EXPECT_EQ(list[i].length, row.length);
    EXPECT_EQ(list[i].margins[3], row.margins[3]);
  }
  const PAPERENTRY& card = list[model];
  EXPECT_STREQ(card.row.head.keyword, "CustomPaper");
  EXPECT_STREQ(card.row.name, L"My Card");
  EXPECT_EQ(card.row.head.value, 512);
  EXPECT_EQ(card.row.head.iconId, 32515);
  EXPECT_EQ(card.width, 1000);
  EXPECT_EQ(card.length, 1500);
  const int margins[4] = {50, 60, 70, 80};  // right and bottom: what the imageable area leaves
  for (int m = 0; m < 4; ++m) EXPECT_EQ(card.margins[m], margins[m]) << m;
  EXPECT_EQ(card.unit, 1);
  for (size_t f = 0; f < forms.size(); ++f) {
    const PAPERENTRY& e = list[model + 1 + f];
    EXPECT_STREQ(e.row.head.keyword, "ServerPaper");
    EXPECT_STREQ(e.row.name, forms[f].form.pName);
    EXPECT_EQ(e.paperId, 0x1000 | forms[f].position);
    // The spooler gives form sizes in thousandths of a millimetre, the rows hold tenths: 210000
    // becomes 2100.
    EXPECT_EQ(e.width, forms[f].form.Size.cx / 100);
    // A form brings no margins the list uses; it gets those of the model's user paper.
    EXPECT_EQ(e.margins[0], desc->UserPaperMargins[0]);
    EXPECT_EQ(e.userSize, forms[f].userSize);
  }
  // The end row sits at index n and is not counted. Its row size is 0, unlike the end row of the
  // model's own paper rows.
  const PAPERENTRY& end = list[n];
  EXPECT_EQ(end.row.head.rowSize, 0);
  EXPECT_EQ(end.row.head.keyword[0], '\0');

  // The output list: the model's output papers, the custom paper again, and
  // only the server forms inside the user-size range.
  PAPERENTRY* out = nullptr;
  int userForms = 0;
  // userSize is 0 or 1, so the sum is a count: forms with 1, 0 and 1 add two output rows.
  for (const FormSeen& f : forms) userForms += f.userSize;
  int outCount = BuildOutPaperEntryList(*desc, &custom, list, n, &out);
  ASSERT_NE(out, nullptr);
  int outModel = CountDescRows(desc->OutPaperSizeRows);
  ASSERT_EQ(outCount, outModel + 1 + userForms);
  EXPECT_EQ(out[0].paperId, desc->OutPaperSizeRows[0].head.value);
  EXPECT_STREQ(out[outModel].row.head.keyword, "OutCustomPaper");
  for (int i = outModel + 1; i < outCount; ++i) EXPECT_EQ(out[i].userSize, 1);
  // The two lists are separate allocations and each is released with LocalFree.
  LocalFree(out);
  LocalFree(list);

  // Without the all-forms flag only forms a user defined (flags 0) are
  // offered; the spooler's built-in forms are not.
  int userDefined = 0;
  // FORM_USER is 0, so it takes a comparison; a bit test with it could never succeed.
  for (const FormSeen& f : forms) userDefined += f.form.Flags == FORM_USER ? 1 : 0;
  EXPECT_EQ(BuildPaperEntryList(*desc, kPaperListPrinter, nullptr, false, &list), model + userDefined);
  LocalFree(list);
  EXPECT_EQ(BuildPaperEntryList(*desc, nullptr, nullptr, true, &list), model);  // no printer: no forms
  LocalFree(list);
}

TEST(PagePaperList, BuiltOncePerSession) {
  ModelFixture fx;
  auto doc = std::make_unique<DOCSESSION>();
  // The session holds a pointer to this sheet, which therefore has to outlive the builds below.
  OEMUIPSPARAM sheet{};
  sheet.hPrinter = OpenTestPrinter(kPaperListPrinter);
  doc->head = {1, kSessionKindDocument};
  doc->uipsParam = &sheet;
  // With this option on and the session unchanged, built-in forms join the list. The option stays
  // on further down, where the changed flag alone narrows the choice.
  doc->devOption.UseServerForm = 1;
  PAGECONTEXT context{};
  context.lParam = reinterpret_cast<LPARAM>(doc.get());

  ASSERT_EQ(BuildSessionPaperLists(*fx.desc(), &context), 1);
  SESSIONWORK& work = doc->work;
  EXPECT_EQ(work.paperListsBuilt, 1);
  EXPECT_GT(work.inPaperCount,
            CountDescRows(fx.desc()->PaperSizeRows));  // the server forms joined: the session is unchanged
  EXPECT_GE(work.outPaperCount, CountDescRows(fx.desc()->OutPaperSizeRows));
  // A second call finds the lists built and returns 0.
  EXPECT_EQ(BuildSessionPaperLists(*fx.desc(), &context), 0);
  // Freeing also resets the built flag; otherwise the next build would return 0 and keep the old
  // choice of forms.
  FreeSessionPaperLists(&work);
  EXPECT_EQ(work.inPapers, nullptr);
  EXPECT_EQ(work.paperListsBuilt, 0);

  doc->changed = 1;  // a changed session offers only user-defined forms
  ASSERT_EQ(BuildSessionPaperLists(*fx.desc(), &context), 1);
  std::vector<BYTE> storage;
  int userDefined = 0;
  for (const FormSeen& f : AcceptedForms(fx.desc(), nullptr, &storage)) userDefined += f.form.Flags == FORM_USER;
  EXPECT_EQ(work.inPaperCount, CountDescRows(fx.desc()->PaperSizeRows) + userDefined);
  FreeSessionPaperLists(&work);
  EXPECT_EQ(BuildSessionPaperLists(*fx.desc(), nullptr), 0);
  // The builds reach the printer through the sheet, so the handle is closed last.
  ClosePrinter(sheet.hPrinter);
}

}  // namespace
