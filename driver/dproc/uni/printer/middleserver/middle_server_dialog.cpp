/*
 * Takes the user from a cached setting to a closed dialog and turns every way out into 1 for OK or
 * 2 for anything else. ShowMiddleServerAuthDialog loads and checks the setting;
 * RunMiddleServerDialog builds the fields, a backup of the OEMDEV and the template, then blocks in
 * the modal call. The context lives on that function's stack: its address arrives as the
 * WM_INITDIALOG parameter, is kept in DWLP_USER and is fetched from there for later messages.
 * Commands go to MiddleServerDlgCommand, whose result decides whether the dialog ends.
 */
#include "dproc/uni/printer/middleserver/middle_server_dialog.h"

#include <algorithm>
#include <memory>
#include <string>
#include <new>

#include "common/handles/handles.h"
#include "common/contracts/dproc_funcs.h"
#include "common/oemdev/oemdev.h"
#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/printer/middleserver/middle_server_cache.h"
#include "dproc/uni/printer/middleserver/middle_server_dialog_state.h"
#include "dproc/uni/printer/middleserver/middle_server_fields.h"
#include "dproc/uni/printer/middleserver/middle_server_layout.h"
#include "dproc/uni/printer/middleserver/middle_server_template.h"
#include "dproc/uni/sheet/actctx/library_activation.h"
#include "common/cliptest/clip_test_dialog.h"
#include "dproc/uni/sheet/controls/library_texts.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"

DISPSTRTBL g_DispInterimAuthentic[5] = {
    {{188}, L"", "InterimAuthentic_Title"},
    {{kMsPublicUser}, L"", "InterimPublicUser"},
    {{IDOK}, L"", "InterimAuthentic_OK"},
    {{IDCANCEL}, L"", "InterimAuthentic_Cancel"},
    {{0}, L"", ""},
};

namespace {

constexpr int kNoCacheText = 423;
constexpr int kUnusableText = 444;
constexpr int kWarningCaption = 7;

void Warn(HWND owner, int text) {
  WCHAR caption[290] = {};
  WCHAR message[290] = {};
  LoadMessageString(kWarningCaption, caption, 290);
  LoadMessageString(text, message, 290);
  MessageBoxW(owner, message, caption, MB_OK | MB_ICONWARNING);
}

MIDDLESERVERDLGCTX* Context(HWND dialog) {
  return reinterpret_cast<MIDDLESERVERDLGCTX*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

int TextLength(HWND dialog, int id) { return GetWindowTextLengthW(GetDlgItem(dialog, id)); }

// The width a field's control needs for its widest text in its own font: a
// list's widest option with the room of the drop-down button and the frame,
// a text field's default text with the room of its frame; a twentieth more
// to spare.
int ItemsWidth(HWND dialog, const MIDDLESERVERFIELDNODE& f) {
  HWND control = GetDlgItem(dialog, f.controlId);
  if (control == nullptr) return 0;
  const WindowDc dcOwner(control);
  HDC dc = dcOwner.get();
  if (dc == nullptr) return 0;
  // The text is measured in the control's own font, since the DC would otherwise measure in
  // whatever font it came with; the old object goes back at the end.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  auto width = [dc](const std::string& utf8) {
    const std::wstring text = Utf8ToWide(utf8);
    SIZE size{};
    return GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size) ? static_cast<int>(size.cx) : 0;
  };
  int widest = 0;
  int room = 30;
  if (f.type == MSF_LIST) {
    for (int k = 0; k < ListCount(f); ++k) widest = std::max(widest, width(ListText(f, k)));
  } else if (f.type == MSF_TEXT || f.type == MSF_EXTTEXT1 || f.type == MSF_EXTTEXT2) {
    widest = width(TextDefault(f));
    room = 12;
  }
  SelectObject(dc, old);
  // Nothing measured stays 0 instead of becoming the bare room. For a widest text of 190 pixels a
  // list gets 190 * 100 / 95 + 30 = 230, a text field 212.
  return widest == 0 ? 0 : widest * 100 / 95 + room;
}

int ItemsWidth(HWND dialog, const MIDDLESERVERDLGCTX& ctx, int id) {
  for (const MIDDLESERVERFIELDNODE& f : ctx.fields) {
    if (f.controlId == id) return ItemsWidth(dialog, f);
  }
  return 0;
}

void Layout(HWND dialog, const MIDDLESERVERDLGCTX& ctx) {
  HWND box = GetDlgItem(dialog, kMsPublicUser);
  // The check box is placed first because its position gives the top of the field area. Both
  // rectangles are in screen coordinates, so their difference also contains the title bar and the
  // frame.
  MoveWindow(box, 10, 17, 260, 15, FALSE);
  RECT window;
  RECT boxRect;
  GetWindowRect(dialog, &window);
  GetWindowRect(box, &boxRect);
  RECT screen;
  GetWindowRect(GetDesktopWindow(), &screen);
  const int screenWidth = screen.right - screen.left;
  const int screenHeight = screen.bottom - screen.top;
  int comboHeight = 19;
  for (const MIDDLESERVERFIELDNODE& f : ctx.fields) {
    if (f.type != MSF_LIST) continue;
    RECT r;
    GetWindowRect(GetDlgItem(dialog, f.controlId), &r);
    comboHeight = r.bottom - r.top;
    break;
  }
  MSLAYOUTINPUT in{boxRect.top - window.top + 10, screenHeight, comboHeight,
                   [dialog](int id) { return TextLength(dialog, id); },
                   [dialog, &ctx](int id) { return ItemsWidth(dialog, ctx, id); }};
  const MSLAYOUT layout = LayoutMiddleServerDialog(ctx.fields, in);
  for (const MSPLACE& p : layout.places) MoveWindow(GetDlgItem(dialog, p.id), p.x, p.y, p.cx, p.cy, FALSE);
  // Centred on the desktop window: a layout 500 wide on a 1920 wide screen starts at x = 710. No
  // repaint is asked for, since Init shows the dialog only afterwards.
  MoveWindow(dialog, (screenWidth - layout.width) / 2, (screenHeight - layout.height) / 2, layout.width, layout.height,
             FALSE);
}

BOOL Init(HWND dialog, MIDDLESERVERDLGCTX* ctx) {
  // Stored before anything else, since the calls below can send messages to the dialog and
  // HandleMessage drops those that find no context.
  SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(ctx));
  // Must run before ShowStoredEntries, which displays whatever entries the OEMDEV then holds, kept
  // or rebuilt.
  PrepareStoredEntries(*ctx, GetMiddleServerResetFlag(ctx->printer));
  Layout(dialog, *ctx);
  ReplaceDlgDispString(dialog, g_DispInterimAuthentic);
  Win32DlgView view(dialog);
  view.Show(kMsPublicUser, true);
  view.Enable(kMsPublicUser, true);
  ShowStoredEntries(view, *ctx);
  // ShowStoredEntries has just set the check box from the stored user type, so its state is read
  // back to decide whether the fields start enabled.
  ApplyMiddleServerFieldStates(view, *ctx, view.GetCheck(kMsPublicUser) == BST_CHECKED);
  EnableMiddleServerOk(view);
  ShowWindow(dialog, SW_SHOW);
  EnableWindow(dialog, TRUE);
  return TRUE;
}

INT_PTR HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) return Init(dialog, reinterpret_cast<MIDDLESERVERDLGCTX*>(lParam));
  MIDDLESERVERDLGCTX* ctx = Context(dialog);
  // Windows sends some messages, such as WM_SETFONT, before WM_INITDIALOG; no context is stored
  // then and they get the default handling.
  if (ctx == nullptr) return FALSE;
  switch (message) {
    case WM_COMMAND: {
      Win32DlgView view(dialog);
      const MsDialogEnd end = MiddleServerDlgCommand(view, *ctx, LOWORD(wParam), HIWORD(wParam));
      if (end == MsDialogEnd::kOk) EndDialog(dialog, 1);
      if (end == MsDialogEnd::kCancel) EndDialog(dialog, 2);
      return TRUE;
    }
    case WM_HELP:
      // The dialog has no help of its own; F1 with the clip test asked for
      // measures the texts of its fields.
      return RunClipTestIfAsked(dialog, ctx->printer) ? TRUE : FALSE;
    case WM_ACTIVATE:
      ShowWindow(dialog, SW_SHOW);
      EnableWindow(dialog, TRUE);
      return FALSE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK MiddleServerDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("MiddleServerDlgProc", INT_PTR{FALSE},
                 [&] { return HandleMessage(dialog, message, wParam, lParam); });
}

int RunMiddleServerDialog(HWND parent, HANDLE printer, int32_t stamp, OEMDEV* oem,
                          const MIDDLESERVERSETTING* setting) {
  MIDDLESERVERDLGCTX ctx;
  ctx.printer = printer;
  ctx.oem = oem;
  ctx.setting = setting;
  ctx.hasParent = parent != nullptr;
  ctx.stamp = stamp;
  ctx.fields = BuildMiddleServerFields(setting);
  if (ctx.fields.empty()) return 2;
  // Copied before the dialog opens, because Init may already rebuild the entries in the OEMDEV;
  // Cancel copies it back whole.
  ctx.backup.reset(new (std::nothrow) OEMDEV(*oem));
  if (ctx.backup == nullptr) return 2;
  const std::vector<uint8_t> dialogTemplate = BuildMiddleServerTemplate(ctx.fields);
  if (dialogTemplate.empty()) return 2;
  LibraryActivation activation;
  // Returns only after the dialog is gone, so the context and the template stay valid throughout.
  // A dialog that could not be created gives 0 or -1, which also ends as 2.
  const INT_PTR answer =
      DialogBoxIndirectParamW(UiLibrary().self, reinterpret_cast<const DLGTEMPLATE*>(dialogTemplate.data()), parent,
                              &MiddleServerDlgProc, reinterpret_cast<LPARAM>(&ctx));
  SecureZeroMemory(ctx.backup.get(), sizeof(OEMDEV));
  return answer == 1 ? 1 : 2;
}

}  // namespace

int ShowMiddleServerAuthDialog(HWND parent, OEMDEV* oem, DEVOPTION*, HANDLE printer) {
  if (oem == nullptr) return 2;
  std::unique_ptr<MIDDLESERVERSETTING> setting(new (std::nothrow) MIDDLESERVERSETTING{});
  if (setting == nullptr) return 2;
  int32_t stamp = 0;
  if (!LoadMiddleServerCache(printer, &stamp, setting.get())) {
    Warn(parent, kNoCacheText);
    return 2;
  }
  // A setting the dialog cannot show stops the job with a message, never silently.
  if (CheckMiddleServerSetting(setting.get()) != MsSettingFault::kNone) {
    Warn(parent, kUnusableText);
    return 2;
  }
  if (RunMiddleServerDialog(parent, printer, stamp, oem, setting.get()) != 1) return 2;
  // Set only after OK. Together with a matching stamp it makes PrepareStoredEntries keep these
  // entries at the next opening instead of going back to the defaults.
  SetMiddleServerResetFlag(printer, 1);
  return 1;
}

extern "C" int WINAPI Popup_MiddleServerAuthenticDlg(AUTHPROMPTARGS* args) {
  return Barrier("Popup_MiddleServerAuthenticDlg", 2, [&] {
    if (args == nullptr || args->oem == nullptr) return 2;
    // A missing printer pointer becomes a null handle. The parent passed below is null too, which
    // marks the dialog as opened before a job and keeps required hidden-character fields empty.
    HANDLE printer = args->printer != nullptr ? *args->printer : nullptr;
    return ShowMiddleServerAuthDialog(nullptr, args->oem, args->devOption, printer);
  });
}
