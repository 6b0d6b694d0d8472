// A DSC-conforming PostScript document split into the parts between which
// the host's renderer calls the plug-in: header comments, prolog, setup,
// pages (each with its page set-up and body) and trailer.
#pragma once

#include <windows.h>

#include <cstdint>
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
  // False once a page could not be had whole (its file failed to read).
  virtual bool Healthy() const { return true; }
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
// and %%EOF lines are not the outer document's; one never closed, or a count
// that runs past the end of the file, is refused (it would take the pages
// behind it into one). %%Pages: in the comments and
// the trailer gives the number of pages the document really has. Every
// part goes through the plug-in's filter of Universal Exit Language
// sequences (UelFilter): the application's data never leaves the PostScript
// language.
bool ParseDscDocument(const std::string& text, DscDocument* doc, std::string* why = nullptr);

// Where a page's lines lie in a file: from behind its %%Page: line to where
// the line that ends it begins.
struct DscPagePlace {
  uint64_t begin;
  uint64_t end;
};
inline constexpr uint64_t kOpenPlace = ~uint64_t{0};

// ParseDscDocument of an open file, read as a stream: the header, prolog,
// setup and trailer go to `doc`, whose pages keep their labels only, and
// where each page lies goes to `places`. A file that is no PostScript is
// refused from its first bytes; a device or pipe is refused unread.
bool ParseDscFile(HANDLE file, DscDocument* doc, std::vector<DscPagePlace>* places, std::string* why);
// One page's lines as ParseDscDocument reads them, given its label.
bool ParseDscPage(const std::string& label, const std::string& text, DscPage* page);

// The error of a document that cannot be printed: the file and the reason
// ParseDscDocument gave (none when the file could not be read).
std::wstring DscDocumentError(const std::wstring& path, const std::string& why);

