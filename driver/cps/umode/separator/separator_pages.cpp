#include "separator/separator_pages.h"

void WriteSeparatorStartPage(PDEVOBJ, IPrintOemDriverPS*) {}

void WriteSeparatorEndPage(PDEVOBJ, IPrintOemDriverPS*) {}
