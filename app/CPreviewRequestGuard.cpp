/*
 * Blocks by the negated answer of Allows, asked with the top page's address.
 */
#include "app/CPreviewRequestGuard.h"

#include "app/CPreviewAccess.h"

void CPreviewRequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info) {
    info.block(!CPreviewAccess::Allows(info.firstPartyUrl(), info.requestUrl(), info.resourceType()));
}
