/*
 * Keeps a recovery copy of each modified open project and offers leftover copies back at the next
 * start. The timer calls SaveNow, which first drops stale copies through ForgetClosed and then
 * writes one for every document that is still modified. m_copies ties a document's address to its
 * copy, so an entry has to go before its address is used for anything but comparison.
 * OfferRecovery works on files found in the folder, not on m_copies, and calls SaveNow once it has
 * restored something.
 */
#include "app/CAutosave.h"

#include <algorithm>

#include "document/CQVDoc.h"
#include "document/CRecoveryFile.h"
#include "platform/CProfile.h"
#include "platform/IUserInterface.h"

namespace {
constexpr int kDefaultSeconds = 60;
}  // namespace

CAutosave::CAutosave(CDocEnvironment env, int seconds, std::string folder, OpenDocuments openDocuments)
    : m_env(std::move(env)), m_seconds(seconds), m_folder(std::move(folder)), m_openDocuments(std::move(openDocuments)) {
    connect(&m_timer, &QTimer::timeout, this, [this] { SaveNow(); });
    // With 0 seconds or no folder the timer never starts. QTimer counts milliseconds, so 60
    // seconds become 60000.
    if (m_seconds > 0 && !m_folder.empty()) m_timer.start(m_seconds * 1000);
}

CAutosave::~CAutosave() {
    for (auto& [doc, copy] : m_copies) copy->Remove();
}

// A negative setting counts as 0, which means never: -5 gives 0.
int CAutosave::SecondsOf(const CProfile& profile) {
    return std::max(0, profile.GetProfileInt("Settings", "AutosaveSeconds", kDefaultSeconds));
}

void CAutosave::ForgetClosed() {
    const std::vector<CQVDoc*> open = m_openDocuments();
    for (auto it = m_copies.begin(); it != m_copies.end();) {
        const bool stillOpen = std::find(open.begin(), open.end(), it->first) != open.end();
        // stillOpen is tested first because a closed document's pointer may dangle: it is compared
        // with the open ones but not dereferenced.
        if (stillOpen && it->first->IsModified()) {
            ++it;
            continue;
        }
        it->second->Remove();
        // erase returns the next entry, so only the branch that keeps a copy advances the
        // iterator.
        it = m_copies.erase(it);
    }
}

void CAutosave::SaveNow() {
    ForgetClosed();
    for (CQVDoc* doc : m_openDocuments()) {
        if (!doc->IsModified()) continue;
        // operator[] adds an empty pointer for a document seen for the first time, and the next
        // line fills it; later ticks write through the same CRecoveryFile.
        auto& copy = m_copies[doc];
        if (!copy) copy = std::make_unique<CRecoveryFile>(m_folder);
        try {
            copy->Write(doc->CurrentMenu, doc->GetPathName(), doc->GetTitle());
        } catch (...) {
            // A copy that cannot be written now is tried again on the next tick; the
            // project itself is untouched, and a timer is no place for a message box.
        }
    }
}

void CAutosave::Forget(const CQVDoc& doc) {
    const auto it = m_copies.find(&doc);
    if (it == m_copies.end()) return;
    it->second->Remove();
    m_copies.erase(it);
}

int CAutosave::OfferRecovery(const std::function<bool(const std::shared_ptr<CQVDoc>&)>& show) {
    if (m_folder.empty() || !m_env.ui) return 0;
    int restored = 0;
    for (const CRecoveryFile::Leftover& left : CRecoveryFile::Leftovers(m_folder)) {
        const std::string name = left.originalPath.empty() ? left.title : left.originalPath;
        const std::string question =
            tr("Quorvane был закрыт без сохранения «%1». Восстановить проект таким, каким он был в последней "
               "копии для восстановления?")
                .arg(QString::fromStdString(name))
                .toStdString();
        if (m_env.ui->MessageBox(question, "Quorvane", MB_YESNO | MB_ICONQUESTION) == IDYES) {
            auto doc = std::make_shared<CQVDoc>(m_env);
            if (doc->OnOpenDocument(left.copyPath)) {
                // The document was opened from the copy's path, so its own path and title are put
                // back after opening. The modified flag comes last and makes SaveNow below write a
                // new copy, since it skips unmodified documents.
                doc->SetPathName(left.originalPath);
                doc->SetTitle(left.title);
                doc->SetModifiedFlag(true);
                if (show(doc)) ++restored;
            }
        }
        CRecoveryFile::Discard(left);
    }
    // The restored projects are modified: they have copies of their own at once.
    if (restored) SaveNow();
    return restored;
}
