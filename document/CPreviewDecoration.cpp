#include "document/CPreviewDecoration.h"

#include "document/CDecorationImages.h"
#include "document/CQVDoc.h"
#include "platform/CTempFolder.h"

void CPreviewDecoration::Prepare(CQVDoc& doc) {
    // Only touch the temporary folder when there is something to put there.
    if (!CDecorationImages::IsDecorationInUse(doc.CurrentMenu)) return;
    CDecorationImages images(doc.Environment().stylesDir, doc.UI());
    images.PrepareDecorationPreview(doc.CurrentMenu, CTempFolder::GetTempPath());
}
