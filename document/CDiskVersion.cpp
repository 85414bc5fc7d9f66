/*
 * Compares the file's current stamp with the ones kept by Record and AnswerOffer.
 */
#include "document/CDiskVersion.h"

void CDiskVersion::Record(std::optional<CFileStamp> stamp) {
    m_recorded = stamp;
    m_answered.reset();
}

bool CDiskVersion::IsChanged(const std::string& path) const {
    if (!m_recorded || path.empty()) return false;
    const std::optional<CFileStamp> now = CFileStamp::Of(path);
    return now && *now != *m_recorded;
}

bool CDiskVersion::IsOfferAnswered(const std::string& path) const {
    // Two empty optionals compare equal, so without the first test a missing file would count as
    // answered.
    return m_answered && m_answered == CFileStamp::Of(path);
}

void CDiskVersion::AnswerOffer(const std::string& path) { m_answered = CFileStamp::Of(path); }
