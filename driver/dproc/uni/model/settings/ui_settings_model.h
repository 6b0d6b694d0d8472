// The settings model as this library built it at attach.
#pragma once

#include "common/settings/settings_model.h"

SETTINGSMODEL UiSettingsModel();
