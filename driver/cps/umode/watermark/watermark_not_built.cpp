// The watermark writers are not built yet: jobs carry no watermark.
#include "watermark/watermark_writers.h"

void WriteWatermarkSetup(PDEVOBJ, IPrintOemDriverPS*) {}
void WriteWatermarkMatrix(PDEVOBJ, IPrintOemDriverPS*) {}
void WriteWatermarkPage(PDEVOBJ, IPrintOemDriverPS*) {}
