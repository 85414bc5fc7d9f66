#pragma once
#include <functional>

#include "document/IDocumentView.h"

class CQVDoc;

// A view of a document that shows nothing: it tells its owner that the document
// changed (any update of its views, an undo included), so that what depends on the
// document, such as the command states, is refreshed then and only then.
class CDocumentWatch : public IDocumentView {
public:
    CDocumentWatch(CQVDoc& doc, std::function<void()> changed);
    ~CDocumentWatch() override;
    CDocumentWatch(const CDocumentWatch&) = delete;
    CDocumentWatch& operator=(const CDocumentWatch&) = delete;

    void OnUpdate(IDocumentView* sender, int hint, CMenuItem* item) override;

private:
    CQVDoc& m_doc;
    std::function<void()> m_changed;
};
