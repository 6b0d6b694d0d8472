// Owned handles are released exactly once: at the end of the owner's scope,
// when another handle replaces them or before an opening function writes a
// new one; a moved-from owner releases nothing; a released handle is the
// caller's. Checked with a handle kind that counts its releases, and with
// real registry keys, files, windows and memory blocks.
#include <gtest/gtest.h>
#include <windows.h>

#include <utility>
#include <vector>

#include "common/handles/handles.h"
#include "common/handles/held_handle.h"

namespace {

std::vector<int> g_closed;

struct CountedTraits {
  using Handle = int;
  static int Empty() { return 0; }
  static void Close(int handle) { g_closed.push_back(handle); }
};
using Counted = UniqueHandle<CountedTraits>;

TEST(UniqueHandle, ReleasesEachHandleOnce) {
  g_closed.clear();
  {
    Counted a(1);
    Counted b(std::move(a));
    EXPECT_FALSE(a);
    EXPECT_EQ(b.get(), 1);
    Counted c(2);
    c = std::move(b);  // 2 goes now, 1 moves over
    EXPECT_EQ(g_closed, std::vector<int>({2}));
    *c.out() = 3;  // out() lets 1 go before the new handle is written
    EXPECT_EQ(g_closed, std::vector<int>({2, 1}));
    Counted d(4);
    EXPECT_EQ(d.release(), 4);  // given up: never released here
    Counted empty;
    EXPECT_FALSE(empty);
  }
  EXPECT_EQ(g_closed, std::vector<int>({2, 1, 3}));
}

TEST(UniqueHandle, OwnsRealKeysAndFiles) {
  RegKey key;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, key.out()), ERROR_SUCCESS);
  EXPECT_TRUE(key);
  DWORD subkeys = 0;
  EXPECT_EQ(RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr),
            ERROR_SUCCESS);

  // A file that could not be opened is empty (INVALID_HANDLE_VALUE), not owned.
  FileHandle missing(CreateFileW(L"no such folder\\no such file", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  EXPECT_FALSE(missing);

  // A file opened for deletion on close is gone once its owner has gone.
  WCHAR path[MAX_PATH];
  ASSERT_NE(GetTempPathW(MAX_PATH, path), 0u);
  wcscat_s(path, L"zeplor_handles_test.tmp");
  {
    FileHandle file(CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    ASSERT_TRUE(file);
    EXPECT_NE(GetFileAttributesW(path), INVALID_FILE_ATTRIBUTES);
  }
  EXPECT_EQ(GetFileAttributesW(path), INVALID_FILE_ATTRIBUTES);
}

// close() releases at once and answers the release function's own answer:
// TRUE for a handle the system closes, FALSE for one it refuses and for an
// owner holding none; the owner is empty afterwards, so nothing is released
// twice.
TEST(UniqueHandle, CloseAnswersTheRelease) {
  KernelHandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  ASSERT_TRUE(event);
  const HANDLE raw = event.get();
  EXPECT_EQ(event.close(), TRUE);
  EXPECT_FALSE(event);
  DWORD flags = 0;
  EXPECT_FALSE(GetHandleInformation(raw, &flags));  // the system has let it go
  EXPECT_EQ(event.close(), FALSE);                  // held none

  KernelHandle refused(reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(0x7FFC)));  // never a handle of this process
  EXPECT_EQ(refused.close(), FALSE);
  EXPECT_FALSE(refused);
}

// A block a plain record holds is freed through its owner and the record's
// field is left empty, so a second free finds nothing.
TEST(UniqueHandle, FreesBlocksRecordsHold) {
  struct Record {
    int* rows;
    WCHAR* text;
  } record{static_cast<int*>(LocalAlloc(LPTR, 4 * sizeof(int))),
           static_cast<WCHAR*>(GlobalAlloc(GPTR, 8 * sizeof(WCHAR)))};
  ASSERT_NE(record.rows, nullptr);
  ASSERT_NE(record.text, nullptr);
  FreeHeld<LocalBlock>(record.rows);
  FreeHeld<GlobalBlock>(record.text);
  EXPECT_EQ(record.rows, nullptr);
  EXPECT_EQ(record.text, nullptr);
  FreeHeld<LocalBlock>(record.rows);  // nothing held: nothing freed
}

// A movable block and a window a plain record holds go through their owner
// types (the block's handle is what GlobalFree takes): each is released
// once, the field is left empty, and a second release finds nothing.
TEST(UniqueHandle, ReleasesHandlesRecordsHold) {
  struct Record {
    HGLOBAL rows;
    HWND tooltip;
  } record{GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 16),
           CreateWindowExW(0, L"STATIC", nullptr, WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr)};
  ASSERT_NE(record.rows, nullptr);
  ASSERT_NE(record.tooltip, nullptr);
  const HWND window = record.tooltip;
  FreeHeld<GlobalBlock>(record.rows);
  ReleaseHeld<WindowHandle>(record.tooltip);
  EXPECT_EQ(record.rows, nullptr);
  EXPECT_EQ(record.tooltip, nullptr);
  EXPECT_FALSE(IsWindow(window));
  FreeHeld<GlobalBlock>(record.rows);  // nothing held: nothing freed
  ReleaseHeld<WindowHandle>(record.tooltip);
}

}  // namespace
