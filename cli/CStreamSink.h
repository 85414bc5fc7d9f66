#pragma once
#include <ostream>
#include <string_view>

#include "generators/CScriptSink.h"

// Generated text straight to a stream (qvrn's stdout).
class CStreamSink : public CScriptSink {
public:
    explicit CStreamSink(std::ostream& out) : m_out(out) {}
    void Write(std::string_view text) override { m_out.write(text.data(), static_cast<std::streamsize>(text.size())); }

private:
    std::ostream& m_out;
};
