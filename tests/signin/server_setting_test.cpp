// The authentication server list of dialog 2178 and its entries, headless
// on a recording view: the device's names on the servers it registered,
// device records that overrun their fields, and what OK stores.
#include <gtest/gtest.h>

#include <cstring>

#include "common/cipher/setting_cipher.h"
#include "common/contracts/dxlk_records.h"
#include "common/oemdev/oemdev.h"
#include "dproc/uni/printer/auth/server_setting_view.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"
#include "signin_support.h"
#include "support/model_fixture.h"

namespace {

// Builds a zeroed record and appends the servers in the order given, which the out-of-order case
// relies on. The caller must pass no more servers than the array holds. A name that fills its
// field is left without a terminator, as strncpy does.
DXLKCAPABILITY Capability(std::initializer_list<std::pair<int16_t, const char*>> servers) {
  DXLKCAPABILITY c{};
  for (const auto& [number, name] : servers) {
    DXLKSERVERENTRY& e = c.servers[c.serverCount++];
    e.number = number;
    std::strncpy(e.name, name, sizeof e.name);
  }
  return c;
}

std::vector<std::wstring> ListTexts(const RecordingDlgView& view) {
  std::vector<std::wstring> texts;
  for (int i = 0; i < view.ItemCount(kServerList); ++i) texts.push_back(view.ItemText(kServerList, i));
  return texts;
}

// Holds the controls that the fill, init and store functions address by id. A new control used by
// those functions has to be added here too.
RecordingDlgView ServerView() {
  RecordingDlgView view;
  for (int id : {kServerLabel, kServerList, kTreeDomainLabel, kTreeDomain, kExpenseCodeLabel, kExpenseCode,
                 kExpensePasswordLabel, kExpensePassword})
    view.Add(id);
  return view;
}

TEST(ServerRows, TheDevicesServersCarryItsNamesAndAStar) {
  const std::vector<SERVERROW> model = ModelServerRows();
  std::vector<SERVERROW> rows = model;
  ASSERT_EQ(rows.size(), 20u);
  // The literal is split because a hex escape takes every hex digit that follows: unsplit, the d
  // would become part of \xbc. The two bytes are the UTF-8 form of the u with diaeresis expected
  // below.
  UpdateServerRows(rows, Capability({{2, "North"}, {5, "S\xc3\xbc" "d"}}));
  RecordingDlgView view = ServerView();
  // The last argument is a server number, not a list index. Number 5 is the fifth row, so the
  // selection is index 4 while the item's data stays 5.
  FillServerList(view, kServerList, rows, 5);
  const std::vector<std::wstring> texts = ListTexts(view);
  ASSERT_EQ(texts.size(), 20u);
  EXPECT_EQ(texts[0], model[0].name);
  EXPECT_EQ(texts[1], L"*North");
  EXPECT_EQ(texts[4], L"*S\u00fcd");
  EXPECT_EQ(texts[5], model[5].name);
  EXPECT_EQ(view.GetSel(kServerList), 4);
  EXPECT_EQ(view.ItemData(kServerList, 4), 5);
  // A fresh copy for the next dialog knows nothing of this device.
  EXPECT_FALSE(ModelServerRows()[1].registered);
  EXPECT_EQ(ModelServerRows()[1].name, model[1].name);
}

TEST(ServerRows, DeviceRecordsThatOverrunTheirFieldsAreBounded) {
  // chosen is the server number to preselect; entries and selection are the list length and index
  // expected after the fill.
  struct Case {
    const char* what;
    DXLKCAPABILITY capability;
    int16_t chosen;
    size_t entries;
    int selection;
  };
  DXLKCAPABILITY overlong = Capability({{1, ""}});
  // Overwrites the whole field, terminator included, so a reader that trusts the terminator would
  // run on into the bytes behind it.
  std::memset(overlong.servers[0].name, 'A', sizeof overlong.servers[0].name);  // no terminator
  DXLKCAPABILITY tooMany = Capability({{1, "One"}});
  tooMany.serverCount = 999;  // more than the record holds
  DXLKCAPABILITY negative = Capability({{1, "One"}});
  negative.serverCount = -3;
  // Number 3 is registered with an empty name, so its row is dropped: 19 of 20 remain, and
  // choosing 3 selects nothing.
  DXLKCAPABILITY unnamed = Capability({{3, ""}});
  // Server 5 comes before server 2. The checks after the loop expect row 5 to be marked and row 2
  // to stay as the model has it.
  DXLKCAPABILITY unordered = Capability({{5, "Five"}, {2, "Two"}});
  const Case cases[] = {
      {"name without terminator", overlong, 1, 20, 0},
      {"count beyond the record", tooMany, 1, 20, 0},
      {"negative count", negative, 1, 20, 0},
      {"registered without a name is left out", unnamed, 3, 19, kNoItem},
      {"out of order: the later entry is not reached", unordered, 0, 20, kNoItem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from fresh rows, because UpdateServerRows changes them in place and marks
    // from one case would show in the next.
    std::vector<SERVERROW> rows = ModelServerRows();
    UpdateServerRows(rows, c.capability);
    RecordingDlgView view = ServerView();
    FillServerList(view, kServerList, rows, c.chosen);
    EXPECT_EQ(ListTexts(view).size(), c.entries);
    EXPECT_EQ(view.GetSel(kServerList), c.selection);
    // The longest device name gives 33 characters, the star and 32 more, well within the bound.
    for (const std::wstring& text : ListTexts(view)) EXPECT_LE(text.size(), 48u);
  }
  std::vector<SERVERROW> rows = ModelServerRows();
  UpdateServerRows(rows, overlong);
  // With no terminator to stop at, the name must end after 32 characters.
  EXPECT_EQ(rows[0].name, std::wstring(32, L'A'));
  rows = ModelServerRows();
  UpdateServerRows(rows, unordered);
  EXPECT_TRUE(rows[4].registered);
  EXPECT_FALSE(rows[1].registered);
}

TEST(ServerSettingView, OkStoresTheServerAndTheEnteredTexts) {
  ASSERT_TRUE(LoadModelCipher());
  ModelFixture model;
  auto oem = std::make_unique<OEMDEV>();
  oem->nServerSetting = 3;
  std::strcpy(oem->szTreeDomainName, "corp");
  std::strcpy(oem->szExpenseCodePassword, "1234");
  // Encrypts in place and keeps the returned length. The ciphertext may contain zero bytes, so
  // that length, not strlen, tells how much to decipher later.
  oem->nExpenseCodePasswordLen = static_cast<int16_t>(
      EncryptSettingString(nullptr, oem->szExpenseCodePassword, sizeof oem->szExpenseCodePassword));
  ASSERT_GT(oem->nExpenseCodePasswordLen, 0);
  RecordingDlgView view = ServerView();
  InitServerSettingView(view, *model.desc(), nullptr, nullptr, nullptr, *oem, ModelServerRows());
  // Server number 3 sits at index 2. The other way round, selecting index 6 below stores number 7.
  EXPECT_EQ(view.GetSel(kServerList), 2);
  EXPECT_EQ(view.GetText(kTreeDomain), L"corp");
  EXPECT_EQ(view.GetText(kExpensePassword), L"1234");
  // The model asks for none of the three entries: they are hidden and off.
  for (int id : {kTreeDomain, kExpenseCode, kExpensePassword}) {
    EXPECT_FALSE(view.IsVisible(id));
    EXPECT_FALSE(view.IsEnabled(id));
  }
  view.SetSel(kServerList, 6);
  view.SetText(kExpenseCode, L"77");
  view.SetText(kExpensePassword, L"9876");
  // The entries are hidden and disabled for this model, yet their texts are still stored, as the
  // checks on the expense code and password show.
  ASSERT_TRUE(StoreServerSetting(view, nullptr, oem.get()));
  EXPECT_EQ(oem->nServerSetting, 7);
  EXPECT_STREQ(oem->szExpenseCode, "77");
  // Looks at exactly four bytes, the length of the typed password, since ciphertext need not end
  // in a terminator.
  EXPECT_EQ(std::string(oem->szExpenseCodePassword, 4).find("9876"), std::string::npos) << "stored in the clear";
  // Copies the whole field because deciphering works in place and needs the full capacity; the
  // stored bytes stay untouched.
  std::string plain(oem->szExpenseCodePassword, sizeof oem->szExpenseCodePassword);
  ASSERT_GT(DecryptSettingString(nullptr, plain.data(), static_cast<uint32_t>(oem->nExpenseCodePasswordLen),
                                 static_cast<int32_t>(plain.size())),
            0);
  EXPECT_STREQ(plain.c_str(), "9876");
}

TEST(ServerSettingView, ADamagedStoredPasswordShowsEmpty) {
  ASSERT_TRUE(LoadModelCipher());
  auto oem = std::make_unique<OEMDEV>();
  // A negative length, a very large one and a small plausible one, each over bytes that were never
  // enciphered. Spelling out int16_t gives the list the type of the length field.
  for (int16_t length : {int16_t{-5}, int16_t{500}, int16_t{7}}) {
    SCOPED_TRACE(length);
    std::memset(oem->szExpenseCodePassword, 'x', sizeof oem->szExpenseCodePassword);
    oem->nExpenseCodePasswordLen = length;
    RecordingDlgView view = ServerView();
    InitServerSettingView(view, EmptyDevDesc(), nullptr, nullptr, nullptr, *oem, ModelServerRows());
    EXPECT_EQ(view.GetText(kExpensePassword), L"");
  }
}

}  // namespace

namespace {

// A password the stored form cannot hold keeps the dialog open with a
// warning instead of storing an empty password as if all were well.
TEST(ServerSettingView, APasswordTooLongToStoreKeepsTheDialogOpen) {
  ASSERT_TRUE(LoadModelCipher());
  auto oem = std::make_unique<OEMDEV>();
  RecordingDlgView view = ServerView();
  InitServerSettingView(view, EmptyDevDesc(), nullptr, nullptr, nullptr, *oem, ModelServerRows());
  view.SetText(kExpensePassword, std::wstring(70, L'7'));  // past what the edit's limit lets a user type
  // The refusal must show one warning and put the focus on the password, so the user can correct
  // it.
  EXPECT_FALSE(StoreServerSetting(view, nullptr, oem.get()));
  ASSERT_EQ(view.Boxes().size(), 1u);
  EXPECT_EQ(view.FocusedControl(), kExpensePassword);
  // Retries on the same view and settings: a refused store must not stop a later valid one.
  view.SetText(kExpensePassword, L"1234");
  EXPECT_TRUE(StoreServerSetting(view, nullptr, oem.get()));
}

}  // namespace
