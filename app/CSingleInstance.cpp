/*
 * Passes the projects of a later start to a designer already running, with both ends of the local
 * socket in one class. HandOver is the sending end: it connects, writes what Request builds and
 * waits for an answer line. Listen is the receiving end: it stores the callbacks and starts the
 * server, and OnConnection gathers the bytes of each connection until ParseRequest finds them
 * whole. With an empty path HandOver reports that none is running and Listen returns false.
 */
#include "app/CSingleInstance.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <cstdio>

#include "platform/CTempFolder.h"

namespace {
// Bounds what one connection may pile up in memory before its request is complete: 1,048,576
// bytes.
constexpr int kMaxRequestBytes = 1 << 20;
}

CSingleInstance::CSingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), m_path(socketPath.isEmpty() ? SocketPath() : std::move(socketPath)) {}

CSingleInstance::~CSingleInstance() {
    if (m_server) m_server->close();
}

QString CSingleInstance::SocketPath() {
    try {
        return QString::fromStdString(CTempFolder::Prepare(CTempFolder::FolderPath())) + QStringLiteral("designer");
    } catch (const std::exception&) {
        // A folder that is not the user's own is no place for the socket: no hand-over.
        return {};
    }
}

QByteArray CSingleInstance::Request(const QStringList& projects) {
    QByteArray request;
    for (const QString& project : projects) request += "open " + project.toUtf8() + '\n';
    return request + "raise\n";
}

// Parses everything received so far from the start, hence the clearing of projects. "open /a\nra"
// is Partial, "open /a\nraise\n" is Whole, and anything after the raise line makes it Bad, as does
// an "open " without a path.
CSingleInstance::Parsed CSingleInstance::ParseRequest(const QByteArray& request, QStringList& projects) {
    projects.clear();
    const QList<QByteArray> lines = request.split('\n');
    // The last piece is what follows the last line break: a line still arriving.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.startsWith("open ") && line.size() > 5)
            projects << QString::fromUtf8(line.mid(5));
        else if (line == "raise")
            return i + 2 == lines.size() && lines.back().isEmpty() ? Parsed::Whole : Parsed::Bad;
        else
            return Parsed::Bad;
    }
    return Parsed::Partial;
}

CSingleInstance::Handed CSingleInstance::HandOver(const QStringList& projects, int timeoutMs) const {
    if (m_path.isEmpty()) return Handed::NoneRunning;
    QLocalSocket socket;
    socket.connectToServer(m_path);
    // A failure up to here means there is nobody to hand over to; once connected, a failure is
    // NoAnswer, so the caller can tell the two apart.
    if (!socket.waitForConnected(timeoutMs)) return Handed::NoneRunning;
    socket.write(Request(projects));
    if (!socket.waitForBytesWritten(timeoutMs)) return Handed::NoAnswer;
    QByteArray answer;
    while (!answer.contains('\n')) {
        if (!socket.waitForReadyRead(timeoutMs)) return Handed::NoAnswer;
        answer += socket.readAll();
    }
    return answer.startsWith("ok\n") ? Handed::Handed : Handed::NoAnswer;
}

bool CSingleInstance::Listen(std::function<void(const QString&)> open, std::function<void()> raise) {
    if (m_path.isEmpty()) return false;
    m_open = std::move(open);
    m_raise = std::move(raise);
    m_server = new QLocalServer(this);
    // Must be set before listen, which creates the socket with these access rights.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &CSingleInstance::OnConnection);
    if (m_server->listen(m_path)) return true;
    // A socket nobody answers on was left behind by a designer that was killed; one that
    // answers belongs to a designer that started at the same moment, and stays its own.
    QLocalSocket probe;
    probe.connectToServer(m_path);
    if (probe.waitForConnected(500)) {
        probe.abort();
        return false;
    }
    // Reached only after the probe got no connection, because removing the socket of a live
    // designer would cut it off from later starts.
    QLocalServer::removeServer(m_path);
    if (m_server->listen(m_path)) return true;
    std::fprintf(stderr, "%s\n",
                 qPrintable(tr("quorvane: %1: %2; следующие запуски откроют свой дизайнер").arg(m_path, m_server->errorString())));
    return false;
}

void CSingleInstance::OnConnection() {
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A request may arrive in several pieces, so the buffer outlives each call; the lambda's
        // copy of the pointer keeps it alive for this one connection.
        auto buffer = std::make_shared<QByteArray>();
        QPointer<QLocalSocket> guard(socket);
        connect(socket, &QLocalSocket::readyRead, this, [this, guard, buffer] {
            if (!guard) return;
            *buffer += guard->readAll();
            if (buffer->size() > kMaxRequestBytes) {
                guard->abort();
                return;
            }
            QStringList projects;
            const Parsed parsed = ParseRequest(*buffer, projects);
            if (parsed == Parsed::Partial) return;
            if (parsed == Parsed::Bad) {
                guard->abort();
                return;
            }
            // Answered first: the other start ends at once, whatever opening then shows.
            guard->write("ok\n");
            // Pushes the answer out now, since the callbacks below run before control returns to
            // the event loop.
            guard->flush();
            guard->disconnectFromServer();
            for (const QString& project : projects)
                if (m_open) m_open(project);
            if (m_raise) m_raise();
        });
    }
}
