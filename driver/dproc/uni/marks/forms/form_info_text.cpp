/*
 * Builds the multi-line description of one form from its path and, when it could be read, its file
 * head. FormInformationText splits the path, looks the paper up by size and joins seven labelled
 * lines in the fixed order of the labels.
 */
#include "dproc/uni/marks/forms/form_info_text.h"

#include "dproc/uni/marks/forms/form_file_read.h"
#include "dproc/uni/marks/forms/form_list_rows.h"

namespace {

constexpr int32_t kUserPaperId = 256;

// A label that fills all 48 characters needs no terminator.
std::wstring Line(const WCHAR* label, const std::wstring& value) {
  return std::wstring(label, wcsnlen(label, 48)) + L"\t" + value + L"\r\n";
}

}  // namespace

std::wstring PaperNameOfSize(const DEVDESC& desc, int32_t width, int32_t length) {
  for (const PAPERROW* row = desc.PaperSizeRows;
       row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    // Both measures must match exactly and are not swapped: 2100 by 2970 does not find a row of
    // 2970 by 2100. The first matching row wins.
    if (row->head.value != kUserPaperId && row->width == width && row->length == length)
      return std::wstring(row->name, wcsnlen(row->name, std::size(row->name)));
  }
  return L"";
}

std::wstring FormInformationText(const std::wstring& path, const FORMFILEHEADER* header, const DEVDESC& desc,
                                 const WCHAR (*labels)[48]) {
  // A zeroed head stands in for a missing one, so the value tests below need no null check.
  FORMFILEHEADER none{};
  const FORMFILEHEADER& h = header != nullptr ? *header : none;
  const std::wstring name = FileNameOfPath(path);
  std::wstring folder = path.substr(0, path.size() - name.size());
  if (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
  std::wstring text = Line(labels[0], header != nullptr ? FormFileDisplayName(h) : L"");
  text += Line(labels[1], name);
  // The extra line break leaves a blank line between the file's place and its print properties.
  text += Line(labels[2], folder) + L"\r\n";
  text += Line(labels[3], header != nullptr ? PaperNameOfSize(desc, h.paperWidth, h.paperLength) : L"");
  text += Line(labels[4], h.orientation == 1 ? L"Portrait" : h.orientation == 2 ? L"Landscape" : L"");
  text += Line(labels[5], h.colour == 1 ? L"Grayscale" : h.colour == 2 ? L"Color" : L"");
  text += Line(labels[6], std::to_wstring(static_cast<unsigned>(h.resolution)) + L" dpi");
  return text;
}
