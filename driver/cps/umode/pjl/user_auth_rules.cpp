/*
 * Chooses, by name, which authentication and account lines the job header gets; the header writer
 * supplies the text behind each name. User authentication goes from the device's option to the
 * job's user mode and then to the kind of server, and each step can end the output early. Custom
 * fields are written one at a time, with the current field's index kept in the job.
 */
#include "cps/umode/pjl/user_auth_rules.h"

#include "cps/umode/macro/job_secrets.h"

namespace {

bool AuthIs(const HeaderWriter& h, const char* choice) {
  return DeviceOptionIs(h.job, "DevUserAuthentication", choice);
}

// Both options must stand at their disabled choice; with either one enabled the name and password
// lines are still written.
bool NoStorage(const HeaderWriter& h) {
  return DeviceOptionIs(h.job, "OpHDD", "DisOpHDD") && DeviceOptionIs(h.job, "OpMemoryCard1", "DisOpMemoryCard1");
}

// The lines of one custom field, by its kind (and for date and time its form).
void WriteCustomField(HeaderWriter& h, const CUSTOMFIELD& field) {
  static const char* const kDate[] = {"Interim_Year", "Interim_Month", "Interim_Day"};
  static const char* const kTime[] = {"Interim_Hour", "Interim_Minute"};
  static const char* const kZone[] = {"Interim_TimeZoneHour", "Interim_TimeZoneMinute"};
  if (field.byKind == 5) return;  // not sent to the device
  h.Write("Interim_ControlID");
  h.Write("Interim_ControlType");
  switch (field.byKind) {
    case 1:
    case 9:
    case 10:
      return h.Write("Interim_String");
    case 2:
      return h.Write("Interim_Numeric");
    case 3:
      return h.Write("Interim_Toggle");
    case 6:
      return h.Write("Interim_Select");
    case 4: {
      const int form = field.abValue[0];  // the date and time form
      // Form 1 gives date and time (five lines), 2 the date, 3 the time, and 4 date, time and zone
      // (seven lines). With another form the field has only its ControlID and ControlType lines.
      if (form == 1 || form == 2 || form == 4)
        for (const char* line : kDate) h.Write(line);
      if (form == 1 || form == 3 || form == 4)
        for (const char* line : kTime) h.Write(line);
      if (form == 4)
        for (const char* line : kZone) h.Write(line);
      return;
    }
    default:
      return;
  }
}

void WriteCustomFields(HeaderWriter& h) {
  const CUSTOMFIELDBLOCK* block = JobCustomFields(h.job);
  h.Write("Interim_SelectType_Flex");
  h.Write("Interim_ControlCount");
  // Held to 0 to 10, so 12 becomes 10 and -1 becomes 0. A null block also gives 0, which keeps the
  // loop below from touching it.
  const int count = block == nullptr          ? 0
                    : block->nFieldCount < 0  ? 0
                    : block->nFieldCount > 10 ? 10
                                              : block->nFieldCount;
  // The loop counter is the job's own member because h.Write is given only a line name, not the
  // field. It stands at `count` when Interim_ScreenID is written.
  for (h.job.controlIndex = 0; h.job.controlIndex < count; ++h.job.controlIndex)
    WriteCustomField(h, block->Fields[h.job.controlIndex]);
  h.Write("Interim_ScreenID");
}

}  // namespace

void WriteUserAuthentication(HeaderWriter& h) {
  const OEMDEV& oem = *h.job.oem;
  const bool interimAllowed = h.job.desc->sw(DevSwitch::InterimAuthenticSetting) != 0;
  if (!DeviceAuthenticatesUsers(h.job) || (AuthIs(h, "DevUserAuthentic_InterSV") && !interimAllowed)) {
    // Output methods 3, 9 and 10 get no authentication line at all here.
    if (oem.nOutputMethod != 3 && oem.nOutputMethod != 9 && oem.nOutputMethod != 10) h.Write("UserAuthenticationOFF");
    return;
  }
  // Entries read for the job take precedence over the type in the settings; a mode other than 1 is
  // written as a public user.
  const int mode = h.job.entriesRead ? h.job.entries.userMode : oem.nUserAuthType;
  if (mode != 1) {
    h.Write("PublicUser");
    h.Write("UserAuthSVType_None");
    return;
  }
  h.Write("RecipientUser");
  if (!AuthIs(h, "DevUserAuthentic_InterSV") && !NoStorage(h)) {
    h.Write("RecipientUserName");
    h.Write("RecipientPassword");
  }
  if (AuthIs(h, "DevUserAuthentic_Engin")) return h.Write("UserAuthSVType_None");
  if (AuthIs(h, "DevUserAuthentic_GeneralSV")) {
    h.Write("UserAuthSVType_Numb");
    h.Write("ServerSetting");
    return;
  }
  if (AuthIs(h, "DevUserAuthentic_InterSV")) WriteCustomFields(h);
}

void WriteAccountTrack(HeaderWriter& h) {
  // Only a device that reports account track on gets the department lines.
  if (!DeviceTracksAccounts(h.job)) return;
  if (NoStorage(h)) return;
  // Where the device also authenticates users, department lines go out only for user type 1.
  if (DeviceAuthenticatesUsers(h.job) && h.job.oem->nUserAuthType != 1) return;
  h.Write("DepartmentName");
  h.Write("DepartmentPassword");
}
