/*
 * Each end of the range is settled separately: the field definition's value wins when that end has
 * one, otherwise the device description supplies it, so one range can mix both sources.
 */
#include "dproc/uni/printer/custompaper/custom_paper_range.h"

#include "common/resid/control_ids.h"
#include "dproc/uni/sheet/fields/edit_field_defs.h"

CustomPaperRange CustomPaperSizeRange(const DEVDESC& desc, bool width, bool finalCheck) {
  CustomPaperRange range{};
  const EDITFIELDDEF* def = FindEditFieldDef(width ? IDC_CUSTOM_PAPER_WIDTH : IDC_CUSTOM_PAPER_LENGTH);
  if (def != nullptr && def->minValue != kNoValue) {
    range.minTenths = def->minValue;
  } else if (width) {
    range.minTenths = desc.UserPaperWidthMin;
  } else {
    // finalCheck matters only here and for the maximum length; widths ignore it.
    range.minTenths = finalCheck ? desc.UserPaperMinLength : desc.UserPaperLengthMin;
  }
  if (def != nullptr && def->maxValue != kNoValue) {
    range.maxTenths = def->maxValue;
  } else if (width) {
    range.maxTenths = desc.UserPaperWidthMax;
  } else {
    range.maxTenths = finalCheck ? desc.UserPaperMaxLength : desc.UserPaperLengthMax;
  }
  return range;
}
