#include "dproc/uni/model/features/msg_str_block.h"

HGLOBAL AllocMsgStrBlock() { return GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(MSGSTRBLOCK)); }
