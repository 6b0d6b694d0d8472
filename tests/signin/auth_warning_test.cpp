// The once-per-sheet warning of the document pages when the printer requires
// its users to sign in and the document names no user.
#include <gtest/gtest.h>

#include <cstring>

#include "common/devoption/devoption_build.h"
#include "common/devoption/devoption_list.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/printer/auth/auth_warning.h"
#include "page_fixture.h"

namespace {

// The model's device option list as the library holds it, for one test.
class LibraryOptionList {
 public:
  LibraryOptionList() {
    XQFHANDLE* h = XqfOpen(L"ZEPLOR_D.XQF");
    if (h == nullptr) return;
    int count = 0;
    list_ = BuildDevOptionList(h, false, &defaults_, &count);
    XqfClose(h);
    SetLibraryDevOptionList(list_);
  }
  ~LibraryOptionList() {
    SetLibraryDevOptionList(nullptr);
    FreeDevOptionList(list_);
  }
  LibraryOptionList(const LibraryOptionList&) = delete;
  LibraryOptionList& operator=(const LibraryOptionList&) = delete;
  const DEVOPTITEM* list() const { return list_; }
  // The printer's choices before anyone changed them.
  const DEVOPTION& defaults() const { return defaults_; }

 private:
  DEVOPTITEM* list_ = nullptr;
  DEVOPTION defaults_{};
};

struct WARNCASE {
  const char* authentication;
  uint8_t userType;
  const wchar_t* userName;
  bool warned;
};

TEST(AuthenticationWarning, OnlyWhenTheDeviceRequiresAUserAndNoneIsNamed) {
  LibraryOptionList options;
  ASSERT_NE(options.list(), nullptr);
  const WARNCASE cases[] = {
      {"DevUserAuthentic_Dis", 1, L"", false},
      {"DevUserAuthentic_Engin", 1, L"", true},
      {"DevUserAuthentic_GeneralSV", 1, L"", true},
      {"DevUserAuthentic_Engin", 1, L"alice", false},
      {"DevUserAuthentic_Engin", 0, L"", false},     // a public user needs no name
      {"DevUserAuthentic_Engin", 7, L"bob", true},   // a user type the record cannot hold names no user
  };
  for (const WARNCASE& c : cases) {
    SCOPED_TRACE(c.authentication);
    PageFixture f({});
    f.devOption() = options.defaults();
    ASSERT_TRUE(SetDevOptionValue(&f.devOption(), options.list(), "DevUserAuthentication", c.authentication));
    f.oem().nUserAuthType = c.userType;
    std::memset(f.oem().szRecipientUserName, 0, sizeof f.oem().szRecipientUserName);
    std::wcscpy(f.oem().szRecipientUserName, c.userName);
    EXPECT_EQ(AuthenticationUserMissing(&f.devOption(), options.list(), f.oem()), c.warned);
    WarnAuthenticationUserOnce(f.view, &f.page);
    ASSERT_EQ(f.view.Boxes().size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_NE(f.view.Boxes()[0].style & MB_ICONWARNING, 0u);
    }
    // The session has had its turn: a second page stays quiet.
    WarnAuthenticationUserOnce(f.view, &f.page);
    EXPECT_EQ(f.view.Boxes().size(), c.warned ? 1u : 0u);
    EXPECT_EQ(f.work().authWarningShown, 1);
  }
}

TEST(AuthenticationWarning, APrinterWithoutTheOptionRequiresNothing) {
  PageFixture f({});
  f.oem().nUserAuthType = 1;
  f.oem().szRecipientUserName[0] = L'\0';
  EXPECT_FALSE(AuthenticationUserMissing(&f.devOption(), nullptr, f.oem()));
  EXPECT_FALSE(AuthenticationUserMissing(nullptr, nullptr, f.oem()));
}

}  // namespace
