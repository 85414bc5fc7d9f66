#pragma once
#include <QWebEngineUrlSchemeHandler>

// Serves the preview addresses: a file CPreviewAccess allows to its preview, read from
// disk; anything else is refused as if it were not there.
class CPreviewSchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override;
};
