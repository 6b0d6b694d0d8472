#include "dproc/uni/constraints/win32/return_pass.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "common/contracts/dproc_funcs.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/constraints/constraint_engine.h"
#include "dproc/uni/constraints/constraint_marks.h"
#include "dproc/uni/constraints/paper_dialog_mark.h"
#include "dproc/uni/constraints/win32/win32_platform.h"
#include "dproc/uni/model/settings/page_paper_list.h"
#include "dproc/uni/sheet/hints/kept_pass_tables.h"
#include "dproc/uni/constraints/constraints_attach.h"

namespace {

// Everything a whole-page pass reads, byte for byte.
class PassInputs {
 public:
  template <class T>
  void Add(const T* data, size_t count = 1) {
    if (data != nullptr) bytes_.append(reinterpret_cast<const char*>(data), sizeof(T) * count);
    bytes_.push_back(data != nullptr ? '+' : '-');
  }
  void AddBytes(const uint8_t* data, size_t size) { bytes_.append(reinterpret_cast<const char*>(data), size); }
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Parts of the work area that pages keep for themselves and no pass reads:
// the Watermarks/Forms page's preview record and font list, the Quality
// page's watermark fit, the colour-adjust view's windows. A first visit of
// those pages fills them.
struct WORKSPAN {
  size_t begin;
  size_t end;
};
constexpr WORKSPAN kPageOwnedWork[] = {
    {offsetof(SESSIONWORK, watermarkPreview), offsetof(SESSIONWORK, resolutionFitMarks) + sizeof(uint32_t)},
    {offsetof(SESSIONWORK, colAdjView), offsetof(SESSIONWORK, colAdjView) + sizeof(COLADJVIEWSTATE)},
};

// The session record but the page-owned parts of its work area.
void AddSessionRecord(PassInputs& in, const SESSIONHEAD* head) {
  const bool printer = head->valid != 0 && head->kind == kSessionKindPrinter;
  const size_t size = printer ? sizeof(PRNSESSION) : sizeof(DOCSESSION);
  const size_t work = printer ? offsetof(PRNSESSION, work) : offsetof(DOCSESSION, work);
  const auto* record = reinterpret_cast<const uint8_t*>(head);
  size_t at = 0;
  for (const WORKSPAN& span : kPageOwnedWork) {
    in.AddBytes(record + at, work + span.begin - at);
    at = work + span.end;
  }
  in.AddBytes(record + at, size - at);
}

// A session of a kind the accessors know, whose record's size is known.
bool KnownSession(const PAGECONTEXT* context) {
  const auto* head = reinterpret_cast<const SESSIONHEAD*>(context->lParam);
  return head->valid == 0 || head->kind == kSessionKindDocument || head->kind == kSessionKindPrinter;
}

// The constraint marks go in unless `marks` is Marks::Left: a whole-page
// pass sets the marks of every rule it evaluates before anything of it reads
// them, and leaves the others as they are, so the marks it set itself never
// make it decide otherwise when run again. Marks another pass set do.
enum class Marks { Read, Left };

std::string ReadPassInputs(PAGECONTEXT* context, Marks marks = Marks::Read) {
  PassInputs in;
  const auto* head = reinterpret_cast<const SESSIONHEAD*>(context->lParam);
  // The session record: its work area, per-page lists and flags.
  AddSessionRecord(in, head);
  in.Add(GetCurOEMDev(context));
  in.Add(GetCurDevOption(context));
  const SESSIONWORK* work = GetSessionWork(context);
  if (work != nullptr) {
    in.Add(work->inPapers, work->inPapers != nullptr && work->inPaperCount > 0 ? work->inPaperCount : 0);
    in.Add(work->outPapers, work->outPapers != nullptr && work->outPaperCount > 0 ? work->outPaperCount : 0);
  }
  const PAPERDIALOGMARK& paperDialog = PaperDialogMark();
  in.Add(&paperDialog.open);
  in.Add(&paperDialog.keptInTray);
  in.Add(&paperDialog.keptMediaType);
  const bool emf = HostSpoolsEmf(context);
  in.Add(&emf);
  if (work != nullptr && marks == Marks::Read) {
    // Field by field: a pair's padding holds no value.
    for (const auto& [row, held] : SessionConstraintMarks(work)) {
      in.Add(&row);
      in.Add(&held);
    }
  }
  return in.Take();
}

// A page's last whole-page pass: its session, what it read, and what it left.
struct PAGEPASS {
  PAGECONTEXT* context = nullptr;
  std::string inputs;
  KEPTPASSTABLES tables;
  std::vector<int32_t> disabled;  // the feature rows' disabled marks
};

std::map<HWND, PAGEPASS>* g_passes = nullptr;
std::mutex g_lock;

PAGECONTEXT* ContextOf(HWND page) {
  auto* context = reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(page, DWLP_USER));
  return context != nullptr && context->lParam != 0 ? context : nullptr;
}

void Forget(HWND page) {
  if (g_passes != nullptr) g_passes->erase(page);
}

// The page's last whole-page pass when nothing it read has changed since;
// null otherwise. Called under the lock.
const PAGEPASS* HeldPass(HWND page) {
  PAGECONTEXT* context = ContextOf(page);
  if (context == nullptr || g_passes == nullptr) return nullptr;
  const auto found = g_passes->find(page);
  if (found == g_passes->end()) return nullptr;
  const PAGEPASS& kept = found->second;
  return kept.context == context && kept.inputs == ReadPassInputs(context) ? &kept : nullptr;
}

}  // namespace

bool PagePassStillHolds(HWND page) {
  try {
    std::lock_guard<std::mutex> lock(g_lock);
    return HeldPass(page) != nullptr;
  } catch (...) {
    return false;  // without memory for the comparison the pass runs
  }
}

bool RunPageConstraintsOnReturn(HWND page) {
  try {
    std::lock_guard<std::mutex> lock(g_lock);
    if (const PAGEPASS* kept = HeldPass(page)) {
      std::vector<UIFEATURE>& rows = LibraryConstraintEngine().table.rows;
      if (kept->disabled.size() == rows.size() && PutBackPassTables(kept->tables)) {
        for (size_t i = 0; i < rows.size(); ++i) rows[i].disabled = kept->disabled[i];
        return false;
      }
      Forget(page);
    }
  } catch (...) {
    // Without memory for the comparison the pass runs.
  }
  DoConstraints(0, page, nullptr, 0, -1);
  return true;
}

PagePassRecord::PagePassRecord(HWND page, PAGECONTEXT* context, bool wholePage)
    : page_(page), context_(context), wholePage_(wholePage && KnownSession(context)) {
  // From here the tables are this pass's, whether it ends or not.
  {
    std::lock_guard<std::mutex> lock(g_lock);
    Forget(page_);
  }
  if (wholePage_) {
    try {
      before_ = ReadPassInputs(context_, Marks::Left);
    } catch (...) {
      wholePage_ = false;
    }
  }
}

void PagePassRecord::Done() {
  if (!wholePage_) return;
  try {
    PAGEPASS pass;
    pass.inputs = ReadPassInputs(context_);
    // A pass that changed what it reads may decide more when run again.
    const bool settled = ReadPassInputs(context_, Marks::Left) == before_;
    if (settled) {
      pass.context = context_;
      pass.tables = KeepPassTables(page_);
      for (const UIFEATURE& row : LibraryConstraintEngine().table.rows) pass.disabled.push_back(row.disabled);
    }
    std::lock_guard<std::mutex> lock(g_lock);
    if (g_passes == nullptr) g_passes = new std::map<HWND, PAGEPASS>;
    // The passes of windows gone go first: a handle used again never finds
    // the pass of the window before.
    for (auto it = g_passes->begin(); it != g_passes->end();) {
      it = IsWindow(it->first) ? std::next(it) : g_passes->erase(it);
    }
    if (settled) {
      (*g_passes)[page_] = std::move(pass);
    } else {
      Forget(page_);
    }
  } catch (...) {
    std::lock_guard<std::mutex> lock(g_lock);
    Forget(page_);
  }
}

void ForgetPagePass(HWND page) {
  std::lock_guard<std::mutex> lock(g_lock);
  Forget(page);
}

void ForgetPagePasses() {
  std::lock_guard<std::mutex> lock(g_lock);
  delete g_passes;
  g_passes = nullptr;
}
