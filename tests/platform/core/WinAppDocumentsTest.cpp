// The application's documents through its templates, without a window
// system: which template opens a file, who is asked before the end, and what
// goes when the application does.
#include <filesystem>
#include <string>

#include "tests/platform/core/WinAppFixture.h"

TEST_F(WinAppCoreTest, AFileIsOpenedOnceAsAFullPathAndAnOpenDocumentIsFoundInAnyTemplate) {
  Start(2);
  EXPECT_EQ(states[0].nLoads, 1);
  EXPECT_EQ(states[1].nLoads, 1);

  CDocument* pOpened = app->OpenDocumentFile("/tmp/x/../a");
  ASSERT_NE(pOpened, nullptr);
  EXPECT_EQ(pOpened->GetPathName(), "/tmp/a");
  const std::string relative = (std::filesystem::current_path() / "b").lexically_normal().string();
  EXPECT_NE(app->OpenDocumentFile("./b"), nullptr);
  EXPECT_EQ(calls, (Names{"open /tmp/a", "open " + relative}));

  // The document already showing the file is the answer, whichever
  // template holds it; nothing is opened again.
  EXPECT_EQ(app->OpenDocumentFile("/tmp//a"), pOpened);
  auto& pOther = templates[1]->documents.emplace_back(std::make_unique<CDocument>());
  pOther->SetPathName("/tmp/c", FALSE);
  EXPECT_EQ(app->OpenDocumentFile("/tmp/c"), pOther.get());
  EXPECT_EQ(calls.size(), 2u);

  states[0].bOpens = false;
  EXPECT_EQ(app->OpenDocumentFile("/tmp/d"), nullptr);
}

TEST_F(WinAppCoreTest, WithoutATemplateNothingOpensAndNewDoesNothing) {
  EXPECT_EQ(app->OpenDocumentFile("/tmp/a"), nullptr);
  app->OnFileNew();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(app->SaveAllModified());
}

TEST_F(WinAppCoreTest, SavingAllStopsAtTheFirstTemplateWhoseDocumentsStay) {
  Start(3);
  EXPECT_TRUE(app->SaveAllModified());
  states[1].bSaves = false;
  EXPECT_FALSE(app->SaveAllModified());
  EXPECT_EQ(states[0].nSaveAsks, 2);
  EXPECT_EQ(states[1].nSaveAsks, 2);
  EXPECT_EQ(states[2].nSaveAsks, 1);
}

TEST_F(WinAppCoreTest, OpenAsksForANameOverTheMainWindowAndOpensOnlyWhatWasChosen) {
  Start();
  app->OnFileOpen();
  EXPECT_EQ(calls, Names{"prompt"});
  host->answers = {"/tmp/chosen"};
  app->OnFileOpen();
  EXPECT_EQ(calls, (Names{"prompt", "prompt", "open /tmp/chosen"}));
  app->OnFileNew();
  EXPECT_EQ(calls.back(), "new");
}

// The main window goes first, then every template's documents; the
// application's end deletes the templates.
TEST_F(WinAppCoreTest, ClosingDestroysTheMainWindowThenTheDocumentsAndTheEndDeletesTheTemplates) {
  Start(2);
  app->OnFileNew();
  ASSERT_NE(app->m_pMainWnd, nullptr);
  app->CloseAllDocuments(TRUE);
  EXPECT_EQ(app->m_pMainWnd, nullptr);
  EXPECT_EQ(calls, (Names{"new", "destroy"}));
  EXPECT_TRUE(templates[0]->documents.empty());
  EXPECT_EQ(states[1].nCloses, 1);
  app->CloseAllDocuments(TRUE);
  EXPECT_EQ(calls.size(), 2u);  // no main window left to destroy

  app.reset();
  for (const TemplateState& state : states) {
    EXPECT_TRUE(state.bDeleted);
    EXPECT_EQ(state.nCloses, 3);
  }
}
