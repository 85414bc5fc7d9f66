/*
 * Answers a GET with the file that FileFor grants; a path not granted and a file that will not
 * open get the same UrlNotFound, so a page cannot tell them apart.
 */
#include "app/CPreviewSchemeHandler.h"

#include <QFile>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>

#include "app/CPreviewAccess.h"

void CPreviewSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    if (job->requestMethod() != "GET") {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    const QString path = CPreviewAccess::FileFor(job->requestUrl());
    // The job owns the file, which the browser reads after this returns.
    auto* file = path.isEmpty() ? nullptr : new QFile(path, job);
    if (!file || !file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    static const QMimeDatabase types;
    // The type comes from the file name alone, without reading the content.
    job->reply(types.mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1(), file);
}
