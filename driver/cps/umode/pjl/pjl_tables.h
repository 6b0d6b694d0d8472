// The line choices of the PJL header that depend on a single number: the
// stamp positions and colours, and the device's language.
#pragma once

const char* DateTimePositionLine(int value);
const char* PageNumberPositionLine(int value);
const char* DateTimeColorLine(int value);
const char* PageNumberColorLine(int value);
const char* HeaderFooterColorLine(int value);

// The language line for the Windows language identifier of the model's
// country; null when it names no language the table lists.
const char* LanguageLine(int language);
