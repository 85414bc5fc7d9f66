#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QLocalServer;

// One designer a user: a start that finds a designer already running hands it the
// projects to open and ends, through a local socket in the user's private runtime
// folder (which only the user can enter).
class CSingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Handed { Handed, NoneRunning, NoAnswer };

    // socketPath empty: the user's own, SocketPath().
    explicit CSingleInstance(QString socketPath = {}, QObject* parent = nullptr);
    ~CSingleInstance() override;

    // The socket of this user's designer: "designer" in the private temporary folder.
    static QString SocketPath();

    // Asks a running designer to open the projects (absolute paths; none: only to come
    // to the front). Waits at most timeoutMs for its answer.
    Handed HandOver(const QStringList& projects, int timeoutMs = 5000) const;

    // Takes the hand-overs of later starts: open is called with each project, then
    // raise. A socket a killed designer left behind is replaced. False when the socket
    // cannot be made (the designer then runs on its own).
    bool Listen(std::function<void(const QString&)> open, std::function<void()> raise);

    // Requests are lines: "open PATH" for each project, then "raise". The answer is "ok".
    static QByteArray Request(const QStringList& projects);
    enum class Parsed { Whole, Partial, Bad };
    // The projects of what has arrived of a request so far.
    static Parsed ParseRequest(const QByteArray& request, QStringList& projects);

private:
    void OnConnection();

    QString m_path;
    QLocalServer* m_server = nullptr;
    std::function<void(const QString&)> m_open;
    std::function<void()> m_raise;
};
