// A job that only prints keeps nothing per page, takes its pages one at a
// time from a source, and writes what the same document printed whole
// writes.
#include <windows.h>

#include <algorithm>
#include <string>

#include "render_fixture.h"

namespace {

// Pages made as the job asks for them, counting the asks.
class CountedPages final : public DscPageSource {
 public:
  explicit CountedPages(const DscDocument& doc) : doc_(doc) {}
  size_t PageCount() const override { return doc_.pages.size(); }
  const DscPage& Page(size_t index) override {
    ++asks;
    highest = std::max(highest, index);
    page_ = doc_.pages[index];  // a copy: the job holds no reference into the document
    return page_;
  }
  size_t asks = 0;
  size_t highest = 0;

 private:
  const DscDocument& doc_;
  DscPage page_;
};

// The PostScript of a spool file: the PJL header carries the job's own
// identifier and time.
std::string PostScriptOf(const std::string& spool) {
  const size_t start = spool.find("%!PS-Adobe");
  const size_t end = spool.rfind("%%EOF");
  return start == std::string::npos || end == std::string::npos ? std::string() : spool.substr(start, end - start);
}

}  // namespace

TEST_F(RenderTest, APrintingJobKeepsNothingPerPageAndWritesWhatTheWholeDocumentWrites) {
  const DscDocument doc = Pages(7);
  std::string whole;
  {
    SpoolFile spool(L"zeplor_whole.prn");
    auto job = Enable(spool.printer());
    ASSERT_TRUE(job->Print(doc, L"doc", 5));
    EXPECT_FALSE(job->injections().empty());
    whole = PostScriptOf(spool.Finish());
  }
  // A plug-in object of its own for the second job, as the host makes one
  // per driver enable.
  std::wstring error;
  ASSERT_EQ(RenderPluginHost::Open(*module_, &host_, &error), S_OK);
  SpoolFile spool(L"zeplor_streamed.prn");
  auto job = Enable(spool.printer());
  job->set_recording(false);
  CountedPages pages(doc);
  DscDocument head = doc;
  head.pages.clear();
  ASSERT_TRUE(job->Print(head, &pages, L"doc", 5));
  EXPECT_TRUE(job->injections().empty());
  EXPECT_TRUE(job->commands().empty());
  EXPECT_TRUE(job->host_calls().empty());
  EXPECT_EQ(pages.highest, 6u);
  EXPECT_LE(pages.asks, 2 * doc.pages.size()) << "each page asked for while it prints";
  const std::string streamed = PostScriptOf(spool.Finish());
  ASSERT_NE(streamed.find("%page-body 7\n"), std::string::npos);
  EXPECT_EQ(streamed, whole);
}
