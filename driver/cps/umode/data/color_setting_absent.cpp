// Until the device data file is read at attach the table is absent.
#include "data/color_setting_table.h"

const COLOR_SETTING_ENTRY* ColorSettingTable() { return nullptr; }
