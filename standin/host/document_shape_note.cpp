#include "document_shape_note.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "host_papers.h"

namespace {

// The width and length, in points, that a header comment gives the pages:
// %%DocumentMedia's (name, width, length, ...) first, else %%BoundingBox's
// (left, bottom, right, top); false when neither says. *media tells which:
// only the medium names the pages' size, a bounding box their shape.
bool HeaderPageShape(const std::string& comments, double* width, double* length, std::string* said, bool* media) {
  std::istringstream lines(comments);
  std::string line;
  bool box = false;
  std::string box_line;
  double box_width = 0, box_length = 0;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    char name[64];
    double w = 0, l = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (std::sscanf(line.c_str(), "%%%%DocumentMedia: %63s %lf %lf", name, &w, &l) == 3 && w > 0 && l > 0) {
      *width = w;
      *length = l;
      *said = line;
      *media = true;
      return true;
    }
    if (!box && std::sscanf(line.c_str(), "%%%%BoundingBox: %lf %lf %lf %lf", &x0, &y0, &x1, &y1) == 4 && x1 > x0 &&
        y1 > y0) {
      box = true;
      box_width = x1 - x0;
      box_length = y1 - y0;
      box_line = line;
    }
  }
  if (!box) return false;
  *width = box_width;
  *length = box_length;
  *said = box_line;
  *media = false;
  return true;
}

// The width and length rounded to whole millimetres, "210 x 297 mm".
std::wstring Millimetres(double width, double length) {
  return std::to_wstring(static_cast<int>(width + 0.5)) + L" x " + std::to_wstring(static_cast<int>(length + 0.5)) +
         L" mm";
}

// The orientation of the document's pages against the job's.
std::wstring OrientationNote(double width, double length, const std::wstring& comment, const DEVMODEW& dm) {
  if (width == length) return {};
  const bool document_landscape = width > length;
  const bool job_landscape = (dm.dmFields & DM_ORIENTATION) != 0 && dm.dmOrientation == DMORIENT_LANDSCAPE;
  if (document_landscape == job_landscape) return {};
  return std::wstring(L"the document's pages are ") + (document_landscape ? L"landscape" : L"portrait") + L" (" +
         comment + L") and the job prints " + (job_landscape ? L"landscape" : L"portrait") +
         L": an application lays its pages out for the orientation it prints with, this host prints the document "
         L"as it stands, so the watermark, N-up cells and page placement, which follow the job's orientation, "
         L"stand turned against its pages\n";
}

// How pages of one size lie on a page of another, both given short side first.
const wchar_t* Fit(double page_short, double page_long, double paper_short, double paper_long) {
  if (page_short <= paper_short && page_long <= paper_long) return L"fill only part of each page of the job";
  if (page_short >= paper_short && page_long >= paper_long) return L"run past each page of the job and are cut";
  return L"do not fit each page of the job";
}

// The size of the document's pages against the job's paper, whichever way
// each stands (the orientation has its own note).
std::wstring SizeNote(double width, double length, const std::wstring& comment, const DEVMODEW& dm) {
  // A point is 254/72 tenths of a millimetre. Sides within a tenth of each
  // other print nearly whole on each other (A4 and Letter pages do): only a
  // greater difference is told.
  constexpr double kTenthsPerPoint = 254.0 / 72.0;
  constexpr double kNearly = 0.1;
  const double doc_short = std::min(width, length) * kTenthsPerPoint;
  const double doc_long = std::max(width, length) * kTenthsPerPoint;
  int paper_width = 0, paper_length = 0;
  DevModePaperSize(&dm, &paper_width, &paper_length);
  const double paper_short = std::min(paper_width, paper_length), paper_long = std::max(paper_width, paper_length);
  if (std::fabs(doc_short - paper_short) <= kNearly * paper_short &&
      std::fabs(doc_long - paper_long) <= kNearly * paper_long)
    return {};
  return L"the document's pages are " + Millimetres(doc_short / 10, doc_long / 10) + L" (" + comment +
         L") and the job's paper is " + Millimetres(paper_short / 10, paper_long / 10) +
         L": an application lays its pages out on the job's paper, this host prints the document as it stands, so "
         L"its pages " + Fit(doc_short, doc_long, paper_short, paper_long) +
         L", and the fit to the output size, the N-up cells and the page placement, which follow the job's paper, "
         L"are laid out for a page of another size than the document's\n";
}

}  // namespace

std::wstring DocumentShapeNote(const DscDocument& doc, const DEVMODEW& dm) {
  double width = 0, length = 0;
  std::string said;
  bool media = false;
  if (!HeaderPageShape(doc.comments, &width, &length, &said, &media)) return {};
  const std::wstring comment(said.begin(), said.end());
  return OrientationNote(width, length, comment, dm) + (media ? SizeNote(width, length, comment, dm) : L"");
}
