/*
 * Builds a document session in memory so page code can run without a real sheet. The constructor
 * links the record, the host's parameter blocks and the page context to one session, then fills
 * the view; the destructor releases what hangs off that session. The remaining functions script
 * host or user input and read back results.
 */
#include "page_fixture.h"

#include <algorithm>
#include <cstring>

#include "common/facts/host_emf_spool.h"
#include "dproc/uni/constraints/constraint_marks.h"
#include "dproc/uni/model/settings/page_paper_list.h"
#include "dproc/uni/pages/protocol/combo_values.h"

PageFixture::PageFixture(std::initializer_list<int> controls, const wchar_t* dataFile)
    : model(dataFile), session_(std::make_unique<DOCSESSION>()), oem_(std::make_unique<OEMDEV>(model.DefaultRecord())) {
  // Static because its address is handed on past this constructor; fixtures share it, so the
  // latest one built sets the default record.
  static SESSIONDEFAULTS defaults{};
  defaults.builtinDefault = &model.builtin();
  SetSessionDefaults(&defaults);
  dm.dmSize = sizeof dm;
  host_.pOEMDM = oem_.get();
  host_.pPublicDM = &dm;
  session_->head = {1, kSessionKindDocument};
  session_->uipsParam = &host_;
  cuip_.cbSize = sizeof cuip_;
  cuip_.pPublicDM = &dm;
  cuip_.pOEMDM = oem_.get();
  session_->cuipParam = &cuip_;
  session_->devOption.DisplayConstMsg = 1;
  // Set before the paper lists are built, since they are given only the page to reach the session.
  page.lParam = reinterpret_cast<LPARAM>(session_.get());
  BuildSessionPaperLists(*model.desc(), &page);
  for (int id : controls) view.Add(id);
  env = std::make_unique<PAGEENV>(PAGEENV{view, services, &page, oem_.get(), *model.desc()});
}

PageFixture::~PageFixture() {
  FreeSessionPaperLists(&session_->work);
  FreeSessionConstraintMarks(&session_->work);
  SetSessionDefaults(nullptr);
}

void PageFixture::SetHostEmfSpooling(bool on) {
  emfItem_.cbSize = sizeof emfItem_;
  emfItem_.pName = reinterpret_cast<LPTSTR>(kHostEmfSpoolItemName);
  // The selection is inverted: 0 means spooling on, 1 off.
  emfItem_.Sel = on ? 0 : 1;
  cuip_.pDrvOptItems = &emfItem_;
  cuip_.cDrvOptItems = 1;
}

int PageFixture::SheetChanges() const {
  const auto& calls = view.Calls();
  return static_cast<int>(std::count(calls.begin(), calls.end(), std::string("SheetChanged")));
}

// The first item with the value wins; with no match the selection is cleared.
void PageFixture::Choose(int id, LPARAM value) {
  for (int i = 0; i < view.ItemCount(id); ++i) {
    if (ItemValue(view, id, i) == value) {
      view.SetSel(id, i);
      return;
    }
  }
  view.SetSel(id, kNoItem);
}

std::vector<LPARAM> ListValues(const RecordingDlgView& view, int id) {
  std::vector<LPARAM> out;
  for (int i = 0; i < view.ItemCount(id); ++i) out.push_back(ItemValue(view, id, i));
  return out;
}
