// The Cover Page (template 112): front and back covers, separator pages and
// the sheets interleaved between transparencies, each switched on with its
// kind and its tray, written against PAGEENV.
#pragma once

#include <cstddef>
#include <memory>

#include "dproc/uni/pages/protocol/doc_page.h"

inline constexpr int kCoverPageId = 112;

class CoverPage final : public DocPage {
 public:
  explicit CoverPage(PAGEENV& env) : env_(env) {}

  void Init() override;
  void Refresh() override;
  // The page keeps nothing that needs a check when it is left.
  int Validate() override { return 0; }
  void Apply() override {}
  INT_PTR Command(WORD code, WORD id, bool* keepFocus) override;

  void UpdateStates();

 private:
  bool HasOhp() const;
  bool OhpKindChoosable() const;
  bool BookletCovers() const;
  void FillLists();
  void SetControls();
  void FollowFrontTray();
  INT_PTR OnCheck(int id);
  INT_PTR OnCombo(int id);
  INT_PTR OnDefault();

  PAGEENV& env_;
};

std::unique_ptr<DocPage> MakeCoverPage(PAGEENV& env);
const DWORD* CoverPageHelpIds();

// The kinds a cover list offers: the rows of `rows` up to the end row, less
// the printed kinds (values 2 and 3) outside the empty session.
bool CoverKindListed(int value, bool emptySession);
// The separator kinds: "for each job" (1) only on the empty session.
bool SeparatorKindListed(int value, bool emptySession);
// How far the interleave's tray controls (their tops in `trayTops`) rise
// when the kind list whose top is `kindTop` is hidden: a tray below the
// list rises until its highest control stands where the list stood; a tray
// beside or above the list already stands in its row and stays.
LONG InterleaveTrayRise(LONG kindTop, const LONG* trayTops, size_t count);
