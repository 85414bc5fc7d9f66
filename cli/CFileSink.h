#pragma once
#include <string_view>

#include "generators/CScriptSink.h"
#include "platform/CAtomicFile.h"

// Generated text into the temporary file of a CAtomicFile, which replaces its target
// only when committed.
class CFileSink : public CScriptSink {
public:
    explicit CFileSink(CAtomicFile& file) : m_file(file) {}
    void Write(std::string_view text) override { m_file.Write(text); }

private:
    CAtomicFile& m_file;
};
