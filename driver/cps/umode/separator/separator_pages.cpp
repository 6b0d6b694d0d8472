// The start and end banners: the job's texts pushed for the program, the
// program itself and the copy count around it.
#include "cps/umode/separator/separator_pages.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "cps/umode/data/render_device.h"
#include "cps/umode/features/snippet_values.h"
#include "cps/umode/spool/spool_text.h"
#include "cps/umode/jobid/job_names.h"
#include "cps/umode/queries/duplex_paper.h"
#include "common/plugin_devmode/collate_state.h"
#include "common/render_pdev/render_pdev.h"
#include "cps/umode/separator/separator_program.h"

namespace {

constexpr size_t kBannerLineBytes = 1536;
// Room for a text of a data-file caption or a job text once escaped.
constexpr size_t kEscapedBytes = 4 * 128 + 1;

enum SeparatorRow { kStartTitle, kEndTitle, kUserLabel, kHostLabel, kAccessLabel, kSheetLabel };

// One program line with its line end; cut, never overrun, when longer.
void Line(const render::RenderJob& job, IPrintOemDriverPS* driver, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void Line(const render::RenderJob& job, IPrintOemDriverPS* driver, const char* format, ...) {
  char line[kBannerLineBytes];
  va_list args;
  va_start(args, format);
  int n = vsnprintf(line, sizeof line - 2, format, args);
  va_end(args);
  if (n < 0) return;
  size_t size = std::min(static_cast<size_t>(n), sizeof line - 3);
  line[size++] = '\r';
  line[size++] = '\n';
  SpoolText(job, driver, std::string_view(line, size));
}

// A text for the inside of a PostScript string: user, host and account names
// come from outside and captions from the data file, so none may end the
// string early or carry PostScript of its own.
struct Escaped {
  char text[kEscapedBytes] = {};
  Escaped(const char* raw, size_t size) {
    const size_t n = strnlen(raw, size);
    if (!EscapePostScriptString(raw, std::min(n, static_cast<size_t>(127)), text, sizeof text)) text[0] = '\0';
  }
};

const SEPARATORTEXT& Row(int row) { return SeparatorTexts()[row]; }

Escaped Caption(int row) { return Escaped(Row(row).caption, sizeof Row(row).caption); }

// What a banner prints of its job.
struct Banner {
  bool collates;
  SEPARATORJOBINFO info;
};

bool Prepare(const render::RenderJob& job, Banner* banner) {
  if (job.oem == nullptr || job.pdev == nullptr) return false;
  banner->collates = CollationAsked(job.publicDm(), *job.oem);
  memset(&banner->info, 0, sizeof banner->info);
  // A text that cannot be had is printed empty.
  GetSeparatorJobInfo(&banner->info, job.data(), static_cast<DWORD>(job.pdev->dwJobId), SeparatorCodePage());
  return true;
}

void PushJobTexts(const render::RenderJob& job, IPrintOemDriverPS* driver, const SEPARATORJOBINFO& info) {
  Line(job, driver, "(%s)", Escaped(info.szUserName, sizeof info.szUserName).text);
  Line(job, driver, "(%s)", Escaped(info.szHostName, sizeof info.szHostName).text);
  Line(job, driver, "(%s)", Escaped(info.szAccountNumber, sizeof info.szAccountNumber).text);
}

void WriteProgram(const render::RenderJob& job, IPrintOemDriverPS* driver, bool endPage) {
  const DEVDESC& desc = job.desc;
  const int title = endPage ? kEndTitle : kStartTitle;
  char access[kEscapedBytes + 8] = {};
  char host[kEscapedBytes + 8] = {};
  if (desc.sw(DevSwitch::Separator_AccessNum) != 0) {
    snprintf(access, sizeof access, "%s :", Caption(kAccessLabel).text);
  }
  if (desc.sw(DevSwitch::Separator_HostName) != 0) {
    snprintf(host, sizeof host, "%s       :", Caption(kHostLabel).text);
  }
  for (const char* line : SeparatorProgramLines(endPage)) {
    if (line == kBannerSizesLine) {
      Line(job, driver, kBannerSizesLine, static_cast<int>(Row(kHostLabel).fontSize),
           static_cast<int>(Row(kUserLabel).fontSize), static_cast<int>(Row(title).fontSize));
    } else if (line == kBannerLabelsLine) {
      Line(job, driver, kBannerLabelsLine, Caption(title).text, Caption(kUserLabel).text, access, host,
           Caption(kSheetLabel).text);
    } else {
      Line(job, driver, "%s", line);
    }
  }
}

}  // namespace

void WriteSeparatorStartPage(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  Banner banner;
  if (!Prepare(job, &banner)) return;
  if (!banner.collates) Line(job, driver, "<< /NumCopies 1 >> setpagedevice");
  PushJobTexts(job, driver, banner.info);
  WriteProgram(job, driver, false);
  const bool twoSided = PrintsTwoSided(job);
  const unsigned copies =
      std::min<unsigned>(job.oem->nCopies, static_cast<unsigned>(static_cast<uint16_t>(job.desc.CopiesMax)));
  // With two-sided printing the first document page must start a new sheet.
  Line(job, driver, "%s<< /NumCopies %u >> setpagedevice", twoSided ? "showpage\r\n" : "\r\n", copies);
}

void WriteSeparatorEndPage(const render::RenderJob& job, IPrintOemDriverPS* driver) {
  Banner banner;
  if (!Prepare(job, &banner)) return;
  SpoolText(job, driver, "\r\n");
  long sheets = job.pdev->nSheets;
  if (!banner.collates) {
    Line(job, driver, "<< /NumCopies 1 >> setpagedevice");
    if (job.publicDm() != nullptr) sheets *= job.publicDm()->dmCopies;
  }
  Line(job, driver, "(%ld)", sheets);
  PushJobTexts(job, driver, banner.info);
  WriteProgram(job, driver, true);
}
