#include "stamps_fixture.h"

#include "common/xqf/xqf_reader.h"
#include "dproc/uni/marks/stamps/stamps_load.h"

StampsFixture::StampsFixture() {
  XQFHANDLE* file = XqfOpen(L"ZEPLOR_D.XQF");
  LoadStampsData(DEVICEDATAREAD{file, model_.desc()});
  XqfClose(file);
}
