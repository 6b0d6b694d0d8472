// The installed-option request and the device tests made before it.
#pragma once

#include "common/contracts/ddproc_records.h"
#include "ddproc/uni/queries/option_rules.h"
#include "ddproc/uni/snmp/snmp_get.h"

// Whether one variant applies to the device's answer.
bool VariantApplies(const OPTIONREQ_VARIANT& variant, const SnmpAnswer& answer);

// The value the device gives for one rule row into `value`: the first
// variant that applies. A number none of a row's number variants expects is
// given in the variants' own form ("500MB" beside "512MB" for 512), so the
// caller can say what the device reported and no choice names. False (the
// value empty) when nothing applies or a request failed (`*unanswered` set
// when nothing answered it).
bool AnswerOptionRule(SnmpQuerySession& session, const OPTIONREQ_RULE& rule, char (&value)[32],
                      bool* unanswered = nullptr);
