#pragma once
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "document/CDocEnvironment.h"

class CQVDoc;
class CRecoveryFile;

// Crash recovery of the open projects: every so many seconds ("Settings"/
// "AutosaveSeconds" of the profile, 60 when unset, 0 for never) each modified project
// is written to a recovery copy of its own (CRecoveryFile), never over its file. A
// project saved or closed loses its copy, and so do all at a normal end: what is left
// at the next start was left by a designer that was killed, and is offered back.
class CAutosave : public QObject {
    Q_OBJECT
public:
    using OpenDocuments = std::function<std::vector<CQVDoc*>()>;
    CAutosave(CDocEnvironment env, int seconds, std::string folder, OpenDocuments openDocuments);
    ~CAutosave() override;

    static int SecondsOf(const CProfile& profile);
    int Seconds() const { return m_seconds; }

    // The timer's work: a copy of every modified project; the copies of projects no
    // longer modified or open go.
    void SaveNow();
    // The project was saved or is closing: its copy goes.
    void Forget(const CQVDoc& doc);
    // The copies of projects no longer open or modified go.
    void ForgetClosed();

    // At the start: asks for each project a killed designer left whether to restore it;
    // a restored one is opened as modified, with its own path and title, and handed to
    // show. A copy declined or restored is removed. Returns how many were restored.
    int OfferRecovery(const std::function<bool(const std::shared_ptr<CQVDoc>&)>& show);

private:
    CDocEnvironment m_env;
    int m_seconds;
    std::string m_folder;
    OpenDocuments m_openDocuments;
    QTimer m_timer;
    std::map<const CQVDoc*, std::unique_ptr<CRecoveryFile>> m_copies;
};
