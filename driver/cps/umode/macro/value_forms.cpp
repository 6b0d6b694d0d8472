/*
 * Maps setting numbers and flags to the device's words and comma lists. Nothing is kept between
 * calls, and a number outside a mapping falls back to a default word instead of failing. The two
 * copy-protect functions return lists of eight entries.
 */
#include "cps/umode/macro/value_forms.h"

#include "common/oemdev/record_facts.h"

#include <cstdio>

const char* DateWord(int form) {
  static const char* const words[] = {"DATE1", "DATE2", "DATE3", "DATE4", "DATE5"};
  return form >= 1 && form <= 4 ? words[form] : words[0];
}

const char* TimeWord(int form) { return form == 1 ? "TIME1" : form == 2 ? "TIME2" : "OFF"; }

const char* StapleModeWord(int mode) {
  if (mode == 3) return "LEFT1POINT";
  if (mode == 4) return "RIGHT1POINT";
  if (mode >= 5 && mode <= 7) return "ANY2POINT";
  return "OFF";
}

const char* StapleWord(const OEMDEV& oem) {
  // Mode stapling wins over the centre staple: with bStaple set and an unknown mode the answer is
  // "OFF", even when bCenterStapleFold is set.
  if (oem.bStaple) return StapleModeWord(oem.nStapleMode);
  return oem.bCenterStapleFold ? "CENTER" : "OFF";
}

const char* BindingWord(int edge) {
  if (edge == 1 || edge == 5 || edge == 16) return "RIGHT";
  if (edge == 2 || edge == 6 || edge == 17) return "TOP";
  return "LEFT";
}

const char* HolePunchWord(const OEMDEV& oem) {
  if (!oem.bPunch) return "OFF";
  // The setting is an index, not the number of holes: 1 stands for "2".
  return oem.nPunchNum == 1 ? "2" : oem.nPunchNum == 2 ? "3" : oem.nPunchNum == 3 ? "4" : "OFF";
}

const char* DuplexWord(const DEVDESC& desc, const OEMDEV& oem) {
  if (IsOneSided(oem)) return "OFF";
  if (IsBooklet(oem)) return desc.sw(DevSwitch::BookletPrint) ? "ON" : "OFF";
  return "ON";
}

std::string AdjustmentStep(int value) {
  char text[16];
  // Division truncates toward zero: 7 gives "+1", -7 gives "-1" and 4 gives "0".
  const int step = value / 5;
  std::snprintf(text, sizeof text, step > 0 ? "%+d" : "%d", step);
  return text;
}

namespace {

std::string JoinFields(const char* const (&fields)[8]) {
  std::string list;
  for (int i = 0; i < 8; ++i) list.append(i ? "," : "").append(fields[i]);
  return list;
}

}  // namespace

std::string CopyProtectPattern(const OEMDEV& oem, bool second) {
  const char* fields[8] = {"OFF", "OFF", "OFF", "OFF", "OFF", "OFF", "OFF", "OFF"};
  int at = 0;
  if (oem.bStamp) {
    if (oem.nStampType == 1)
      fields[0] = "ARBITRARY";
    else if (oem.bCopyProtect)
      fields[0] = "FIXED";
    // A stamp takes the first place even when its word stays "OFF", so the date then goes second.
    at = 1;
  }
  if (oem.bTimeDate) {
    fields[at++] = "DATE";
    if (second ? oem.CP_DateTime.bTimeFormat != 0 : oem.nTimeFormat != 0) fields[at++] = "TIME";
  }
  if (oem.bSerialNo) {
    fields[at] = "SERIALNUMBER";
    // Only the second list has entries after this one. It fills six places at most, so `at` stays
    // within the eight.
    if (second) ++at;
  }
  if (second) {
    if (oem.bDistributionNumber) fields[at++] = "NUMBERING";
    if (oem.bJobNumber) fields[at] = "JOBID";
  }
  return JoinFields(fields);
}

std::string CopyProtectPatternIndex(const OEMDEV& oem) {
  int index = 0;
  // Both flags must be set, otherwise the index is 0; the stamp type decides which number is used.
  if (oem.bCopyProtect && oem.bStamp) index = oem.nStampType == 1 ? oem.nRecordStamp : oem.nFixedStamp;
  char text[48];
  std::snprintf(text, sizeof text, "%d,0,0,0,0,0,0,0", index);
  return text;
}
