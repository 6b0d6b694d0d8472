// The facts a constraint pass collects once and the stop icons read: the
// printer facts and what the feature table knows of a few rows. The
// constraint engine sets them at the start of each pass.
#pragma once

#include <set>

struct DEVDESC;

struct PASSFACTS {
  bool collected = false;
  bool nt6OrLater = false;
  bool printerConnection = false;  // the printer's key is missing: a connection
  bool adminAccess = false;
  bool bookletUsable = true;            // no "Booklet" row, or it is not unavailable
  bool resolutionRowDisabled = false;   // the Resolution feature row
  bool ohpInterleaveRowDisabled = false;
  std::set<int> ohpMediaValues;  // values of the media options "OHP" and "OHP2"
};

const PASSFACTS& CurrentPassFacts();
void SetPassFacts(const PASSFACTS& facts);
// The values of the media type list's "OHP" and "OHP2" options.
std::set<int> OhpMediaValues(const DEVDESC& desc);
