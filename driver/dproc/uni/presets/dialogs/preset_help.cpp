/*
 * Supplies the preset dialogs' context help with static tables of control and topic pairs. A table
 * carries no length, so its closing pair of zeros is what ends a lookup and has to stay last.
 */
#include "dproc/uni/presets/dialogs/preset_help.h"

#include "common/help/dialog_help.h"

namespace {

// Pairs of control and topic, one pair to a line.
// clang-format off
const DWORD kSaveIds[] = {
    1900, 9600,
    1901, 9600,
    1902, 9630,
    1903, 9630,
    1904, 9620,
    1905, 9610,
    1906, 9610,
    0, 0};

// Control numbers repeat between tables with other topics: 1901 leads to 9600 in the save table
// and to 9720 here, so a table fits only its own dialog.
const DWORD kEditIds[] = {
    1917, 9650,
    1907, 9650,
    1918, 9660,
    1908, 9670,
    1909, 9680,
    1910, 9690,
    1911, 9700,
    1912, 9710,
    1900, 9720,
    1901, 9720,
    1902, 9740,
    1903, 9740,
    1904, 9750,
    1905, 9730,
    1906, 9730,
    1913, 9760,
    1914, 9770,
    1915, 9780,
    1199, kNoHelp,
    1235, kNoHelp,
    0, 0};

const DWORD kOptionIds[] = {
    1919, 9850,
    1920, 9860,
    1921, 9870,
    1922, 9880,
    1923, 9890,
    1924, 9900,
    1925, 9910,
    1926, 9920,
    1928, 9921,
    1034, 9923,
    1032, 9510,
    0, 0};
// clang-format on

}  // namespace

const DWORD* SaveEasySetHelpIds() { return kSaveIds; }
const DWORD* EditEasySetHelpIds() { return kEditIds; }
const DWORD* EasySetOptHelpIds() { return kOptionIds; }
