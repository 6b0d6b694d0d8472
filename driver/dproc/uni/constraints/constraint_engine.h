// The constraint engine's tables: the database, the feature table and the
// work table that links every rule to feature rows. One instance lives in
// the library from attach to detach; tests build their own.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "common/devdesc/devdesc.h"
#include "dproc/uni/constraints/constraint_db.h"
#include "dproc/uni/constraints/feature_table.h"

struct DEVOPTITEM;
struct OEMDEV;

struct CSTRULEWORK {
  std::vector<int> conditionRows;  // feature row per condition, -1 when unknown
  int targetRow = -1;
  int targetOptionRow = -1;  // kept for completeness; no step reads it
  bool customPaper = false;  // a user-paper condition or a paper-size target
};

struct CSTENGINE {
  CONSTRAINTDB db;
  FEATURETABLE_RT table;
  std::vector<CSTRULEWORK> work;  // one per rule of db; empty when not built
  UIFEATUREDEF* defs = nullptr;
  const DEVDESC* desc = nullptr;
  const DEVOPTITEM* deviceOptions = nullptr;
  const OEMDEV* builtinDefault = nullptr;  // supplies "DefaultPaper"

  // The description the rules read: the empty one when there is none.
  const DEVDESC& Desc() const { return DevDescOrEmpty(desc); }
};

// Links every rule's conditions and target to feature rows. False (and no
// work table) without rules or feature rows, or when memory fails.
bool BuildConstraintWorkTable(CSTENGINE* engine);

// "PaperSize" = "UserPaper" or "OutPaperSize" = "OutUserPaper".
bool IsUserPaperCondition(const xqf::CstCondition& c);
// A condition on one of the four user-paper sizes.
bool IsUserPaperSizeCondition(const xqf::CstCondition& c);

