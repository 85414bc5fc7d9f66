#pragma once
#include <QWebEngineUrlRequestInterceptor>

// Stops every request of the preview's browser that CPreviewAccess does not allow.
class CPreviewRequestGuard : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};
