#include "overlay/overlay_writers.h"

bool OverlayPagePasses(PDEVOBJ) { return false; }
bool IsSoftOverlayInFront(PDEVOBJ) { return false; }
void WriteSoftOverlayForm(PDEVOBJ, IPrintOemDriverPS*) {}
void WritePrinterOverlay(PDEVOBJ, IPrintOemDriverPS*) {}
void WriteSoftOverlayBehindPage(PDEVOBJ, IPrintOemDriverPS*) {}
void WritePrinterOverlayOnPage(PDEVOBJ, IPrintOemDriverPS*) {}
void WriteSoftOverlayFrontBracket(PDEVOBJ, IPrintOemDriverPS*) {}
void WriteSoftOverlayInFront(PDEVOBJ, IPrintOemDriverPS*) {}
void WriteFrontCoverPage(PDEVOBJ, IPrintOemDriverPS*) {}
void WriteBackCoverPage(PDEVOBJ, IPrintOemDriverPS*) {}
void WriteHalfSheetCompletion(PDEVOBJ, IPrintOemDriverPS*) {}
