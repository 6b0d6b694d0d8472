// Version and identity of the driver set, shown in every library's version
// resource. Plain #defines: the resource compiler reads this file too.
#ifndef ZEPLOR_RESID_PRODUCT_VERSION_H
#define ZEPLOR_RESID_PRODUCT_VERSION_H

#define ZEPLOR_VERSION_BINARY 1, 0, 0, 0
#define ZEPLOR_VERSION_TEXT "1.00.0.0"
#define ZEPLOR_COMPANY_NAME "VELMORA"
#define ZEPLOR_PRODUCT_NAME "VELMORA lumero M5X printer driver"

#endif  // ZEPLOR_RESID_PRODUCT_VERSION_H
