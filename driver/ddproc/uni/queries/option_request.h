// The installed-option request and the device tests made before it.
#pragma once

#include "common/contracts/ddproc_records.h"
#include "ddproc/uni/queries/option_rules.h"
#include "ddproc/uni/snmp/snmp_get.h"

// Whether one variant applies to the device's answer.
bool VariantApplies(const OPTIONREQ_VARIANT& variant, const SnmpAnswer& answer);

// The value the device gives for one rule row: the first variant that
// applies; null when none does or a request failed (`*unanswered` set when
// nothing answered it).
const char* AnswerOptionRule(SnmpQuerySession& session, const OPTIONREQ_RULE& rule, bool* unanswered = nullptr);
