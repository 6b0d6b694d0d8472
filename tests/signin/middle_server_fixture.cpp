/*
 * Fills one setting with a record of each field type, giving the dialog tests known labels,
 * defaults and options to expect. Records 0 to 9 cover the ten types in order, and records 10 to
 * 13 are surplus text fields. The count is left at 14, so a caller that wants an acceptable
 * setting must lower it to 10.
 */
#include "middle_server_fixture.h"

void FillEveryType(MIDDLESERVERSETTING* s) {
  PutText(s->bytes, kMsServerNameBytes, "auth-gate.example");
  SetCount(s, 14);

  MSFIELD* f = SetField(s, 0, MSF_TEXT, "User ID", "userid");
  PutText(f->bytes + kMsfTextPart, 256, "guest");
  std::memcpy(f->bytes + kMsfTextPart + 256, "\x02\x03\x04\x09", 4);  // style, class, minimum, one byte

  f = SetField(s, 1, MSF_NUMBER, "Cost centre", "cost");
  PutValue<int32_t>(f->bytes + kMsfNumberPart, -5);
  f->bytes[kMsfNumberPart + 4] = 2;
  f->bytes[kMsfNumberPart + 5] = 7;
  PutValue<int32_t>(f->bytes + kMsfNumberPart + 8, -100);
  PutValue<int32_t>(f->bytes + kMsfNumberPart + 12, 2147483647);

  f = SetField(s, 2, MSF_YESNO, "Colour allowed", "colour");
  f->bytes[kMsfYesNoPart] = 1;
  PutText(f->bytes + kMsfYesNoPart + 1, 32, "Yes, in colour");
  PutText(f->bytes + kMsfYesNoPart + 33, 32, "No, black only");

  f = SetField(s, 3, MSF_DATE, "Release at", "release");
  PutValue<int16_t>(f->bytes + kMsfDatePart, 2026);
  const char* parts[] = {"12", "15", "23", "30", "-05", "30"};
  // The parts start after the two-byte year, 8 bytes each, and end at 2 + 8 * 6 = 50, where the
  // kind is written.
  for (int k = 0; k < 6; ++k) PutText(f->bytes + kMsfDatePart + 2 + 8 * k, 8, parts[k]);
  f->bytes[kMsfDatePart + 50] = 4;
  f->bytes[kMsfDatePart + 51] = 1;

  f = SetField(s, 4, MSF_FIXED, "Notice", "notice");
  // 255 characters leave one byte of the 256 for the terminating zero.
  PutText(f->bytes + kMsfFixedPart, 256, std::string(255, 'n'));

  f = SetField(s, 5, MSF_LIST, "Project", "project");
  PutText(f->bytes + kMsfListPart, 32, "p2");
  f->bytes[kMsfListPart + 32] = 5;
  for (int k = 0; k < kMsMaxOptions; ++k)
    SetOption(f->bytes + kMsfListOptions, k, Cat("p", std::to_string(k)), Cat("Project number ", std::to_string(k)));

  f = SetField(s, 6, MSF_OPTIONSET, "Flags", "flags");
  f->bytes[kMsfSetPart] = 3;
  // The names start after one leading byte. Twenty of 32 bytes reach offset 641, the byte set
  // next.
  for (int k = 0; k < kMsMaxOptions; ++k) PutText(f->bytes + kMsfSetPart + 1 + 32 * k, 32, Cat("flag ", std::to_string(k)));
  f->bytes[kMsfSetPart + 641] = 9;
  SetOption(f->bytes + kMsfSetOptions, 0, "a", "Alpha");
  SetOption(f->bytes + kMsfSetOptions, 1, "b", "Beta");

  f = SetField(s, 7, MSF_NODATA, "Separator", "sep");

  for (int i : {8, 9}) {
    f = SetField(s, i, static_cast<uint8_t>(i == 8 ? MSF_EXTTEXT1 : MSF_EXTTEXT2), Cat("Comment ", std::to_string(i)),
                 Cat("comment", std::to_string(i)));
    // Both comment types share one block layout at different offsets, so one loop fills them.
    uint8_t* block = f->bytes + (i == 8 ? kMsfExt1Part : kMsfExt2Part);
    PutText(block, 256, "a remark for the job");
    block[256] = 1;
    PutText(block + 257, 32, "hint");
    PutText(block + 289, 16, "short");
    std::memcpy(block + 305, "\x03\x02\x01", 3);
  }
  for (int i = 10; i < 14; ++i) SetField(s, i, MSF_TEXT, Cat("Beyond ", std::to_string(i)), "beyond");

  PutText(s->bytes + kMsTrailOffset, kMsTrailTextBytes, "Sign in to print");
}
