// The unit rule: what a record's settings ask of a unit the printer may lack
// (the duplex unit, the finisher and its kits) and what they become when its
// installed options say the unit is not installed. The rendering plug-in lays
// it on every job against the printer's stored options, the record the job
// goes by; the printing preferences ask it which of those options their read
// of the device has not stored, and say so.
#pragma once

#include <cstdint>

#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption.h"
#include "common/oemdev/oemdev.h"

// The settings that need a unit, in the order of the notes.
enum class JobUnit : uint8_t { TwoSided, Booklet, Staple, HolePunch, Fold, CenterStapleFold, FinisherTray };
inline constexpr int kJobUnitCount = 7;

// The installed option the setting needs ("OpDuplex", "OpStaplerUnit" ...).
const char* JobUnitOption(JobUnit unit);
// The setting as a job's note names it ("two-sided printing", "stapling" ...).
const WCHAR* JobUnitSetting(JobUnit unit);
// What the job does without it ("it prints on one side" ...).
const WCHAR* JobUnitInstead(JobUnit unit);

// Whether `option` of `list` is chosen "not installed" in `opt`: its chosen
// choice is "Dis" + the option's keyword (any case). An option the list
// lacks, or a record whose choice names none of the option's, counts as
// installed: the rule gives up only what the record says is not there.
bool IsOptionNotInstalled(const DEVOPTITEM* list, const DEVOPTION* opt, const char* option);

// The settings of `oem` whose unit `opt` says is not installed are switched
// off (two-sided and booklet printing become one-sided, an output tray of
// the finisher gives way to the printer's own choice of the model's output
// trays). Answers a bit (1 << JobUnit) for each setting given up; the record
// is changed only then.
uint32_t DropUnitsNotFitted(const DEVDESC& desc, const DEVOPTION* opt, const DEVOPTITEM* list, OEMDEV* oem);

// The installed options a job's trays and units depend on (the tray options
// and the unit options) whose choice differs between `a` and `b`: their
// names as the list shows them, joined by ", " into `names` (cut to
// `capacity` characters, terminated). Answers how many differ.
int JobOptionsDiffering(const DEVOPTITEM* list, const DEVOPTION* a, const DEVOPTION* b, WCHAR* names,
                        size_t capacity);
