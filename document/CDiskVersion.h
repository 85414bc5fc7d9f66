#pragma once
#include <optional>
#include <string>

#include "platform/CFileStamp.h"

// The version of its project file a document last read or wrote, so that a change made
// by another program since (another designer, qvrn, a checkout) is noticed before it is
// overwritten, and offered for reading once.
class CDiskVersion {
public:
    // The version now on disk (stamp taken before the file was read, or after it was written).
    void Record(std::optional<CFileStamp> stamp);
    void Forget() { *this = CDiskVersion(); }

    // The file at path is no longer the version recorded. A file gone, or a document
    // that never read or wrote one, has nothing to lose.
    bool IsChanged(const std::string& path) const;
    // The offer to read the version now at path again was answered; it is not made twice.
    bool IsOfferAnswered(const std::string& path) const;
    void AnswerOffer(const std::string& path);

private:
    std::optional<CFileStamp> m_recorded;
    std::optional<CFileStamp> m_answered;
};
