/*
 * Attaches itself to a document as a view for its whole life, so the document must outlive it, and
 * runs a callback on each update.
 */
#include "app/CDocumentWatch.h"

#include "document/CQVDoc.h"

CDocumentWatch::CDocumentWatch(CQVDoc& doc, std::function<void()> changed) : m_doc(doc), m_changed(std::move(changed)) {
    m_doc.AddView(this);
}

CDocumentWatch::~CDocumentWatch() { m_doc.RemoveView(this); }

void CDocumentWatch::OnUpdate(IDocumentView*, int, CMenuItem*) {
    if (m_changed) m_changed();
}
