// Time of one constraint pass (initialisation and a changed control) over
// the model's rule set, and how it grows with four and sixteen copies of it.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench_timing.h"
#include "engine_fixture.h"

namespace {

// The model's file with every array repeated `copies` times: each rule's
// slices stay in step because the arrays hold them back to back.
std::vector<uint8_t> Repeat(const std::vector<uint8_t>& file, int copies) {
  xqf::CstHeader h;
  std::memcpy(&h, file.data(), sizeof h);
  std::vector<uint8_t> out(sizeof h);
  auto repeat = [&](uint32_t offset, int32_t count, size_t size, int32_t& newCount, uint32_t& newOffset) {
    newOffset = static_cast<uint32_t>(out.size());
    newCount = count * copies;
    for (int i = 0; i < copies; ++i) {
      out.insert(out.end(), file.begin() + offset, file.begin() + offset + static_cast<size_t>(count) * size);
    }
  };
  xqf::CstHeader n = h;
  repeat(h.rules, h.ruleCount, sizeof(xqf::CstRule), n.ruleCount, n.rules);
  repeat(h.conditions, h.conditionCount, sizeof(xqf::CstCondition), n.conditionCount, n.conditions);
  repeat(h.tokens, h.tokenCount, sizeof(int32_t), n.tokenCount, n.tokens);
  repeat(h.actions, h.actionCount, sizeof(xqf::CstAction), n.actionCount, n.actions);
  std::memcpy(out.data(), &n, sizeof n);
  return out;
}

double Microseconds(LARGE_INTEGER a, LARGE_INTEGER b) {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  return static_cast<double>(b.QuadPart - a.QuadPart) * 1e6 / static_cast<double>(f.QuadPart);
}

// Median time of one pass, in microseconds.
double TimePass(EngineFixture& f, int32_t changed, int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    LARGE_INTEGER a, b;
    QueryPerformanceCounter(&a);
    f.Pass(changed);
    QueryPerformanceCounter(&b);
    times.push_back(Microseconds(a, b));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int wmain() {
  std::vector<uint8_t> file = ReadWholeFile(L"ZEPLOR_C.XQF");
  if (file.size() < sizeof(xqf::CstHeader)) {
    std::printf("ZEPLOR_C.XQF not found beside the program\n");
    return 1;
  }
  std::printf("%-8s %6s %14s %14s %14s\n", "rules", "count", "bind (us)", "init (us)", "change (us)");
  for (int copies : {1, 4, 16}) {
    EngineFixture f;
    f.LoadRules(Repeat(file, copies));
    f.page.pageId = 101;
    // Every feature's control is on the page and answers as present.
    for (const UIFEATURE& row : f.engine.table.rows) f.page.controls.insert(row.controlId);
    f.ShowCombo(f.Row("DoubleSides"));
    f.page.answer = IDYES;
    f.oem.nDuplex = 2;
    std::vector<double> binds;
    const int runs = BenchCount(400, 3);
    for (int i = 0; i < runs; ++i) {
      LARGE_INTEGER a, b;
      QueryPerformanceCounter(&a);
      f.Bind();
      QueryPerformanceCounter(&b);
      binds.push_back(Microseconds(a, b));
    }
    std::sort(binds.begin(), binds.end());
    double init = TimePass(f, 0, runs);
    double change = TimePass(f, 1286, runs);
    std::printf("x%-7d %6d %14.1f %14.1f %14.1f\n", copies, f.engine.db.RuleCount(), binds[binds.size() / 2], init,
                change);
  }
  return 0;
}
