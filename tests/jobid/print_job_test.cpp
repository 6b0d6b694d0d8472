// Jobs printed through the host stand-in with the rendering plug-in: the job
// notification library hears of each job once, with the fresh identifier
// that the job's PJL header gives the device.
#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "render_print.h"
#include "support/temp_files.h"

namespace {

// Two pages, so a notification sent per page would leave four records instead of two.
constexpr char kDocument[] =
    "%!PS-Adobe-3.0\n%%Pages: 2\n%%BoundingBox: 0 0 595 842\n%%EndComments\n%%BeginProlog\n%%EndProlog\n"
    "%%BeginSetup\n%%EndSetup\n"
    "%%Page: 1 1\n%%BeginPageSetup\n%%EndPageSetup\n100 100 moveto 200 200 lineto stroke\nshowpage\n%%PageTrailer\n"
    "%%Page: 2 2\n%%BeginPageSetup\n%%EndPageSetup\n100 200 moveto 200 100 lineto stroke\nshowpage\n%%PageTrailer\n"
    "%%Trailer\n%%EOF\n";

TEST(PrintJob, NotificationOncePerJobWithItsIdentifier) {
  const std::wstring input = TempPath(L"zeplor_jobid_doc.ps");
  const std::wstring record = TempPath(L"zeplor_jobid_notify.txt");
  ASSERT_TRUE(WriteText(input, kDocument));
  // Each line of the record is counted as a notification below, so lines left by an earlier run
  // would break the count.
  DeleteFileW(record.c_str());
  SetEnvironmentVariableW(L"ZEPLOR_N_RECORD", record.c_str());
  std::vector<std::string> headerIds;
  for (int job = 0; job < 2; ++job) {
    PrintRequest request;
    request.input = input;
    request.spool_path = TempPath(L"zeplor_jobid_spool.prn");
    std::wstring error;
    ASSERT_TRUE(PrintWithSettings(request, &error)) << std::string(error.begin(), error.end());
    // The job's PJL header carries the same identifier, once.
    const std::string spool = ReadText(request.spool_path);
    // The matches are counted over the whole spool file, so a repeated identifier fails just as a
    // missing one does; the pattern wants 26 upper-case hex digits right before the closing quote.
    const std::regex jobAttr("@JOBID=([0-9A-F]{26})\"");
    ASSERT_EQ(std::distance(std::sregex_iterator(spool.begin(), spool.end(), jobAttr), std::sregex_iterator()), 1)
        << spool.substr(0, 400);
    std::smatch m;
    std::regex_search(spool, m, jobAttr);
    // The match only points into spool, which ends with this pass; the vector keeps a copy.
    headerIds.push_back(m[1]);
    // Both jobs print to the same path, so the file goes before the next job could be checked
    // against the old header.
    DeleteFileW(request.spool_path.c_str());
  }
  // Later tests in this process must not inherit the record's path.
  SetEnvironmentVariableW(L"ZEPLOR_N_RECORD", nullptr);

  std::istringstream lines(ReadText(record));
  std::vector<std::string> ids;
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, std::regex("([0-9A-F]{26})\t(.+)"))) << line;
    ids.push_back(m[1]);
  }
  ASSERT_EQ(ids.size(), 2u) << "one notification per job";
  EXPECT_NE(ids[0], ids[1]) << "each job its own identifier";
  // Comparing the vectors checks the order too: the first notification must belong to the first
  // job.
  EXPECT_EQ(ids, headerIds) << "the library hears the identifier the device receives";
  DeleteFileW(record.c_str());
  DeleteFileW(input.c_str());
}

}  // namespace
