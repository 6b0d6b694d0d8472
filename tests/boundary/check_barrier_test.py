#!/usr/bin/env python3
"""The barrier check finds every kind of entry in planted sources and names
exactly the ones that are not behind the barrier."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_barrier  # noqa: E402

GUARDED = 'return Barrier("X", 0, [&]() -> INT_PTR { return Work(); });'
BARE = "if (m == 1) return 1;\n  return Work();"

# One file per kind of entry, each holding a guarded and an unguarded one.
PLANTED = {
    "dproc/uni/pages/exports.cpp": f"""
extern "C" {{
INT_PTR WINAPI GuardedExport(int a) {{ {GUARDED} }}
INT_PTR WINAPI BareExport(int a) {{ {BARE} }}
}}
// A C++ overload of an exported name is not the export.
int GuardedExport(const Model& model, int a) {{ return a + Work(); }}
""",
    "dproc/uni/pages/procs.cpp": f"""
namespace {{
INT_PTR CALLBACK GuardedProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {{ {GUARDED} }}
INT_PTR CALLBACK BareProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {{ {BARE} }}
// Unmarked, but its address is taken: a procedure all the same.
LRESULT UnmarkedProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {{ {BARE} }}
// Of the same shape, but only called: a step of some procedure.
LRESULT CalledStep(HWND w, UINT m, WPARAM wp, LPARAM lp) {{ {BARE} }}
}}
const Row kRows[] = {{{{1, &GuardedProc}}, {{2, &UnmarkedProc}}}};
void Use() {{ CalledStep(nullptr, 0, 0, 0); }}
""",
    "dproc/uni/pages/handed.cpp": f"""
namespace {{
BOOL Child(HWND w, LPARAM l) {{ {BARE} }}
BOOL Once(PINIT_ONCE, PVOID, PVOID*) {{ return Barrier("Once", FALSE, [&]() -> BOOL {{ return Make(); }}); }}
UINT_PTR Hook(HWND w, UINT m, WPARAM wp, LPARAM lp) {{ {BARE} }}
}}
void Walk(HWND page) {{
  EnumChildWindows(page, &Child, 0);
  InitOnceExecuteOnce(&g_once, Once, nullptr, nullptr);
  ofn.lpfnHook = &Hook;
  EnumWindows([](HWND w, LPARAM l) -> BOOL {{ return Look(w) ? TRUE : FALSE; }}, 0);
  EnumThreadWindows(0, [](HWND w, LPARAM l) -> BOOL {{ return Barrier("t", FALSE, [&] {{ return Look(w); }}); }}, 0);
}}
""",
    "common/host/com.h": f"""
class Thing : public IUnknown {{
 public:
  ULONG STDMETHODCALLTYPE AddRef() override {{ return Barrier("AddRef", 0, [&]() -> ULONG {{ return ++refs_; }}); }}
  ULONG STDMETHODCALLTYPE Release() override {{ return --refs_; }}
  HRESULT STDMETHODCALLTYPE Nothing() override {{ return E_NOTIMPL; }}
  HRESULT STDMETHODCALLTYPE Empty() override {{}}
}};
""",
    "cps/umode/hooks.cpp": """
BOOL APIENTRY StartDocHook(SURFOBJ* so, PWSTR name, DWORD job) {
  // A barrier that is not the whole body leaves the first statement outside.
  Prepare(so);
  return Barrier("StartDocHook", FALSE, [&]() -> BOOL { return Start(so); });
}
BOOL WINAPI DllMain(HINSTANCE i, DWORD r, LPVOID v) {
  return Barrier("DllMain", FALSE, [&]() -> BOOL { return TRUE; }) && Other();
}
""",
}
EXPORTS = {"ZEPLOR_U.DLL": {"GuardedExport": "10", "BareExport": "20", "SecondName": "20", "Lost": "30"}}


class BarrierCheckTest(unittest.TestCase):
    def test_names_exactly_the_entries_outside_the_barrier(self):
        files = {path: check_barrier.blank_comments_and_literals(text) for path, text in PLANTED.items()}
        _, unchecked, failures = check_barrier.check(files, EXPORTS)
        named = sorted(line.split(" (")[0].split(" ", 1)[1] for line in failures)
        self.assertEqual(
            named,
            sorted([
                "BareExport", "BareProc", "UnmarkedProc", "Child", "Hook", "Release", "StartDocHook", "DllMain",
                "lambda",
            ]),
            "\n".join(failures))
        self.assertEqual(unchecked, ["ZEPLOR_U.DLL exports Lost, whose definition was not found"])

    def test_literals_and_comments_do_not_hide_a_brace(self):
        text = check_barrier.blank_comments_and_literals(
            "int CALLBACK F(int t) {\n  return Barrier(\"F\", 0, [&] { return t != L'}' && t != 1'000; }); // }\n}\n")
        (definition,) = check_barrier.definitions_in("common/f.cpp", text)
        self.assertTrue(check_barrier.behind_barrier(definition.body))


if __name__ == "__main__":
    unittest.main()
