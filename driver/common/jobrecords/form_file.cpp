/*
 * Checks the head of a form file and fills a new version 2 head from a job's settings. The size
 * the check returns is also where the body starts. The builder leaves recordedBody at 0, so a
 * fresh head counts as one whose recording has not ended.
 */
#include "common/jobrecords/form_file.h"

#include <cstring>
#include <cwchar>

#include "common/oemdev/oemdev.h"

uint16_t FormFileHeaderSize(const FORMFILEHEADER& head) {
  if (std::memcmp(head.magic, "VFO2", sizeof head.magic) != 0) return 0;
  if (head.version == 1 && head.headerSize == kFormFileVersion1HeaderSize) return kFormFileVersion1HeaderSize;
  if (head.version == kFormFileVersion && head.headerSize == sizeof(FORMFILEHEADER)) return sizeof(FORMFILEHEADER);
  return 0;
}

void BuildFormFileHeader(const OEMDEV& oem, const WCHAR* formName, FORMFILEHEADER* out) {
  std::memset(out, 0, sizeof *out);
  std::memcpy(out->magic, "VFO2", 4);
  out->version = kFormFileVersion;
  out->headerSize = sizeof(FORMFILEHEADER);
  out->paperWidth = oem.sizOutPaper.cx;
  out->paperLength = oem.sizOutPaper.cy;
  out->colour = oem.nColorMode == 1 ? 1 : 2;
  out->orientation = oem.nOrientation == 2 ? 2 : 1;
  out->resolution = static_cast<uint16_t>(oem.nResoH);
  const WCHAR* name = formName != nullptr ? formName : L"";
  int chars = static_cast<int>(wcsnlen(name, 63));
  if (chars == 0) return;
  // The ANSI field takes the name only when every character has a form there.
  BOOL lost = FALSE;
  int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name, chars, out->formNameA, sizeof out->formNameA - 1,
                              nullptr, &lost);
  // A name whose ANSI form exceeds 63 bytes goes to the wide field too, because the conversion
  // then returns 0: 40 double-byte characters would need 80.
  if (n > 0 && !lost) return;
  // A refused conversion may have left bytes here, and only an all-zero field points to the wide
  // name.
  std::memset(out->formNameA, 0, sizeof out->formNameA);
  std::memcpy(out->formNameW, name, chars * sizeof(WCHAR));
}
