#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "LogFont.h"

// Little-endian value stream of the project file. A storing archive appends to a
// byte buffer; a loading archive reads from one, or from an open file through a buffer
// of its own (so a file is never held whole), and raises CArchiveException (endOfFile)
// when a value would run past the end, before allocating anything for it.
class CArchive {
public:
    // Storing into out (appended).
    explicit CArchive(std::vector<uint8_t>& out);
    // Loading from data[0..size); the bytes must outlive the archive.
    CArchive(const uint8_t* data, size_t size);
    // Loading the size bytes of the open file fd from where it stands; fd stays the
    // caller's. A failed read raises CFileException naming fileName; a file that turns
    // out shorter than size ends as endOfFile.
    CArchive(int fd, size_t size, std::string fileName);

    bool IsStoring() const { return m_out != nullptr; }

    void WriteI32(uint32_t v) {
        if (!m_out) ThrowReadOnly();
        const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                              static_cast<uint8_t>(v >> 24)};
        m_out->insert(m_out->end(), b, b + 4);
    }
    void WriteF64(double v);
    void WriteB8(uint8_t v) {
        if (!m_out) ThrowReadOnly();
        m_out->push_back(v);
    }
    void WriteLogFont(const LOGFONT& lf);
    void WriteString(const std::string& s);   // shortest length prefix, never UTF-16

    uint32_t ReadI32() {
        Need(4);
        const uint8_t* p = m_data + m_pos;
        m_pos += 4;
        return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
               (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    }
    int32_t ReadInt() { return static_cast<int32_t>(ReadI32()); }
    double ReadF64();
    uint8_t ReadB8() {
        Need(1);
        return m_data[m_pos++];
    }
    LOGFONT ReadLogFont();
    std::string ReadString();                 // also the UTF-16 form, as UTF-8
    void ReadString(std::string& into);       // the same, reusing into's buffer
    // Where ReadString(into) notes each text that came in the UTF-16 form (as UTF-8), so
    // that the reader can turn it into the project's code page once it knows it.
    void SetWideTextLog(std::vector<std::string*>* log) { m_wideTexts = log; }

    size_t Remaining() const { return m_size - m_pos + m_unread; }
    size_t Position() const { return m_start + m_pos; }

private:
    // Every read checks first, so that nothing is allocated for bytes the data lacks;
    // a file's next bytes come into the buffer when the ones held run short.
    void Need(size_t n) {
        if (m_out || n > m_size - m_pos) Fill(n);
    }
    void Fill(size_t n);                        // brings n (at most the buffer) bytes in
    void ReadBytes(uint8_t* into, size_t n);   // any number, through the buffer
    [[noreturn]] void ThrowCannotRead() const;  // writeOnly or endOfFile
    [[noreturn]] static void ThrowReadOnly();
    uint16_t ReadU16();
    // A text's length prefix; after the 0xFF 0xFFFE marker (allowed once) sets wide and
    // reads the second prefix, which counts 16-bit units.
    size_t ReadLength(bool allowWide, bool& wide);

    std::vector<uint8_t>* m_out = nullptr;
    const uint8_t* m_data = nullptr;  // the bytes at hand: all of them, or the buffer's
    size_t m_size = 0;
    size_t m_pos = 0;
    // Reading a file: its descriptor, the bytes of it not yet in the buffer and where
    // the buffer starts in it.
    int m_fd = -1;
    size_t m_unread = 0;
    size_t m_start = 0;
    std::string m_fileName;
    std::vector<uint8_t> m_buffer;
    std::vector<std::string*>* m_wideTexts = nullptr;
};
