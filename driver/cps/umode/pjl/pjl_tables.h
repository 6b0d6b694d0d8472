// The line choices of the PJL header that depend on a single number: the
// stamp positions and colours, and the device's language.
#pragma once

const char* DateTimePositionLine(int value);
const char* PageNumberPositionLine(int value);
const char* DateTimeColorLine(int value);
const char* PageNumberColorLine(int value);
const char* HeaderFooterColorLine(int value);

// The language line for the device description's country value; null when
// the value names no language.
const char* LanguageLine(int country);
