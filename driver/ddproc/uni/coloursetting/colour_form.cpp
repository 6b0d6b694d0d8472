/*
 * Moves values between the controls of a ColourView and the session's current OEMDEV, guided by
 * each control's descriptor (kind, field, width, profile entry) instead of code per template.
 * Filling must come before selecting or storing, because both look the choice up among the combo's
 * entries. Selecting is not read-only: a value the combo cannot show may be replaced in the record
 * too, so that both agree. A change is stored first and judged afterwards, which is why the whole
 * record is kept for the roll-back.
 */
#include "ddproc/uni/coloursetting/colour_form.h"

#include <algorithm>
#include <cstring>

#include "ddproc/uni/coloursetting/colour_controls.h"

namespace {

// None of these ids stands in a member's control list, so the loop in DisableForReadOnly cannot
// reach them and they are disabled by id.
constexpr int kGroupBoxes[] = {1501, 1506, 1473, 1523, 1630};

// Tells by exclusion: a new ColourKind counts as a combo unless it is named here.
bool IsCombo(ColourKind kind) { return kind != ColourKind::Check && kind != ColourKind::Radios; }

// The combos of one object from which StoreGraphicsFrom takes the graphics settings.
struct OBJECTCOMBOS {
  int rgbSource, intent, grey, halftone;
};
constexpr OBJECTCOMBOS kImageCombos = {1504, 1354, 1335, 1332};
constexpr OBJECTCOMBOS kTextCombos = {1509, 1353, 1334, 1330};

}  // namespace

bool ColourForm::Holds(int id) const {
  // A member lists the pair of radios once, under the image radio, so the text radio is looked up
  // by its partner's id.
  if (id == kTextRadio) id = kImageRadio;
  return std::find(member_.controls.begin(), member_.controls.end(), id) != member_.controls.end();
}

// A combo reacts to a choice and not to a click, a check box or radio the other way round. Check
// boxes of a single object, as opposed to the job, react only where the member sets
// edgeChecksChange.
bool ColourForm::HasChangeHandler(int id, bool comboChoice) const {
  const COLOURCONTROL* c = FindColourControl(id);
  if (c == nullptr || !Holds(id)) return false;
  if (IsCombo(c->kind)) return comboChoice;
  if (comboChoice) return false;
  if (c->kind == ColourKind::Check && c->object != ColourObject::Job) return member_.edgeChecksChange;
  return true;
}

const OPTIONITEM144* ColourForm::Rows(int id) const {
  const COLOURCONTROL* c = FindColourControl(id);
  return c != nullptr ? ColourOptionRows(c->table, session_.emptySession) : nullptr;
}

// Writes `base` only when it returns a source, so callers start it at 0.
const PROFILESOURCE* ColourForm::Profiles(int id, int32_t* base) const {
  const COLOURCONTROL* c = FindColourControl(id);
  if (c == nullptr) return nullptr;
  switch (c->kind) {
    case ColourKind::RgbSource:
      *base = kRgbProfileBase;
      return &session_.rgb;
    case ColourKind::Simulation:
      *base = kProfileBase;
      return &session_.simulation;
    case ColourKind::Destination:
      *base = kProfileBase;
      return &session_.destination;
    default:
      return nullptr;
  }
}

void ColourForm::FillCombo(int id) {
  const COLOURCONTROL* c = FindColourControl(id);
  if (c == nullptr || !IsCombo(c->kind) || !view_.Has(id)) return;
  int32_t base = 0;
  const PROFILESOURCE* profiles = Profiles(id, &base);
  const PROFILESOURCE none{};
  // Without profiles the combo still gets its option rows; only the second part of the list stays
  // empty.
  const bool offersProfiles = profiles != nullptr && !session_.emptySession && !member_.rgbValueOnly;
  FillProfileCombo(view_, id, Rows(id), offersProfiles ? *profiles : none, base);
}

void ColourForm::Fill() {
  for (int id : member_.controls) FillCombo(id);
  SelectAll();
}

void ColourForm::SelectAll() {
  for (int id : member_.controls) Select(id);
}

void ColourForm::Select(int id) {
  const COLOURCONTROL* c = FindColourControl(id);
  if (c == nullptr || !view_.Has(c->id)) return;
  OEMDEV& record = *session_.current;
  const int32_t value = ReadColourField(record, c->field, c->width);
  int32_t base = 0;
  const PROFILESOURCE* profiles = Profiles(c->id, &base);
  switch (c->kind) {
    case ColourKind::Option: {
      int index = -1;
      // The first entry with the stored value wins; index stays -1 when there is none.
      for (int i = 0, n = view_.Count(c->id); i < n && index < 0; ++i) {
        if (view_.Data(c->id, i) == value) index = i;
      }
      // With entries 0, 1, 2 and a stored 5, a control with this flag shows the first entry and
      // the record becomes 0. Without the flag the combo shows no choice, the record keeps 5, and
      // a later Store leaves it so.
      if (index < 0 && c->firstRowWhenMissing && view_.Count(c->id) > 0) {
        view_.Select(c->id, 0);
        Store(c->id);
        return;
      }
      view_.Select(c->id, index);
      return;
    }
    case ColourKind::RgbSource:
    case ColourKind::Simulation: {
      auto field = static_cast<int16_t>(value);
      SelectValueProfileCombo(view_, c->id, field, ColourEntry(record, c->entry), Rows(c->id), *profiles, base,
                              member_.rgbValueOnly);
      // The helper may have changed the value, to the profile's new place in the list or to the
      // first entry, so it goes back into the record at the field's own width.
      WriteColourField(record, c->field, c->width, field);
      return;
    }
    case ColourKind::Destination: {
      auto mode = static_cast<int16_t>(value);
      SelectDestinationCombo(view_, c->id, mode, ColourEntry(record, c->entry), *profiles);
      WriteColourField(record, c->field, c->width, mode);
      return;
    }
    case ColourKind::Check:
      view_.Check(c->id, value != 0);
      return;
    case ColourKind::Radios:
      // Any value other than 1 shows as text, so one of the two radios is always set.
      view_.Check(kImageRadio, value == 1);
      view_.Check(kTextRadio, value != 1);
      return;
  }
}

void ColourForm::Store(int id) {
  const COLOURCONTROL* c = FindColourControl(id);
  if (c == nullptr || !view_.Has(c->id)) return;
  OEMDEV& record = *session_.current;
  int32_t base = 0;
  const PROFILESOURCE* profiles = Profiles(c->id, &base);
  switch (c->kind) {
    case ColourKind::Option: {
      // A combo that shows no choice keeps its setting.
      const int selected = view_.Selected(c->id);
      if (selected >= 0) WriteColourField(record, c->field, c->width, static_cast<int32_t>(view_.Data(c->id, selected)));
      return;
    }
    case ColourKind::RgbSource:
    case ColourKind::Simulation: {
      auto field = static_cast<int16_t>(ReadColourField(record, c->field, c->width));
      StoreValueProfileCombo(view_, c->id, field, ColourEntry(record, c->entry), Rows(c->id), *profiles, base,
                             member_.rgbValueOnly);
      WriteColourField(record, c->field, c->width, field);
      return;
    }
    case ColourKind::Destination: {
      auto mode = static_cast<int16_t>(ReadColourField(record, c->field, c->width));
      StoreDestinationCombo(view_, c->id, mode, ColourEntry(record, c->entry), *profiles);
      WriteColourField(record, c->field, c->width, mode);
      return;
    }
    case ColourKind::Check:
      WriteColourField(record, c->field, c->width, view_.Checked(c->id) ? 1 : 0);
      return;
    case ColourKind::Radios:
      StoreRadios();
      return;
  }
}

// Reads the choices shown in the combos, not the image or text fields of the record, so the result
// does not depend on whether those combos were stored before.
void ColourForm::StoreGraphicsFrom(bool image) {
  const OBJECTCOMBOS& from = image ? kImageCombos : kTextCombos;
  OEMDEV& record = *session_.current;
  const struct {
    int source;
    uint8_t* target;
  } group[] = {{from.intent, &record.ColorGraphics.nColorChg},
               {from.grey, &record.ColorGraphics.nMkBlack},
               {from.halftone, &record.ColorGraphics.nScreen}};
  for (const auto& g : group) {
    // Template 124 lists no 1335, for example, so its image radio sets ColorGraphics.nMkBlack to
    // 0, while its text radio copies the choice of 1334.
    if (!Holds(g.source)) {
      *g.target = 0;  // the template has no such combo for that object
      continue;
    }
    // A combo that is listed but absent from the view, or shows no choice, leaves the graphics
    // field as it was.
    const int selected = view_.Has(g.source) ? view_.Selected(g.source) : -1;
    if (selected >= 0) *g.target = static_cast<uint8_t>(view_.Data(g.source, selected) & 0xFF);
  }
  if (member_.graphicsSource == GraphicsSourceCopy::None || !view_.Has(from.rgbSource)) return;
  const int selected = view_.Selected(from.rgbSource);
  if (selected < 0) return;
  const int32_t value = static_cast<int32_t>(view_.Data(from.rgbSource, selected) & 0xFFFF);
  record.nGraphicsRGBColor = static_cast<int16_t>(value);
  if (member_.graphicsSource == GraphicsSourceCopy::ValueOnly) return;
  // The graphics entry as the graphics combo would store that choice.
  const PROFILEENTRY* profile = nullptr;
  if (value >= kRgbProfileBase && session_.rgb.list != nullptr && value - kRgbProfileBase < session_.rgb.list->count) {
    profile = &session_.rgb.list->rows[value - kRgbProfileBase];
  }
  // Cleared first, so that an option row leaves nothing of an earlier profile behind; only its
  // name is written below. A value that matches neither a profile nor a row leaves the entry
  // empty.
  std::memset(&record.GraphRGBSc, 0, sizeof record.GraphRGBSc);
  if (profile != nullptr) {
    record.GraphRGBSc = *profile;
    return;
  }
  for (const OPTIONITEM144* row = ColourOptionRows("Graph_RGBProf", session_.emptySession);
       row != nullptr && row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == value) {
      wcsncpy_s(record.GraphRGBSc.szProfileName, std::size(record.GraphRGBSc.szProfileName), row->name, _TRUNCATE);
      break;
    }
  }
}

void ColourForm::StoreRadios() {
  if (!view_.Has(kImageRadio)) return;
  const bool image = view_.Checked(kImageRadio);
  session_.current->nColorGraphics = image ? 1 : 0;
  StoreGraphicsFrom(image);
}

void ColourForm::StoreAll() {
  // Where the member lists the radios, their turn copies the graphics settings again, so a combo
  // changed after the last radio click still reaches them.
  for (int id : member_.controls) Store(id);
}

bool ColourForm::Change(int id, const std::function<int(int)>& check) {
  // The whole record is kept, not one field: storing a radio writes several graphics settings, and
  // a profile combo writes its entry as well as its value.
  const OEMDEV before = *session_.current;
  Store(id);
  const int answer = check ? check(id) : 0;
  if (answer != kPassDeclined && answer != kPassRefused) return true;
  *session_.current = before;
  Select(id);
  return false;
}

void ColourForm::ApplyDefaults(const OEMDEV& defaults) {
  auto* to = reinterpret_cast<uint8_t*>(session_.current);
  const auto* from = reinterpret_cast<const uint8_t*>(&defaults);
  for (ColourDefault setting : member_.defaults) {
    // Offsets taken from OEMDEV fit both records, so the bytes can be copied without knowing the
    // field's type.
    for (const COLOURRANGE& r : ColourDefaultRanges(setting)) std::memcpy(to + r.offset, from + r.offset, r.size);
  }
}

void ColourForm::DisableForReadOnly() {
  for (int id : member_.controls) {
    const COLOURCONTROL* c = FindColourControl(id);
    if (c == nullptr) continue;
    const bool combo = IsCombo(c->kind);
    // This mode skips check boxes, and the tests below also spare the labels, group boxes and
    // profile buttons.
    if (member_.readOnly == ColourReadOnly::CombosRadiosDefault && !combo && c->kind != ColourKind::Radios) continue;
    view_.Enable(c->id, false);
    if (c->kind == ColourKind::Radios) view_.Enable(kTextRadio, false);
    // A label id equal to the control's own id means there is no separate label to disable.
    if (member_.readOnly == ColourReadOnly::Everything && c->label != c->id) view_.Enable(c->label, false);
  }
  view_.Enable(kDefaultButton, false);
  if (member_.readOnly != ColourReadOnly::Everything) return;
  for (int id : kGroupBoxes) view_.Enable(id, false);
  view_.Enable(kManageProfiles, false);
  view_.Enable(kDownloadManager, false);
}
