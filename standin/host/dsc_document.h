// A DSC-conforming PostScript document split into the parts between which
// the host's renderer calls the plug-in: header comments, prolog, setup,
// pages (each with its page set-up and body) and trailer.
#pragma once

#include <string>
#include <vector>

struct DscPage {
  std::string label;  // the %%Page: line's arguments, with the page's ordinal where it had none
  std::string setup;  // between %%BeginPageSetup and %%EndPageSetup
  std::string body;   // the rest of the page
};

struct DscDocument {
  std::string version_line;  // "%!PS-Adobe-3.0" and what follows on the line
  std::string comments;      // header comments after the first line, without %%EndComments
  std::string prolog;        // between %%BeginProlog and %%EndProlog
  std::string setup;         // between %%BeginSetup and %%EndSetup
  std::vector<DscPage> pages;
  std::string trailer;  // between %%Trailer and %%EOF
};

// Where a job takes its pages from, one at a time by index.
class DscPageSource {
 public:
  virtual ~DscPageSource() = default;
  virtual size_t PageCount() const = 0;
  // Page `index` (below PageCount()); valid until the next call.
  virtual const DscPage& Page(size_t index) = 0;
};

// The pages of a parsed document.
class DscDocumentPages final : public DscPageSource {
 public:
  explicit DscDocumentPages(const DscDocument* doc) : doc_(doc) {}
  size_t PageCount() const override { return doc_->pages.size(); }
  const DscPage& Page(size_t index) override { return doc_->pages[index]; }

 private:
  const DscDocument* doc_;
};

// False, with the reason in `why` when given, when the text is no
// PostScript, has no "%!PS-Adobe-" line, has no pages or holds another
// document or pages behind its %%EOF. End-of-job marks
// (Ctrl-D) and a Universal Exit Language sequence with PJL lines in front of
// the document are passed over. Lines end at LF, CR or CR LF; code keeps its
// line ends as they stand. A page's set-up is the %%BeginPageSetup section
// before its drawing; one after code of the page stays within the drawing.
// A document embedded in it (%%BeginDocument ... %%EndDocument) and data
// blocks (%%BeginData, %%BeginBinary, by their byte or line counts where
// given) belong whole to the part they stand in: their own %%Page:, %%Trailer
// and %%EOF lines are not the outer document's. %%Pages: in the comments and
// the trailer gives the number of pages the document really has. A
// Universal Exit Language sequence and the PJL lines right behind it are
// taken out of every part: the application's data never leaves the
// PostScript language.
bool ParseDscDocument(const std::string& text, DscDocument* doc, std::string* why = nullptr);

// The error of a document that cannot be printed: the file and the reason
// ParseDscDocument gave (none when the file could not be read).
std::wstring DscDocumentError(const std::wstring& path, const std::string& why);

// Takes every Universal Exit Language sequence (ESC "%-12345X") out of
// `text`, with the PJL command lines ("@PJL ...") that follow it.
void StripUniversalExit(std::string* text);
