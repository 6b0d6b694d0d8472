// What each plug-in says about itself through GetInfo, case by case.
#include <cstring>

#include "com_ref.h"
#include "common/host/plugin_server.h"
#include "plugin_cases.h"

namespace {

constexpr DWORD kUntouched = 0xA5A5A5A5;  // last error and *pcbNeeded before the call
constexpr int kNoBuffer = -1;

struct GetInfoCase {
  DWORD mode;
  int buffer_size;  // kNoBuffer: null buffer
  bool with_needed;
  HRESULT result;
  DWORD last_error;  // kUntouched when the call must leave it
  DWORD needed;      // kUntouched when the call must leave it
  DWORD value;       // written on S_OK
};

constexpr DWORD kSig = plugin_server::kSignature;

// The user-interface plug-in answers the publisher question only with room
// for a DWORD, and then refuses it.
const GetInfoCase kUserInterfaceCases[] = {
    {OEMGI_GETSIGNATURE, 4, true, S_OK, kUntouched, 4, kSig},
    {OEMGI_GETVERSION, 8, true, S_OK, kUntouched, 4, 1},
    {OEMGI_GETSIGNATURE, 3, true, E_FAIL, ERROR_INSUFFICIENT_BUFFER, 4, 0},
    {OEMGI_GETVERSION, kNoBuffer, true, E_FAIL, ERROR_INSUFFICIENT_BUFFER, 4, 0},
    {OEMGI_GETPUBLISHERINFO, 8, true, E_FAIL, ERROR_NOT_SUPPORTED, 0, 0},
    {OEMGI_GETPUBLISHERINFO, 3, true, E_FAIL, ERROR_INSUFFICIENT_BUFFER, 4, 0},
    {OEMGI_GETINTERFACEVERSION, 4, true, E_FAIL, ERROR_INVALID_PARAMETER, kUntouched, 0},
    {5, 4, true, E_FAIL, ERROR_INVALID_PARAMETER, kUntouched, 0},
    {OEMGI_GETSIGNATURE, 4, false, E_FAIL, ERROR_INVALID_PARAMETER, kUntouched, 0},
};

// The rendering plug-in tells the publisher record's size and nothing more.
const GetInfoCase kRenderingCases[] = {
    {OEMGI_GETSIGNATURE, 4, true, S_OK, kUntouched, 4, kSig},
    {OEMGI_GETVERSION, 8, true, S_OK, kUntouched, 4, 1},
    {OEMGI_GETSIGNATURE, 3, true, E_FAIL, ERROR_INSUFFICIENT_BUFFER, 4, 0},
    {OEMGI_GETVERSION, kNoBuffer, true, E_FAIL, ERROR_INSUFFICIENT_BUFFER, 4, 0},
    {OEMGI_GETPUBLISHERINFO, 8, true, E_FAIL, kUntouched, 8, 0},
    {OEMGI_GETINTERFACEVERSION, 4, true, E_FAIL, ERROR_INVALID_PARAMETER, kUntouched, 0},
    {5, 4, true, E_FAIL, ERROR_INVALID_PARAMETER, kUntouched, 0},
    {OEMGI_GETSIGNATURE, 4, false, E_FAIL, ERROR_INVALID_PARAMETER, kUntouched, 0},
};

TEST_P(PluginTest, GetInfoAnswersCaseByCase) {
  ComRef<IPrintOemCommon> plugin(static_cast<IPrintOemCommon*>(Create()));
  ASSERT_TRUE(plugin);
  bool ui = GetParam().clsid == &CLSID_OEMUI;
  const GetInfoCase* begin = ui ? std::begin(kUserInterfaceCases) : std::begin(kRenderingCases);
  const GetInfoCase* end = ui ? std::end(kUserInterfaceCases) : std::end(kRenderingCases);
  for (const GetInfoCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(testing::Message() << "mode " << c->mode << ", buffer " << c->buffer_size);
    unsigned char buffer[8];
    std::memset(buffer, 0xCC, sizeof buffer);
    DWORD needed = kUntouched;
    SetLastError(kUntouched);
    HRESULT result =
        plugin->GetInfo(c->mode, c->buffer_size == kNoBuffer ? nullptr : buffer,
                        c->buffer_size == kNoBuffer ? 0 : c->buffer_size, c->with_needed ? &needed : nullptr);
    DWORD last_error = GetLastError();
    EXPECT_EQ(result, c->result);
    EXPECT_EQ(last_error, c->last_error);
    if (c->with_needed) {
      EXPECT_EQ(needed, c->needed);
    }
    unsigned char expected[8];
    std::memset(expected, 0xCC, sizeof expected);
    if (c->result == S_OK) std::memcpy(expected, &c->value, sizeof c->value);
    EXPECT_EQ(std::memcmp(buffer, expected, sizeof buffer), 0) << "only a successful answer writes, and 4 bytes";
  }
}

}  // namespace
