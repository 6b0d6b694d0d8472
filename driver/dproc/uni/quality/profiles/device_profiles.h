// The colour profiles the device reports, as candidates for the user's
// lists: from the device open interface's answer (kind 8) or from the
// device library's SNMP query, both as a ProfileInfo block (RGB source,
// simulation and destination lists of 292-byte ANSI entries), then as
// PROFILEENTRY lists whose fourth field holds the colour-space code.
//
// Everything here is device input: counts are bounded, every text is read
// within its field (a field need not end with a terminator), and an entry
// whose location the model's "Prof_Location" list does not know is dropped.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <vector>

#include "common/contracts/ddproc_records.h"
#include "common/contracts/dxlk_records.h"
#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"
#include "dproc/uni/quality/profiles/profile_lists.h"

inline constexpr int32_t kColourSpaceRgb = 6;
inline constexpr int32_t kColourSpaceCmyk = 10;

// A ProfileInfo block in local memory (freed with LocalFree, as the device
// library's MIB_FreeProfileInfo does) built from the open interface's
// answer: usable ("On") scanner and monitor RGB profiles into the RGB source
// list, printer CMYK profiles into both the simulation and the destination
// list, every other entry dropped; null without memory.
ProfileInfo* SplitDeviceProfileAnswer(const DXLKPROFILEANSWER& answer);

// The device's profiles by list: RGB source, simulation, destination.
using DeviceProfileLists = std::array<std::vector<PROFILEENTRY>, kProfileListCount>;

// The lists of `info` as PROFILEENTRY lists: names converted from the ANSI
// code page and cut to 40 characters, the location keyword looked up in the
// description's "Prof_Location" list (an entry it does not know is left
// out), the colour-space code kept in the entry's fourth field. At most
// `kDeviceProfileLimit` entries of a list are taken.
inline constexpr uint32_t kDeviceProfileLimit = 256;
DeviceProfileLists BuildDeviceProfileEntries(const ProfileInfo* info, const DEVDESC& desc);

// The id of the first "Prof_Location" row whose keyword is exactly
// `keyword`; false when none is.
bool FindProfileLocationId(const DEVDESC& desc, const char* keyword, int32_t* id);

// The colour-space code kept in a device list's entry.
int32_t DeviceProfileColourSpace(const PROFILEENTRY& entry);
