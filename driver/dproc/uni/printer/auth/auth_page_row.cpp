#include "dproc/uni/printer/auth/auth_page_row.h"

#include "dproc/uni/printer/auth/auth_warning.h"

const PAGEROW kAuthPageRow = {
    .area = "printer/auth",
    .pageOpened = &CheckAuthenticationSetting,
};
