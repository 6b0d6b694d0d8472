// What the paper view needs to know besides the settings record: facts of
// the model, the system and the session, gathered once per drawing so that
// the geometry stays a pure function of them.
#pragma once

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"

struct VIEWFACTS {
  const DEVDESC* desc;  // may be null: every switch off
  bool nt4;             // the system is Windows NT 4.0 (a square paper keeps its orientation)
  bool realSession;     // the page context leads to a real session, not the empty one
  int autoZoom;         // CalcAutoZoom of the record
  int bindingEdge;      // GetBindingEdge of the record's orientation (never 14)
  int autoBindingEdge;  // GetAutoBindingEdge of the output paper in the picture's orientation
};

// The facts of a record on a model, for a session or the empty one.
VIEWFACTS MakeViewFacts(const DEVDESC& desc, const OEMDEV& oem, bool realSession, bool nt4);

// The description the view reads: the empty one (every switch off) for null.
inline const DEVDESC& ViewDesc(const VIEWFACTS& facts) { return DevDescOrEmpty(facts.desc); }
inline bool ViewSwitch(const VIEWFACTS& facts, DevSwitch s) { return ViewDesc(facts).sw(s) != 0; }
