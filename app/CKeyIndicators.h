#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The Caps Lock, Num Lock and Scroll Lock lights of the status bar. Linux tells the
// keyboard lights through /sys/class/leds (input*::capslock and so on); where none can
// be read the state is unknown and the panes stay greyed.
class CKeyIndicators {
public:
    enum Lock { Caps, Num, Scroll };

    // The lights are looked for under ledsFolder (the system's by default).
    explicit CKeyIndicators(QString ledsFolder = QStringLiteral("/sys/class/leds"));

    // On when any keyboard's light is on; nullopt when no light of the kind can be read.
    std::optional<bool> IsOn(Lock lock) const;
    // Looks for the lights again (keyboards come and go).
    void Rescan();

    static QString PaneText(Lock lock);  // "CAP", "NUM", "SCRL"

private:
    QString m_folder;
    QStringList m_files[3];
};
