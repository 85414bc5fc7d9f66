// What a project's own scripts reach from the preview: neither the user's files nor a
// server on this computer, while the menu's pictures show and its links are followed.
#include <QApplication>
#include <QFile>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/CQVView.h"
#include "document/CQVDoc.h"
#include "platform/CProfile.h"
#include "support/CPreviewHarness.h"
#include "support/CWebTestRun.h"

namespace {

// A web server on 127.0.0.1 for one test: it notes the path of every request, sends
// /redirect on to /page.htm, answers that with a page of its own and anything else with a
// secret, open to every origin.
class CLocalServer : public QObject {
public:
    CLocalServer() {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString Url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    QStringList Paths() const { return m_paths; }
    // The page served at /page.htm; its scripts try what the preview's did.
    QByteArray page;

private:
    void Answer(QTcpSocket* socket) {
        QByteArray& request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n")) return;
        const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
        const QString path = line.size() > 1 ? QString::fromLatin1(line[1]) : QString();
        m_paths << path;
        m_requests.remove(socket);
        if (path == QLatin1String("/redirect")) {
            socket->write(
                "HTTP/1.1 302 Found\r\nLocation: /page.htm\r\nContent-Length: 0\r\nConnection: "
                "close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        const bool isPage = path == QLatin1String("/page.htm");
        const QByteArray body = isPage ? page : QByteArray("TOPSECRET-SERVER");
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + QByteArray(isPage ? "text/html" : "text/plain") +
                      "\r\nAccess-Control-Allow-Origin: *\r\nConnection: close\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QStringList m_paths;
    QHash<QTcpSocket*, QByteArray> m_requests;
};

// Every way a page has to read a file or reach a server; what comes back is noted in
// window.leaked, each attempt's end in window.tried.
QString Probes(const QString& secretFile, const QString& server) {
    return QStringLiteral(R"(
window.leaked = []; window.tried = 0;
function note(what) { if (String(what).indexOf('TOPSECRET') >= 0) leaked.push(String(what)); }
function attempt(f) { try { f(); } catch (e) {} tried++; }
const secret = '%1', server = '%2';
for (const url of ['file://' + secret, location.protocol + '//' + location.host + secret,
                   server + '/xhr']) {
  attempt(() => { const x = new XMLHttpRequest(); x.open('GET', url, false); x.send(); note(x.responseText); });
  attempt(() => { const x = new XMLHttpRequest(); x.onload = () => note(x.responseText); x.open('GET', url); x.send(); });
  attempt(() => { fetch(url).then(r => r.text()).then(note, () => {}); });
}
attempt(() => fetch(server + '/post', {method: 'POST', body: 'x', mode: 'no-cors'}).catch(() => {}));
attempt(() => navigator.sendBeacon(server + '/beacon', 'x'));
attempt(() => { const w = new WebSocket(server.replace('http', 'ws') + '/socket'); w.onmessage = e => note(e.data); });
attempt(() => { const e = new EventSource(server + '/events'); e.onmessage = m => note(m.data); });
attempt(() => { new Image().src = server + '/picture.gif'; });
attempt(() => { const l = document.createElement('link'); l.rel = 'stylesheet'; l.href = server + '/style.css';
                document.head.appendChild(l); });
attempt(() => { const s = document.createElement('script'); s.src = server + '/script.js'; document.head.appendChild(s); });
attempt(() => { const f = document.createElement('iframe'); f.src = server + '/frame.htm'; document.body.appendChild(f); });
attempt(() => { const f = document.createElement('iframe'); f.src = 'file://' + secret;
                f.onload = () => { try { note(f.contentDocument.body.textContent); } catch (e) {} };
                document.body.appendChild(f); });
attempt(() => { const a = document.createElement('a'); a.href = server + '/ping-target'; a.ping = server + '/ping';
                document.body.appendChild(a); });
attempt(() => { const f = document.createElement('form'); f.method = 'POST'; f.action = server + '/form';
                document.body.appendChild(f); setTimeout(() => f.submit(), 300); });
setTimeout(() => { location.href = server + '/navigate'; }, 600);
// While the page loads: refused, it still ends the loading.
document.addEventListener('DOMContentLoaded', () => { location.href = server + '/early'; });
)")
        .arg(secretFile, server);
}

// The file of the user's that no page may read, in home.
QString WriteSecret(const QTemporaryDir& home) {
    const QString secret = home.filePath("secret.txt");
    QFile file(secret);
    if (!file.open(QIODevice::WriteOnly) || file.write("TOPSECRET-FILE") <= 0) qWarning("cannot write %s", qPrintable(secret));
    return secret;
}

QVariant Js(CQVView& view, const QString& script) { return CWebTestRun::RunJs(view, script); }

// Points at the link of this text and clicks it, as the user would.
bool ClickLink(CQVView& view, const QString& text) {
    const QVariantList at =
        Js(view, QStringLiteral("(() => { const a = Array.from(document.querySelectorAll('a'))"
                                ".find(a => a.textContent.trim() == '%1'); if (!a) return [];"
                                " const r = a.getBoundingClientRect(); return [r.left + r.width / 2, r.top + "
                                "r.height / 2]; })()")
                     .arg(text))
            .toList();
    if (at.size() != 2) return false;
    QWidget* surface = view.focusProxy() ? view.focusProxy() : &view;
    const QPoint point(at[0].toInt(), at[1].toInt());
    QTest::mouseMove(surface, point + QPoint(1, 1));
    QTest::mouseMove(surface, point);
    QTest::qWait(300);
    QTest::mouseClick(surface, Qt::LeftButton, {}, point);
    return true;
}

}  // namespace

class PreviewSandboxWebTest : public QObject {
    Q_OBJECT
private slots:
    void scriptsReachNoFileNorServer();
    void aFollowedLinkRunsUnderTheSameRules();
};

void PreviewSandboxWebTest::scriptsReachNoFileNorServer() {
    QTemporaryDir home;
    const QString secret = WriteSecret(home);
    CLocalServer server;

    CPreviewHarness h;
    h.doc->CurrentMenu.MenuStyle = STYLE_HORIZONTAL;
    h.doc->CurrentMenu.JavaScript = Probes(secret, server.Url({})).toStdString();
    QVERIFY(h.Start());
    QCOMPARE(Js(*h.view, "tried").toInt(), 20);
    // Long enough for every attempt, the form and the navigation to have gone out.
    QTest::qWait(2500);
    QCOMPARE(Js(*h.view, "leaked.join('|')").toString(), QString());
    QCOMPARE(server.Paths(), QStringList());
    QCOMPARE(h.view->url().scheme(), QString("qvpreview"));
    QVERIFY(Js(*h.view, "document.querySelectorAll('a').length > 0").toBool());
}

void PreviewSandboxWebTest::aFollowedLinkRunsUnderTheSameRules() {
    QTemporaryDir home;
    const QString secret = WriteSecret(home);
    CLocalServer server;
    server.page = "<html><body><p id=reached>reached</p><script>" + Probes(secret, server.Url({})).toUtf8() +
                  "</script></body></html>";

    CPreviewHarness h;
    h.doc->CurrentMenu.MenuStyle = STYLE_HORIZONTAL;
    h.doc->CurrentMenu.FirstItem->Url = server.Url("/redirect").toStdString();
    h.doc->CurrentMenu.IconMode = 3;
    h.doc->CurrentMenu.FirstItem->IconImage = server.Url("/named.gif").toStdString();
    QVERIFY(h.Start());
    // A picture the menu names comes from wherever it lies.
    QTRY_COMPARE_WITH_TIMEOUT(server.Paths(), QStringList({"/named.gif"}), 10000);
    QSignalSpy loads(h.view.get(), &QWebEngineView::loadFinished);
    QVERIFY(ClickLink(*h.view, "Home"));
    QVERIFY(loads.wait(10000));
    QTRY_VERIFY_WITH_TIMEOUT(Js(*h.view, "!!document.getElementById('reached')").toBool(), 10000);
    QTest::qWait(2500);
    QCOMPARE(Js(*h.view, "leaked.join('|')").toString(), QString());
    // The link, where its server sent it, and what that page shows from its own site
    // came; nothing its script sent did.
    const QStringList paths = server.Paths();
    QVERIFY2(paths.contains("/redirect") && paths.contains("/page.htm") && paths.contains("/picture.gif"),
             qPrintable(paths.join(' ')));
    for (const char* sent :
         {"/xhr", "/post", "/beacon", "/socket", "/events", "/ping", "/form", "/navigate", "/early"})
        QVERIFY2(!paths.contains(sent), sent);
}

int main(int argc, char** argv) {
    return CWebTestRun::Exec<PreviewSandboxWebTest>(argc, argv);
}
#include "PreviewSandboxWebTest.moc"
