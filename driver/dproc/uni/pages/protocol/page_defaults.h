// The Default buttons of the pages: the page's own fields copied from the
// default record, then one rules pass over the whole page when anything
// changed.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "dproc/uni/pages/protocol/page_services.h"

// One field of the record by place and width.
struct FIELDSPAN {
  size_t offset;
  size_t size;
};

// Copies the fields from `defaults` into `oem`; true when any differed.
bool CopyDefaultFields(OEMDEV& oem, const OEMDEV& defaults, std::initializer_list<FIELDSPAN> fields);

// After a Default button: when `changed`, the rules over the whole page, the
// hints and the changed sheet with the untitled preset.
void ReportDefaults(PAGEENV& env, bool changed);
