/*
 * Ties result codes and error names to message texts through two parallel arrays: a fixed rule
 * table and a slot of loaded text for the same row index. Loading drops the old texts, then walks
 * the section's items and copies each text into the rows that carry its number. The lookups scan
 * the rules in order and return a pointer into the slots, so a caller must not use that pointer
 * after the next load or free. Nothing here locks the slots.
 */
#include "common/devaccess/dxlk_messages.h"

#include <cstring>

#include "common/features/xqf_items.h"
#include "common/handles/held_handle.h"
#include "common/xqf/xqf_reader.h"
#include "common/xqf/xqf_walk.h"

namespace {

constexpr int32_t kMatchCode = 1;
constexpr int32_t kMatchDetail = 2;

struct MessageRow {
  int32_t flags;
  int32_t code;
  const char* detail;
  int number;
};

// Order decides, because the first match wins. Code 5 with "AuthServerBusy" passes the three code
// rows and gives 433; code 5 with a null detail falls through to 422, whose zero flags match
// anything. The rows after 422 are therefore reached by number only.
constexpr MessageRow kRows[kDxlkMessageRows] = {
    {kMatchCode, 0, nullptr, 420},
    {kMatchCode, 1, nullptr, 424},
    {kMatchCode, 6, nullptr, 424},
    {kMatchDetail, 0, "AuthIllegalAccount", 425},
    {kMatchDetail, 0, "AuthAccessDenied", 426},
    {kMatchDetail, 0, "AuthIllegalPassword", 427},
    {kMatchDetail, 0, "AuthServerSettingError", 428},
    {kMatchDetail, 0, "AuthDnsServerError", 429},
    {kMatchDetail, 0, "AuthServerNotFound", 430},
    {kMatchDetail, 0, "AuthServerAuthFailure", 431},
    {kMatchDetail, 0, "AuthServerBusy", 433},
    {kMatchDetail, 0, "AuthServerError", 431},
    {kMatchDetail, 0, "AuthNotAllowedAuthSetting", 434},
    {kMatchDetail, 0, "AuthNotFoundTrack", 435},
    {kMatchDetail, 0, "AuthAccessDeniedTrack", 436},
    {kMatchDetail, 0, "AuthIllegalPasswordTrack", 437},
    {kMatchDetail, 0, "AuthNotAllowedFunctionTrack", 424},
    {kMatchDetail, 0, "AuthServerErrorTrack", 424},
    {0, 0, nullptr, 422},
    {0, 0, nullptr, kDxlkMsgCaption},
    {0, 0, nullptr, kDxlkMsgStop},
    {0, 0, nullptr, kDxlkMsgRetry},
};

WCHAR* g_texts[kDxlkMessageRows] = {};

void ReplaceLineBreaks(WCHAR* text) {
  // The pair is overwritten in place, so the length stays the same. Testing p[0] first keeps an
  // empty text from being read past its terminator.
  for (WCHAR* p = text; p[0] != L'\0' && p[1] != L'\0'; ++p) {
    if (p[0] == L'\\' && p[1] == L'n') {
      p[0] = L' ';
      p[1] = L'\n';
      ++p;
    }
  }
}

}  // namespace

BOOL LoadDXLKErrorMessages(XQFHANDLE* h) {
  FreeDXLKErrorMessages();
  XqfItems list{};
  if (!XqfOpenItems(h, "MessageStr", &list)) return FALSE;
  bool failed = false;
  ForEachChainItem(h, list, [&](const xqf::ItemHead& head) {
    char key[64];
    if (failed || !ReadItemKey(h, head.key, key, sizeof key)) return;
    const int32_t number = XqfNumberInText(key);
    // The scan goes on after a hit because numbers repeat: one item numbered 424 fills four rows,
    // each with its own copy.
    for (int i = 0; i < kDxlkMessageRows && !failed; ++i) {
      if (kRows[i].number != number) continue;
      if (g_texts[i] == nullptr) {
        g_texts[i] = static_cast<WCHAR*>(GlobalAlloc(GPTR, kDxlkMessageChars * sizeof(WCHAR)));
        if (g_texts[i] == nullptr) {
          failed = true;
          break;
        }
      }
      ReadItemText(h, head.textW, g_texts[i], kDxlkMessageChars);
      g_texts[i][kDxlkMessageChars - 1] = L'\0';
      ReplaceLineBreaks(g_texts[i]);
    }
  });
  if (failed) FreeDXLKErrorMessages();
  return failed ? FALSE : TRUE;
}

void FreeDXLKErrorMessages() {
  for (WCHAR*& text : g_texts) FreeHeld<GlobalBlock>(text);
}

const WCHAR* FindDXLKErrorMessage(int32_t code, const char* detail) {
  for (int i = 0; i < kDxlkMessageRows; ++i) {
    const MessageRow& row = kRows[i];
    if ((row.flags & kMatchCode) != 0 && row.code != code) continue;
    if ((row.flags & kMatchDetail) != 0 &&
        (row.detail == nullptr || detail == nullptr || !XqfNameEquals(row.detail, detail))) {
      continue;
    }
    return g_texts[i];
  }
  return nullptr;
}

const WCHAR* GetDXLKMessageText(int number) {
  for (int i = 0; i < kDxlkMessageRows; ++i) {
    if (kRows[i].number == number) return g_texts[i];
  }
  return nullptr;
}
