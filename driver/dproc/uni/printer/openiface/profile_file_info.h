// The colour profiles the device holds, read through the device open
// interface (file information of kind 8) for the profile management dialog.
#pragma once

// Hands the reader to the profile management dialog (an attach step).
void ProvideOpenInterfaceProfileRead();
