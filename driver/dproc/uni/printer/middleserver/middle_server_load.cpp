/*
 * Fills the dialog's global text table from its own section of the device data's file.
 */
#include "dproc/uni/printer/middleserver/middle_server_load.h"

#include "dproc/uni/model/attach/load_helpers.h"
#include "dproc/uni/printer/middleserver/middle_server_dialog.h"

void LoadMiddleServerTexts(const DEVICEDATAREAD& data) {
  ReadTexts(data.file, kDispInterimAuthenticSection, g_DispInterimAuthentic);
}
