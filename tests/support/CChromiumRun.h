#pragma once
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>

// Debian's Chromium, headless, on a page file of the same run: what the browser tests
// see, for tests that hold the designer's preview beside it.
class CChromiumRun {
public:
    // CHROMIUM names another binary; empty when there is none.
    static QString Program() {
        const QString named = qEnvironmentVariable("CHROMIUM");
        if (!named.isEmpty()) return named;
        for (const char* name : {"chromium", "chromium-browser"})
            if (const QString path = QStandardPaths::findExecutable(name); !path.isEmpty()) return path;
        return {};
    }

    // The page's script sets the text of an element with id "qv-result" once loaded
    // (see ResultScript); this returns that text, empty on failure.
    static QString Result(const QString& page) {
        const QByteArray dom = Run({QStringLiteral("--dump-dom"), QUrl::fromLocalFile(page).toString()});
        const auto match = QRegularExpression(QStringLiteral("<pre id=\"qv-result\"[^>]*>([^<]*)</pre>")).match(dom);
        return match.hasMatch() ? match.captured(1) : QString();
    }

    // A script for the end of a page: puts the value of expression into a hidden "qv-result".
    static QString ResultScript(const QString& expression) {
        return QStringLiteral(
                   "<script>window.addEventListener('load', function () {"
                   " var p = document.createElement('pre'); p.id = 'qv-result'; p.hidden = true; p.textContent = %1;"
                   " document.body.appendChild(p); });</script>")
            .arg(expression);
    }

    // A copy of page beside it, as "chromium.htm", changed by change; empty on failure.
    template <class Change>
    static QString CopyBeside(const QString& page, Change change) {
        QFile source(page);
        if (!source.open(QIODevice::ReadOnly)) return {};
        const QString path = QFileInfo(page).absolutePath() + QStringLiteral("/chromium.htm");
        QFile copy(path);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(change(source.readAll())) < 0) return {};
        return path;
    }

    // The page at the size of a browser window, into png.
    static bool Screenshot(const QString& page, QSize size, const QString& png) {
        QFile::remove(png);
        Run({QStringLiteral("--screenshot=%1").arg(png), QStringLiteral("--hide-scrollbars"),
             QStringLiteral("--window-size=%1,%2").arg(size.width()).arg(size.height()),
             QUrl::fromLocalFile(page).toString()});
        return QFile::exists(png);
    }

private:
    static QByteArray Run(QStringList args) {
        QTemporaryDir profile;
        args.prepend(QStringLiteral("--user-data-dir=") + profile.path());
        args.prepend(QStringLiteral("--virtual-time-budget=3000"));
        // As root the browser starts only without its sandbox.
        args.prepend(QStringLiteral("--no-sandbox"));
        args.prepend(QStringLiteral("--disable-gpu"));
        args.prepend(QStringLiteral("--headless"));
        QProcess chromium;
        chromium.start(Program(), args);
        if (!chromium.waitForFinished(90000)) {
            chromium.kill();
            chromium.waitForFinished();
            return {};
        }
        return chromium.readAllStandardOutput();
    }
};
