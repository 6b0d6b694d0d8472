// Enabling, resetting and disabling the record of one device context.
#pragma once

#include <windows.h>

#include "common/render_pdev/render_pdev.h"
#include "common/plugin_devmode/job_settings_check.h"

// Makes the PDEV's job (its settings checked once, here), fills a zeroed
// record for the host's PDEV and adjusts the host's GDIINFO and DEVINFO for
// the job's settings; `device` is the name the host gave the device (the
// printer's, as the application named it); the settings are checked against
// `limits` and `defaults` too. False without memory for the job.
bool EnablePdevWorker(PDEVOBJ pdevobj, const WCHAR* device, GDIINFO* gdi, DEVINFO* dev, const DRVENABLEDATA* host,
                      RENDER_PDEV* pdev, const PAGELIMITS& limits, const OEMDEV& defaults);

// The record of a PDEV whose plug-in lacks its data whole: the host's
// functions only, no job. The device context serves what an application
// asks of the printer (its capabilities); a document on it is refused as it
// starts.
void EnableHostOnlyPdev(const DRVENABLEDATA* host, RENDER_PDEV* pdev);

// Carries a document in progress from the old record to the new one and
// marks whether the page set-up changed.
void ResetPdevWorker(PDEVOBJ old_obj, PDEVOBJ new_obj);

// Frees what the record holds, then the record.
void DisablePdevWorker(PDEVOBJ pdevobj);
