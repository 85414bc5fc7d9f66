/*
 * Builds a new document with a view on it, then lets a test load the page and reach top-level
 * items.
 */
#pragma once
#include <QSignalSpy>
#include <QWebEngineView>
#include <memory>

#include "app/CQVView.h"
#include "document/CQVDoc.h"
#include "platform/CProfile.h"
#include "support/CRecordingUI.h"

// A project window's worth of document and preview, without the frame around it.
struct CPreviewHarness {
    // The document gets pointers to ui and profile, so they are declared first and outlive it.
    CRecordingUI ui;
    CProfile profile;
    std::unique_ptr<CQVDoc> doc;
    std::unique_ptr<CQVView> view;

    explicit CPreviewHarness(int menuType = MENU_STANDARD) {
        doc = std::make_unique<CQVDoc>(
            CDocEnvironment{&ui, &profile, QV_BINARY_DIR "/styles/", QV_BINARY_DIR "/examples/"});
        doc->OnNewDocument();
        doc->CurrentMenu.MenuType = menuType;
        view = std::make_unique<CQVView>(*doc);
        view->resize(800, 500);
    }
    ~CPreviewHarness() { view.reset(); }

    // Counts from zero: Top(2) follows Next twice; past the end it gives null.
    CMenuItem* Top(int n) const {
        CMenuItem* item = doc->CurrentMenu.FirstItem;
        while (item && n--) item = item->Next;
        return item;
    }
    bool Start() {
        view->show();
        // Listens before the load starts, or a quick finish could be missed.
        QSignalSpy spy(view.get(), &QWebEngineView::loadFinished);
        view->OnInitialUpdate();
        return spy.wait(30000) && spy.first().first().toBool();
    }
};
