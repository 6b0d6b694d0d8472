// What a pass of the model's constraint rules answers its caller: the pages
// and dialogs of ZEPLOR_U, and the device library's dialogs through
// ZEPLOR_U's export. A caller whose change was declined or refused puts its
// control back.
#pragma once

inline constexpr int kPassDeclined = 100;  // the user said No to the changes the rules force
inline constexpr int kPassRefused = 101;   // the rules refuse the choice
inline constexpr int kPassDone = 199;      // the pass ran; the change stands

// The answer undoes the change: declined or refused.
inline constexpr bool PassUndoesChange(int answer) { return answer == kPassDeclined || answer == kPassRefused; }
