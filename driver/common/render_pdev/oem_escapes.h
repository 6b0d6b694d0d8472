// The private escapes with which the user-interface plug-in, through the
// application's device context, reads and steers the rendering plug-in's
// record of the job.
#pragma once

#include <windows.h>

// Output: at least the private settings' size; the job's private settings.
inline constexpr ULONG OEMESC_GET_OEMDEV = 0x10002;
// Output: at least sizeof(RENDER_PDEV); the record.
inline constexpr ULONG OEMESC_GET_PDEV = 0x10003;
// Input: a file handle (8 bytes) into which an overlay form is recorded.
inline constexpr ULONG OEMESC_SET_FORMFILE = 0x40001;
// No data: all drawing of the job is dropped from now on.
inline constexpr ULONG OEMESC_SUPPRESS_OUTPUT = 0x40002;
// No data: 1 while drawing is dropped.
inline constexpr ULONG OEMESC_QUERY_SUPPRESS = 0x40003;
