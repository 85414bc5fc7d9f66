// A project file another program rewrote while the project was open: saving over it asks
// first, and an unmodified project offers to read the new version.
#include <gtest/gtest.h>

#include "DocTestFixture.h"
#include "model/CMenuDef.h"

namespace {

class DiskChangeTest : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        path = Out("p.qvrp");
        doc->CurrentMenu.FirstItem->Text = "Mine";
        ASSERT_TRUE(doc->OnSaveDocument(path));
        ui.Clear();
    }
    // Another program saves its own version of the project over path.
    std::string RewriteElsewhere(const std::string& text) {
        std::unique_ptr<CQVDoc> other = MakeDoc();
        other->CurrentMenu.FirstItem->Text = text;
        EXPECT_TRUE(other->OnSaveDocument(path));
        return Read(path);
    }
    std::string path;
};

}  // namespace

TEST_F(DiskChangeTest, SavingOverAChangedFileAsksAndNoKeepsBothAsTheyAre) {
    EXPECT_FALSE(doc->IsChangedOnDisk());
    const std::string theirs = RewriteElsewhere("Theirs");
    EXPECT_TRUE(doc->IsChangedOnDisk());
    doc->CurrentMenu.FirstItem->Text = "Mine again";
    doc->SetModifiedFlag();

    ui.AnswerButton(IDNO);
    EXPECT_FALSE(doc->DoFileSave());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].text.find(path), std::string::npos) << ui.Messages()[0].text;
    EXPECT_EQ(ui.Messages()[0].type & MB_TYPEMASK, unsigned(MB_YESNO));
    EXPECT_EQ(Read(path), theirs);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->CurrentMenu.FirstItem->Text, "Mine again");

    // Closing asks to save, the save asks again, and No keeps the window open.
    ui.AnswerButton(IDYES).AnswerButton(IDNO);
    EXPECT_FALSE(doc->SaveModified());
    EXPECT_EQ(Read(path), theirs);

    // Save As to another file still works, and that file is the project's from now on.
    ui.Clear();
    ui.AnswerPath(Out("mine.qvrp"));
    EXPECT_TRUE(doc->DoSaveAs());
    EXPECT_EQ(Read(path), theirs);
    EXPECT_TRUE(doc->DoFileSave());
    EXPECT_EQ(ui.Messages().size(), 0u);
}

TEST_F(DiskChangeTest, YesOverwritesAndTheNextSaveAsksNothing) {
    RewriteElsewhere("Theirs");
    ui.AnswerButton(IDYES);
    EXPECT_TRUE(doc->DoFileSave());
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_FALSE(doc->IsChangedOnDisk());
    EXPECT_TRUE(doc->DoFileSave());
    EXPECT_EQ(ui.Messages().size(), 1u);

    CQVDoc reread(CDocEnvironment{&ui, profile.get(), {}, {}});
    reread.SetHasPreview(false);
    ASSERT_TRUE(reread.OnOpenDocument(path));
    EXPECT_EQ(reread.CurrentMenu.FirstItem->Text, "Mine");
}

TEST_F(DiskChangeTest, AnUnmodifiedProjectOffersEachNewVersionOnce) {
    CRecordingView view(*doc);
    // Nothing changed: nothing offered.
    EXPECT_FALSE(doc->OfferReload());
    EXPECT_EQ(ui.Messages().size(), 0u);

    RewriteElsewhere("Theirs");
    ui.AnswerButton(IDNO);
    EXPECT_FALSE(doc->OfferReload());
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(doc->CurrentMenu.FirstItem->Text, "Mine");
    // The same version is not offered again; saving over it still asks.
    EXPECT_FALSE(doc->OfferReload());
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_TRUE(doc->IsChangedOnDisk());

    RewriteElsewhere("Theirs 2");
    ui.AnswerButton(IDYES);
    EXPECT_TRUE(doc->OfferReload());
    EXPECT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(doc->CurrentMenu.FirstItem->Text, "Theirs 2");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->IsChangedOnDisk());
    ASSERT_FALSE(view.Hints().empty());
    EXPECT_EQ(view.Hints().back(), int(HINT_REBUILD));

    // A modified project is not offered: its save asks instead.
    RewriteElsewhere("Theirs 3");
    doc->SetModifiedFlag();
    EXPECT_FALSE(doc->OfferReload());
    EXPECT_EQ(ui.Messages().size(), 2u);
}

TEST_F(DiskChangeTest, AVersionThatCannotBeReadLeavesTheProjectAsItIs) {
    WriteFile(path, "not a project");
    ui.AnswerButton(IDYES);
    EXPECT_FALSE(doc->OfferReload());
    EXPECT_GE(ui.Messages().size(), 2u);  // the question, then the read's own report
    EXPECT_EQ(doc->CurrentMenu.FirstItem->Text, "Mine");
    EXPECT_EQ(doc->GetPathName(), path);
    const size_t shown = ui.Messages().size();
    EXPECT_FALSE(doc->OfferReload());
    EXPECT_EQ(ui.Messages().size(), shown);
}
