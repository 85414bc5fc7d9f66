#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Takes a generated script piece by piece, for scripts too large to hold whole (the
// open functions of a Fixed menu grow with the square of its lists).
class CScriptSink {
public:
    virtual ~CScriptSink() = default;
    virtual void Write(std::string_view text) = 0;

    // Hands the text built so far to sink and empties it once it has grown large; does
    // nothing without a sink.
    static void Spill(std::string& out, CScriptSink* sink) {
        if (sink && out.size() >= kSpillSize) {
            sink->Write(out);
            out.clear();
        }
    }

    static constexpr size_t kSpillSize = size_t{1} << 20;
};
