#include "document_shape_note.h"

#include <cstdio>
#include <sstream>

namespace {

// The width and length, in points, that a header comment gives the pages:
// %%DocumentMedia's (name, width, length, ...) first, else %%BoundingBox's
// (left, bottom, right, top); false when neither says.
bool HeaderPageShape(const std::string& comments, double* width, double* length, std::string* said) {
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
  return true;
}

}  // namespace

std::wstring DocumentShapeNote(const DscDocument& doc, const DEVMODEW& dm) {
  double width = 0, length = 0;
  std::string said;
  if (!HeaderPageShape(doc.comments, &width, &length, &said) || width == length) return {};
  const bool document_landscape = width > length;
  const bool job_landscape = (dm.dmFields & DM_ORIENTATION) != 0 && dm.dmOrientation == DMORIENT_LANDSCAPE;
  if (document_landscape == job_landscape) return {};
  const std::wstring comment(said.begin(), said.end());
  return std::wstring(L"the document's pages are ") + (document_landscape ? L"landscape" : L"portrait") + L" (" +
         comment + L") and the job prints " + (job_landscape ? L"landscape" : L"portrait") +
         L": an application lays its pages out for the orientation it prints with, this host prints the document "
         L"as it stands, so the watermark, N-up cells and page placement, which follow the job's orientation, "
         L"stand turned against its pages\n";
}
