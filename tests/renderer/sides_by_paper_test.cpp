// Two-sided settings on paper the duplex unit takes and on paper it refuses
// (envelopes, envelope media): what the page hooks count, the shift each
// page's set-up writes, the blank that completes a half-printed sheet and
// the sheet number the end separator page prints.
#include <string>
#include <vector>

#include "render_fixture.h"

namespace {

// What the plug-in wrote at each `point` of the job, in order.
std::vector<std::string> TextsAt(const RenderJob& job, DWORD point) {
  std::vector<std::string> texts;
  for (const RenderJob::Injection& at : job.injections()) {
    if (at.point == point) texts.push_back(at.text);
  }
  return texts;
}

std::string AllAt(const RenderJob& job, DWORD point) {
  std::string all;
  for (const std::string& text : TextsAt(job, point)) all += text;
  return all;
}

struct Paper {
  const char* name;
  short id;
  int16_t media;  // 0: the model's default
  bool two_sided;
};

// Five pages, two-sided, with an end separator page.
class SidesByPaper : public RenderTest {
 protected:
  // The settings as a new job has them.
  void Fresh() {
    *oem_ = OEMDEV{};
    InitBuiltinOEMDev(oem_.get());
    devmode_.dmCopies = 1;
    oem_->nDuplex = 2;
    oem_->CoverPrinter.bSeparator = 1;
    oem_->CoverPrinter.nSeparatorMode = 3;
  }

  std::unique_ptr<RenderJob> PrintFivePages(const Paper& paper) {
    devmode_.dmPaperSize = paper.id;
    oem_->nPaperSize = paper.id;
    if (paper.media != 0) oem_->nMediaType = paper.media;
    // A plug-in object of its own for each job, as the host makes one per
    // driver enable.
    std::wstring error;
    EXPECT_EQ(RenderPluginHost::Open(*module_, &host_, &error), S_OK);
    SpoolFile spool(L"zeplor_sides.prn");
    auto job = Enable(spool.printer());
    EXPECT_TRUE(job->Print(Pages(5), L"doc", 1)) << paper.name;
    spool.Finish();
    return job;
  }
};

constexpr Paper kPapers[] = {
    {"A4", DMPAPER_A4, 0, true},
    {"Letter", DMPAPER_LETTER, 0, true},
    {"Envelope #10", DMPAPER_ENV_10, 0, false},
    {"Envelope DL", DMPAPER_ENV_DL, 0, false},
    {"A4 on envelope media", DMPAPER_A4, 265, false},
};

}  // namespace

// On paper the duplex unit takes, sides alternate: the back's shift on pages
// 2 and 4, three sheets, a blank back after page 5 and "3" on the separator.
// On paper it refuses, every page is the front of a sheet of its own: the
// front's shift on every page, five sheets, no blank, "5".
TEST_F(SidesByPaper, PaperTheDuplexUnitRefusesGivesEveryPageAFrontSideAndASheet) {
  for (const Paper& paper : kPapers) {
    Fresh();
    auto job = PrintFivePages(paper);
    const RENDER_PDEV pdev = Record(*job);
    EXPECT_EQ(pdev.nSides, 5) << paper.name;
    EXPECT_EQ(pdev.nSheets, paper.two_sided ? 3 : 5) << paper.name;
    const std::string trailer = AllAt(*job, PSINJECT_TRAILER);
    EXPECT_EQ(trailer.find("showpage") != std::string::npos, paper.two_sided) << paper.name << ": " << trailer;
    const std::string end = AllAt(*job, PSINJECT_EOF);
    EXPECT_NE(end.find(paper.two_sided ? "\r\n(3)\r\n(" : "\r\n(5)\r\n("), std::string::npos) << paper.name;
  }
}

// The image shift and the binding shift, each alone: the back side's values
// (the binding mirrored) only on the backs of paper the duplex unit takes.
TEST_F(SidesByPaper, BackSideShiftsOnlyOnBacksOfPaperTheDuplexUnitTakes) {
  const struct {
    const char* what;
    void (*set)(OEMDEV*);
  } shifts[] = {
      {"image shift",
       [](OEMDEV* o) {
         o->bImgShift = 1;
         o->nFrontImgShiftX = 40;  // 0.1 mm
         o->nBackImgShiftX = -30;
         o->nBackImgShiftY = 20;
       }},
      {"binding shift",
       [](OEMDEV* o) {
         o->bBinding = 1;
         o->nBindingMode = 0;
         o->nBindingUp = o->nBindingDown = 10;  // mm
       }},
  };
  for (const auto& shift : shifts) {
    for (const Paper& paper : kPapers) {
      Fresh();
      shift.set(oem_.get());
      auto job = PrintFivePages(paper);
      const std::vector<std::string> pages = TextsAt(*job, PSINJECT_ENDPAGESETUP);
      ASSERT_EQ(pages.size(), 5u) << shift.what << " on " << paper.name;
      const std::string& front = pages[0];
      EXPECT_NE(front.find(" translate\n"), std::string::npos) << shift.what << " on " << paper.name;
      for (size_t i = 1; i < pages.size(); ++i) {
        const bool back = paper.two_sided && i % 2 == 1;
        if (back) {
          EXPECT_NE(pages[i], front) << shift.what << " on " << paper.name << ", page " << i + 1;
          EXPECT_NE(pages[i].find(" translate\n"), std::string::npos) << shift.what << " on " << paper.name;
        } else {
          EXPECT_EQ(pages[i], front) << shift.what << " on " << paper.name << ", page " << i + 1;
        }
      }
    }
  }
}
