// The printer-wide sections that only settings files carry: device options,
// tray paper, device-address acquisition, initial switches, the
// device-management switch and the custom paper forms. Counts beyond the
// record's room (64 options, 10 forms) or below 0 fail the section.
#pragma once

#include "dproc/uni/presets/exchange/codec/settings_field.h"
#include "dproc/uni/presets/exchange/codec/settings_work.h"

void CodecDeviceOption(CodecPass& pass, DEVOPTION* opt);
void CodecSourceTray(CodecPass& pass, DEVOPTION* opt);
void CodecAcquisition(CodecPass& pass, DEVOPTION* opt);
void CodecInitialSetting(CodecPass& pass, DEVOPTION* opt);
void CodecOrbisline(CodecPass& pass, DEVOPTION* opt);
void CodecCustomPaper(CodecPass& pass, CUSTOMPAPERDATA* papers);
