// The dispatcher's steps at each injection point: unknown points, the
// copy-count clamp, an ordinary job and the overlay-form recording mode.
#include <windows.h>

#include "inject_fixture.h"

namespace {

// A temporary file whose handle the user-interface plug-in would hand over
// for a form being recorded.
HANDLE CreateFormFile() {
  WCHAR folder[MAX_PATH];
  WCHAR path[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  GetTempFileNameW(folder, L"frm", 0, path);
  return CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

}  // namespace

TEST_F(InjectTest, PointsWithoutStepsWriteNothingAndReportSuccess) {
  SetNup(2, 0);
  oem_->bRotate180 = 1;
  auto job = Enable();
  job->set_document(Pages(1));
  ASSERT_TRUE(job->StartDoc(L"doc", 1));
  const DWORD points[] = {PSINJECT_PSADOBE, 13, 21, 99, PSINJECT_PAGENUMBER, PSINJECT_PAGETRAILER, 104, 106, 5000};
  for (DWORD point : points) {
    DWORD result = 7;
    EXPECT_EQ(host_->plugin()->Command(job->devobj(), point, nullptr, 0, &result), S_OK);
    EXPECT_EQ(result, 0u) << point;
  }
  job->Inject(PSINJECT_PSADOBE);
  job->Inject(PSINJECT_PAGETRAILER);
  job->Inject(DWORD{104});
  for (const auto& injection : job->injections()) EXPECT_EQ(injection.text, "") << injection.point;
}

TEST_F(InjectTest, CopyCountIsLoweredToTheDeviceMaximumAtTheStreamStart) {
  struct Case {
    short asked, kept;
  } cases[] = {{20000, 9999}, {9999, 9999}, {5, 5}};
  for (const Case& c : cases) {
    devmode_.dmCopies = c.asked;
    auto job = Enable();
    job->Inject(PSINJECT_BEGINSTREAM);
    EXPECT_EQ(devmode_.dmCopies, c.kept) << c.asked;
  }
}

TEST_F(InjectTest, OrdinaryJobGetsNoWrappersAndTheRotationWhenAsked) {
  oem_->bRotate180 = 1;
  auto job = Print(1);
  // The PJL job header opens the stream and the end of job closes it.
  EXPECT_TRUE(StartsWith(At(*job, PSINJECT_BEGINSTREAM)[0], "\x1b%-12345X@PJL"));
  EXPECT_TRUE(Contains(At(*job, PSINJECT_ENDSTREAM)[0], "@PJL EOJ"));
  // The page matrix and the five real clip operators end the set-up.
  const std::string setup_end = At(*job, PSINJECT_ENDSETUP)[0];
  EXPECT_TRUE(StartsWith(setup_end, "/wmsetup [ 72 600 V 0 0 -72 600 V "));
  EXPECT_TRUE(Contains(setup_end,
                       "userdict begin /realrectclip /rectclip load def end\n"
                       "userdict begin /realclippath /clippath load def end\n"
                       "userdict begin /realinitclip /initclip load def end\n"
                       "userdict begin /realclip /clip load def end\n"
                       "userdict begin /realeoclip /eoclip load def end\n"));
  const std::string all = All(*job);
  EXPECT_FALSE(Contains(all, "false{"));
  EXPECT_FALSE(Contains(all, "definenup"));
  ASSERT_EQ(At(*job, PSINJECT_BEGINPAGESETUP).size(), 1u);
  EXPECT_EQ(At(*job, PSINJECT_BEGINPAGESETUP)[0], "currentpagedevice /PageSize get aload pop translate 180 rotate\n");
  // Automatic scaling on the document's own paper: no fit, shift or zoom.
  EXPECT_EQ(At(*job, PSINJECT_ENDPAGESETUP)[0], "");
  EXPECT_EQ(At(*job, PSINJECT_SHOWPAGE)[0], "");
}

TEST_F(InjectTest, FormSettingWithoutHandedFilePrintsAsAnOrdinaryJob) {
  oem_->bCreateForm = 1;
  auto job = Print(2);
  EXPECT_FALSE(Contains(All(*job), "false{"));
  for (const std::string& text : At(*job, PSINJECT_SHOWPAGE)) EXPECT_EQ(text, "");
  EXPECT_EQ(At(*job, PSINJECT_EOF)[0], "");
}

TEST_F(InjectTest, RecordedFormWrapsEachSectionAndCommentsOutTheHostsShowPage) {
  oem_->bCreateForm = 1;
  SetNup(1, 0);
  auto job = Enable();
  HANDLE form = CreateFormFile();
  ASSERT_NE(form, INVALID_HANDLE_VALUE);
  ASSERT_EQ(job->Escape(OEMESC_SET_FORMFILE, sizeof(form), &form, 0, nullptr), 1u);
  job->Print(Pages(3), L"form", 1);

  EXPECT_EQ(At(*job, PSINJECT_BEGINSTREAM)[0], "");  // no PJL header
  EXPECT_EQ(At(*job, PSINJECT_ENDSTREAM)[0], "");    // no end of job
  EXPECT_EQ(At(*job, PSINJECT_BEGINPROLOG)[0], "false{\r\n");
  const std::string prolog_end = At(*job, PSINJECT_ENDPROLOG)[0];
  EXPECT_TRUE(Contains(prolog_end, "%%BeginResource: file Pscript_Nup 5.0 0\r\n"));
  EXPECT_TRUE(EndsWith(prolog_end, "}if\r\n"));
  EXPECT_TRUE(StartsWith(At(*job, PSINJECT_BEGINSETUP)[0], "false{\r\n"));
  const std::string setup_end = At(*job, PSINJECT_ENDSETUP)[0];
  EXPECT_TRUE(EndsWith(setup_end, "}if\r\n"));

  // 2-up: the second page leaves the dictionaries before its wrapper; the
  // third starts a sheet inside its wrapper and ends with the comment mark.
  const auto page_setups = At(*job, PSINJECT_BEGINPAGESETUP);
  ASSERT_EQ(page_setups.size(), 3u);
  EXPECT_TRUE(StartsWith(page_setups[0], "false{\r\n"));
  EXPECT_EQ(page_setups[1], "/definenup where {pop end end} if\nfalse{\r\n");
  EXPECT_TRUE(
      StartsWith(page_setups[2], "false{\r\n/finalpage where {pop finalpage} if\n/definenup where {pop end end} if\n"));
  EXPECT_TRUE(EndsWith(page_setups[2], "%%"));
  for (const std::string& text : At(*job, PSINJECT_ENDPAGESETUP)) EXPECT_TRUE(EndsWith(text, "}if\r\n"));
  for (const std::string& text : At(*job, PSINJECT_SHOWPAGE)) EXPECT_EQ(text, "%%");
  EXPECT_EQ(At(*job, PSINJECT_TRAILER)[0], "/definenup where {pop end end} if\nfalse{\r\n");
  EXPECT_EQ(At(*job, PSINJECT_EOF)[0], "}if\r\n%%");
}

TEST_F(InjectTest, ResetThatChangesTheSetUpRepeatsThePageMatrixOnce) {
  struct Case {
    short scale;
    bool repeated;
  } cases[] = {{150, true}, {100, false}};
  for (const Case& c : cases) {
    // The new settings outlive the job that uses them.
    DEVMODEW devmode = devmode_;
    auto changed = std::make_unique<OEMDEV>(*oem_);
    changed->nScale = c.scale;
    UpdateOEMDevChecksum(changed.get());
    auto job = PrintResetAfterFirstPage(&devmode, changed.get());
    const auto begins = At(*job, PSINJECT_BEGINPAGESETUP);
    ASSERT_EQ(begins.size(), 3u);
    EXPECT_FALSE(Contains(begins[0], "/wmsetup"));
    EXPECT_EQ(Contains(begins[1], "/wmsetup"), c.repeated) << c.scale;
    EXPECT_FALSE(Contains(begins[2], "/wmsetup"));
  }
}

// Whatever a point writes (the PJL header, the procedure set, the page
// placement, the watermark) reaches the host in one write.
TEST_F(InjectTest, EachPointReachesTheHostInOneWrite) {
  SetNup(2, 0);
  oem_->bWmk = 1;
  wcscpy(oem_->WmkInfo.szWmkStr, L"DRAFT");
  wcscpy(oem_->WmkInfo.szFontName, L"DejaVu Sans");
  oem_->WmkInfo.wSize = 96;
  oem_->WmkInfo.nStyle = 1;
  auto job = Print(5);
  size_t written = 0;
  for (const auto& injection : job->injections()) {
    EXPECT_LE(injection.writes, 1u) << injection.point;
    written += injection.text.empty() ? 0 : 1;
  }
  EXPECT_GE(written, 10u);
  EXPECT_TRUE(Contains(All(*job), "@PJL")) << "the header among them";
}
