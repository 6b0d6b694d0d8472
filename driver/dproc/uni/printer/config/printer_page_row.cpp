// The built-in stop icons of the printer pages (Configure, Settings).
#include "dproc/uni/printer/config/printer_page_row.h"

#include <iterator>

namespace {

void Orbisline(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.orbisline == 0 && f.deviceHostEmpty) r.Add(282);
}

void Row303(const STOPICONFACTS&, STOPICONROW& r, STOPICONEFFECTS&) { r.Add(303); }

void Row302(const STOPICONFACTS&, STOPICONROW& r, STOPICONEFFECTS&) { r.Add(302); }

void AuthenticationOption(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.standAlone && f.emfSpoolFeature &&
      !(f.factsCollected && (f.nt6OrLater || !f.printerConnection || f.devEmfSpool == 0)) && f.authDevOptionSelected) {
    r.Add(304, true);
  }
}

void Attestation(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (EmfSpoolOnOldConnection(f)) r.Add(304, true);
}

constexpr STOPICONRULE kRules[] = {
    {2222, &Orbisline},   {2262, &Row303},      {2264, &Row302}, {2502, &AuthenticationOption},
    {2534, &Attestation}, {2535, &Attestation},
};

}  // namespace

const PAGEROW kPrinterPageRow = {"printer/config", kRules, std::size(kRules), nullptr, nullptr, {}, nullptr};
