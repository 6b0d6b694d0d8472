// The Media Type Setting dialogs: which paper is loaded in each input tray
// (size, direction, media type and, by the model, weight, colour and
// pre-punching), edited in the tray rows of the session's DEVOPTION. The
// model's media dialog kind picks the template: 1 all six settings (155),
// 2 without the weight (165), 3 size, direction and type only (166). One
// procedure runs all three. The dialog hook opens it for a page of template
// 156 whose Media Type Setting... button (1847) is clicked; OK keeps the
// changes and marks the sheet changed, Cancel puts every tray row back;
// Help, F1 and the context menu open the help file at their topics (or run
// the clip test when a translator asks for it).
#pragma once

#include <windows.h>

#include "common/session/ui_session.h"

inline constexpr int kMediaTypeHookPage = 156;
inline constexpr WORD kMediaTypeButton = 1847;

// The help table (control and topic pairs, ended by 0, 0) of a template's
// controls; null for a template that is not one of the three.
const DWORD* MediaTypeHelpIds(int templateId);

// The template of the media dialog kind, 0 for a kind without one.
int MediaTypeTemplate(int kind);

// Runs the dialog over `page` with the page's context; nothing without the
// user-interface library, its MyDialogBox or the model's description.
void OpenMediaTypeSetting(HWND page, PAGECONTEXT* context);

INT_PTR CALLBACK MediaTypeSettingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
