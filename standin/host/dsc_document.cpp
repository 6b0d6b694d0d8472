#include "dsc_document.h"

#include <sstream>

namespace {

bool StartsWith(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

enum class Part { kHeader, kBetween, kProlog, kSetup, kPageSetup, kPage, kTrailer, kDone };

}  // namespace

bool ParseDscDocument(const std::string& text, DscDocument* doc) {
  *doc = DscDocument{};
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || !StartsWith(line, "%!PS-Adobe-")) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  doc->version_line = line;
  Part part = Part::kHeader;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string with_end = line + "\n";
    if (StartsWith(line, "%%EndComments")) {
      part = Part::kBetween;
    } else if (StartsWith(line, "%%BeginProlog")) {
      part = Part::kProlog;
    } else if (StartsWith(line, "%%EndProlog") || StartsWith(line, "%%EndSetup")) {
      part = Part::kBetween;
    } else if (StartsWith(line, "%%BeginSetup")) {
      part = Part::kSetup;
    } else if (StartsWith(line, "%%Page:")) {
      doc->pages.push_back(DscPage{line.substr(7), "", ""});
      part = Part::kPage;
    } else if (StartsWith(line, "%%BeginPageSetup") && part == Part::kPage) {
      part = Part::kPageSetup;
    } else if (StartsWith(line, "%%EndPageSetup") && part == Part::kPageSetup) {
      part = Part::kPage;
    } else if (StartsWith(line, "%%PageTrailer")) {
      // The renderer writes its own page trailer.
    } else if (StartsWith(line, "%%Trailer")) {
      part = Part::kTrailer;
    } else if (StartsWith(line, "%%EOF")) {
      part = Part::kDone;
    } else {
      switch (part) {
        case Part::kHeader:
          if (StartsWith(line, "%%")) {
            doc->comments += with_end;
          } else {
            part = Part::kBetween;  // a header ends at its first non-comment line
            doc->prolog += with_end;
          }
          break;
        case Part::kProlog:
          doc->prolog += with_end;
          break;
        case Part::kSetup:
          doc->setup += with_end;
          break;
        case Part::kPageSetup:
          doc->pages.back().setup += with_end;
          break;
        case Part::kPage:
          doc->pages.back().body += with_end;
          break;
        case Part::kTrailer:
          doc->trailer += with_end;
          break;
        case Part::kBetween:
          // Code between the sections belongs to the prolog, where the
          // renderer keeps its definitions too.
          doc->prolog += with_end;
          break;
        case Part::kDone:
          break;
      }
    }
  }
  return !doc->pages.empty();
}
