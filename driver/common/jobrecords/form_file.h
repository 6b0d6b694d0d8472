// An overlay-form file: this header, then the recorded PostScript of the job
// that made it. Files of version 1 have a 96-byte header and are still read.
// The renderer notes the body's size in the head when a recording ends: a
// file whose body is of another size was cut or changed since. Files whose
// recording did not end, and files of earlier recorders, carry 0 there.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

struct OEMDEV;

#pragma pack(push, 1)
struct FORMFILEHEADER {
  char magic[4];  // "VFO2"
  uint16_t version;
  uint16_t headerSize;
  uint64_t recordedBody;  // bytes of body the recording wrote; 0 when not known
  char formNameA[64];     // ANSI code page; all zero when the name needs the wide field
  int32_t paperWidth;     // 0.1 mm
  int32_t paperLength;
  uint16_t colour;       // 1 monochrome, 2 colour
  uint16_t orientation;  // 1 portrait, 2 landscape
  uint16_t resolution;
  uint16_t reserved94;
  WCHAR formNameW[64];  // only when the ANSI code page cannot hold the name
};
#pragma pack(pop)

static_assert(offsetof(FORMFILEHEADER, recordedBody) == 8 && offsetof(FORMFILEHEADER, formNameA) == 16 &&
              offsetof(FORMFILEHEADER, paperWidth) == 80 && offsetof(FORMFILEHEADER, colour) == 88 &&
              offsetof(FORMFILEHEADER, resolution) == 92 && offsetof(FORMFILEHEADER, formNameW) == 96 &&
              sizeof(FORMFILEHEADER) == 224);

inline constexpr uint16_t kFormFileVersion = 2;
inline constexpr uint16_t kFormFileVersion1HeaderSize = 96;

// The per-user list of form files: "FormCount" and "Form1".."Form<n>".
inline constexpr WCHAR kFormCountValue[] = L"FormCount";
inline constexpr WCHAR kFormValueFormat[] = L"Form%d";

// The header size a valid head declares: 96 for version 1, 224 for version
// 2; 0 for any other head (another magic or version, or a size that does not
// go with its version). Every reader of form files keeps to it.
uint16_t FormFileHeaderSize(const FORMFILEHEADER& head);

// The header of a form recorded with these settings under this name (at most
// 63 characters are kept).
void BuildFormFileHeader(const OEMDEV& oem, const WCHAR* formName, FORMFILEHEADER* out);
