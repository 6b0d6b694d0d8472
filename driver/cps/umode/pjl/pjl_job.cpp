#include "pjl/pjl_job.h"

void WritePJLJobStart(PDEVOBJ, IPrintOemDriverPS*) {}

void WritePJLJobEnd(PDEVOBJ, IPrintOemDriverPS*) {}
