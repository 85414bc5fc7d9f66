/*
 * Records the updates a document sends, so that tests can check their hints and order. A view
 * built with a document registers itself and leaves again when destroyed, so the document must
 * outlive it.
 */
#pragma once
#include <vector>

#include "document/CQVDoc.h"
#include "document/IDocumentView.h"

// A view for tests: registers itself with a document and records every update it gets.
class CRecordingView : public IDocumentView {
public:
    struct Update {
        int hint;
        // Not owned, and possibly dangling once the document deletes the item.
        CMenuItem* item;
    };

    CRecordingView() = default;
    explicit CRecordingView(CQVDoc& doc) : m_doc(&doc) { doc.AddView(this); }
    ~CRecordingView() override {
        if (m_doc) m_doc->RemoveView(this);
    }
    // A copy would hold the same document and unregister from it without ever having been added.
    CRecordingView(const CRecordingView&) = delete;
    CRecordingView& operator=(const CRecordingView&) = delete;

    void OnUpdate(IDocumentView*, int hint, CMenuItem* item) override { m_updates.push_back({hint, item}); }

    const std::vector<Update>& Updates() const { return m_updates; }
    std::vector<int> Hints() const {
        std::vector<int> hints;
        for (const Update& u : m_updates) hints.push_back(u.hint);
        return hints;
    }
    void Clear() { m_updates.clear(); }

private:
    CQVDoc* m_doc = nullptr;
    std::vector<Update> m_updates;
};
