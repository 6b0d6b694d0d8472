// The PJL header rules of job identity: the job's name and retention, how it is held or stored, its owner's host,
// account, notification and authentication, and the driver's own lines.
#include "cps/umode/pjl/header_rule_kit.h"

#include <initializer_list>

#include "cps/umode/pjl/pjl_tables.h"
#include "cps/umode/pjl/user_auth_rules.h"

namespace {

// These lines depend on no setting and are written in the order of the list.
void RuleNonUI1(H h, const char*) {
  for (const char* line : {"StartJob", "Comment", "UserName", "QVCOE", "DriverJobId", "StringCodeSet", "DateStamp"})
    h.Write(line);
}

void RuleJobName(H h, const char*) { h.Write(Oem(h).nJobNameMode == 1 ? "JobNameCustom" : "JobNameAuto"); }

void RuleQvDriver(H h, const char*) {
  if (!PjlVersion1(h)) h.Write("QvDriver");
}

// nOutputMethod is used as the index, so the order of the names matters: 3 gives SecurePrint. The
// fallback passed for a value the table does not cover is null.
void RuleJobRetention(H h, const char*) {
  static const char* const methods[] = {"NormalPrint", "StoreJob", "PrintHold",      "SecurePrint",
                                        "ProofPrint",  "SaveBox",  "SaveBoxAndPrint"};
  h.Write(Pick(methods, Oem(h).nOutputMethod, nullptr));
}

// Method 3 is the only one that takes several lines, since the secure print id and password go
// with it. A method without a case, such as 1, writes nothing.
void RuleOutputMethod(H h, const char*) {
  switch (Oem(h).nOutputMethod) {
    case 0:
      return h.Write("NormalPrint");
    case 3:
      for (const char* line : {"SecurePrint", "SecurePrintId", "SecPassword"}) h.Write(line);
      return;
    case 7:
      return h.Write("SaveBox");
    case 8:
      return h.Write("SaveBoxAndPrint");
    case 9:
      return h.Write("WaitMode");
    case 10:
      return h.Write("ProofAndPrint");
    case 11:
      return h.Write("TouchAndPrint");
    default:
      return;
  }
}

// The box number and file name accompany only methods 7 and 8, the two that RuleOutputMethod
// writes as SaveBox and SaveBoxAndPrint.
void RuleBoxHold(H h, const char*) {
  if (Oem(h).nOutputMethod == 7 || Oem(h).nOutputMethod == 8) {
    h.Write("BoxNum");
    h.Write("BoxFileName");
  };
}

void RuleEmailNotify(H h, const char*) { h.Write(OnOff(Oem(h).bEmailNotify, "EmailNotifyON", "EmailNotifyOFF")); }

void RuleUserAuthentication(H h, const char*) { WriteUserAuthentication(h); }

void RuleAccountTrack(H h, const char*) { WriteAccountTrack(h); }

void RuleNonUI2(H h, const char*) {
  h.Write("OsType64bit");
  h.Write("DrvVersion");
  // LanguageLine gives null when its table has no row for the model's Country value, and that null
  // goes to Write as it is.
  h.Write(LanguageLine(h.job.desc->Country));
  h.Write("EnterLang");
}

// Entries mapped to WriteEntryAsIs need no choice from the job's settings here; the others pick
// their lines in the rules above.
const HeaderRule kIdentityRules[] = {
    {"NonUI1", &RuleNonUI1},
    {"JobName", &RuleJobName},
    {"QvDriver", &RuleQvDriver},
    {"JobRetention", &RuleJobRetention},
    {"OutputMethod", &RuleOutputMethod},
    {"BoxHold", &RuleBoxHold},
    {"HostName", &WriteEntryAsIs},
    {"AccessNumber", &WriteEntryAsIs},
    {"EmailNotify", &RuleEmailNotify},
    {"UserAuthentication", &RuleUserAuthentication},
    {"AccountTrack", &RuleAccountTrack},
    {"NonUI2", &RuleNonUI2},
};

}  // namespace

HeaderRuleList IdentityHeaderRules() { return {kIdentityRules, sizeof kIdentityRules / sizeof kIdentityRules[0]}; }
