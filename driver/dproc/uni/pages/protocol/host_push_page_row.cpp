/*
 * Enters PushSettingsToHostItems as this area's settingsReplaced handler.
 */
#include "dproc/uni/pages/protocol/host_push_page_row.h"

#include "dproc/uni/pages/protocol/host_settings_push.h"

const PAGEROW kHostPushPageRow = {
    .area = "pages/protocol",
    .settingsReplaced = &PushSettingsToHostItems,
};
