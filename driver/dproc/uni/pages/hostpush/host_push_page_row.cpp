/*
 * Hooks the host item push into the sheet's settings-replaced step.
 */
#include "dproc/uni/pages/hostpush/host_push_page_row.h"

#include "dproc/uni/pages/hostpush/host_record_push.h"

const PAGEROW kHostPushPageRow = {
    .area = "pages/hostpush",
    .settingsReplaced = &PushSettingsToHostItems,
};
