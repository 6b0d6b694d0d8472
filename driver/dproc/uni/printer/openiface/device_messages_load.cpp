/*
 * Loads the encryption setting and the error messages from one device data file; only the messages
 * are released here.
 */
#include "dproc/uni/printer/openiface/device_messages_load.h"

#include "common/cipher/encrypt_setting.h"
#include "common/devaccess/dxlk_messages.h"

void LoadDeviceAccessMessages(const DEVICEDATAREAD& data) {
  LoadEncryptionSetting(data.file);
  LoadDXLKErrorMessages(data.file);
}

void FreeDeviceAccessMessages() { FreeDXLKErrorMessages(); }
