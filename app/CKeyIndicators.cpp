/*
 * Finds the LED folders of the lock keys by name and reads their brightness files. IsOn opens the
 * files anew on each call, so a changed light shows at once, while a new keyboard needs a Rescan.
 */
#include "app/CKeyIndicators.h"

#include <QDir>
#include <QFile>

namespace {
// In the order of the Lock enum, whose value is the index.
const char* const kSuffixes[] = {"::capslock", "::numlock", "::scrolllock"};
}

CKeyIndicators::CKeyIndicators(QString ledsFolder) : m_folder(std::move(ledsFolder)) { Rescan(); }

void CKeyIndicators::Rescan() {
    const QDir dir(m_folder);
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (int lock = 0; lock < 3; ++lock) {
        m_files[lock].clear();
        for (const QString& name : names)
            if (name.endsWith(QLatin1String(kSuffixes[lock])))
                m_files[lock] << dir.filePath(name + QStringLiteral("/brightness"));
    }
}

std::optional<bool> CKeyIndicators::IsOn(Lock lock) const {
    std::optional<bool> on;
    for (const QString& path : m_files[lock]) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        bool ok = false;
        const int value = file.read(16).trimmed().toInt(&ok);
        if (!ok) continue;
        // Readings of 0 and 1 from two keyboards give on; if no file yields a number, the result
        // stays nullopt.
        on = on.value_or(false) || value > 0;
    }
    return on;
}

QString CKeyIndicators::PaneText(Lock lock) {
    switch (lock) {
        case Caps: return QStringLiteral("CAP");
        case Num: return QStringLiteral("NUM");
        case Scroll: return QStringLiteral("SCRL");
    }
    return {};
}
