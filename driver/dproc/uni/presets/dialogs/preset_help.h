// Help of the preset dialogs: each dialog's control-to-topic table and the
// topic of its Help button.
#pragma once

#include <windows.h>

inline constexpr DWORD kSaveEasySetHelpTopic = 9595;
inline constexpr DWORD kEditEasySetHelpTopic = 9645;
inline constexpr DWORD kEasySetOptHelpTopic = 9845;

const DWORD* SaveEasySetHelpIds();
const DWORD* EditEasySetHelpIds();
const DWORD* EasySetOptHelpIds();
