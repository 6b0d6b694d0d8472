// The language words the device's middle-server setting is asked in.
#include <cstring>
#include <iterator>

#include "dproc/uni/printer/openiface/dxlk_session.h"

namespace {

// Matching ignores case, but the entry's own spelling is what gets copied, so the capitals here
// matter: the tag "EN" yields "En".
const char* const kMiddleServerLanguageTable[] = {
    "Ja", "En", "De", "Fr", "It", "Nl", "Es", "Da", "Cs", "Pt", "Sv", "No", "Fi", "Hu", "El", "Tr", "Zh_Tw",
    "Zh_Cn", "Ko", "Ru", "Hr", "Uk", "Ro", "Sl", "Ar", "Th", "Ms", "Pl",
    "aa", "ab", "af", "am", "as", "ay", "az", "ba", "be", "bg", "bh", "bi", "bn", "bo", "br", "ca", "co", "cy",
    "dz", "eo", "et", "eu", "fa", "fj", "fo", "fy", "ga", "gd", "gl", "gn", "gu", "ha", "he", "hi", "hy", "ia",
    "id", "ie", "ik", "is", "iu", "jw", "ka", "kk", "kl", "km", "kn", "ks", "ku", "ky", "la", "ln", "lo", "lt",
    "lv", "mg", "mi", "mk", "ml", "mn", "mo", "mr", "mt", "my", "na", "ne", "oc", "om", "or", "pa", "ps", "qu",
    "rm", "rn", "rw", "sa", "sd", "sg", "sh", "si", "sk", "sm", "sn", "so", "sq", "sr", "ss", "st", "su", "sw",
    "ta", "te", "tg", "ti", "tk", "tl", "tn", "to", "ts", "tt", "tw", "ug", "ur", "uz", "vi", "vo", "wo", "xh",
    "yi", "yo", "za", "zu", "Other",
};
// Catches a dropped comma, which would silently join two neighbouring literals into one entry.
static_assert(std::size(kMiddleServerLanguageTable) == 141);

}  // namespace

void ChooseMiddleServerLanguage(const char* tag, char (&word)[32]) {
  std::memset(word, 0, sizeof word);
  if (tag == nullptr) return;
  const char* chosen = tag;
  // These two tags carry a hyphen where the table has an underscore, so the loop below would not
  // find them.
  if (_stricmp(tag, "ZH-TW") == 0) {
    chosen = "Zh_Tw";
  } else if (_stricmp(tag, "ZH-CN") == 0) {
    chosen = "Zh_Cn";
  } else {
    // A tag without an entry, such as "en-US", is copied as given; it does not fall back to
    // "Other".
    for (const char* entry : kMiddleServerLanguageTable) {
      if (_stricmp(tag, entry) == 0) {
        chosen = entry;
        break;
      }
    }
  }
  // Copies at most 31 bytes, so a zero from the memset always ends the word.
  std::memcpy(word, chosen, strnlen(chosen, sizeof word - 1));
}
