/*
 * Answers the data accessors from globals that the setters fill; the description is borrowed, so
 * it must outlive its use, and null gives EmptyDevDesc().
 */
#include "render_data_double.h"

#include "cps/umode/data/macro_tables.h"
#include "cps/umode/data/render_device.h"

namespace {
const DEVDESC* g_desc = nullptr;
int g_keyId = 1;
int g_modelId = 0;
}  // namespace

void SetTestDevDesc(const DEVDESC* desc) { g_desc = desc; }
void SetTestPjlKey(int keyId, int modelId) {
  g_keyId = keyId;
  g_modelId = modelId;
}

const DEVDESC& RenderDevDesc() { return g_desc != nullptr ? *g_desc : EmptyDevDesc(); }
int PjlKeyId() { return g_keyId; }
int PjlModelId() { return g_modelId; }
