#include "platform/CArchive.h"

#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/CArchiveException.h"
#include "platform/CFileException.h"

namespace {
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Converts little-endian UTF-16 units to UTF-8; unpaired surrogates become U+FFFD. The
// reader's caller turns the result into the project's code page once it knows it.
std::string Utf16ToUtf8(const uint8_t* p, size_t units) {
    std::string out;
    out.reserve(units);
    for (size_t i = 0; i < units; ++i) {
        char32_t c = static_cast<char32_t>(p[2 * i] | (p[2 * i + 1] << 8));
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units) {
            char32_t low = static_cast<char32_t>(p[2 * i + 2] | (p[2 * i + 3] << 8));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            } else {
                c = 0xFFFD;
            }
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}
}  // namespace

CArchive::CArchive(std::vector<uint8_t>& out) : m_out(&out) {}

CArchive::CArchive(const uint8_t* data, size_t size) : m_data(data), m_size(data ? size : 0) {}

CArchive::CArchive(int fd, size_t size, std::string fileName)
    : m_fd(fd), m_unread(size), m_fileName(std::move(fileName)), m_buffer(size_t{64} << 10) {
    m_data = m_buffer.data();
}

void CArchive::Fill(size_t n) {
    if (m_out || n > Remaining() || n > m_buffer.size()) ThrowCannotRead();
    // What is left of the buffer moves to its front; the file fills the rest.
    const size_t kept = m_size - m_pos;
    std::memmove(m_buffer.data(), m_buffer.data() + m_pos, kept);
    m_start += m_pos;
    m_pos = 0;
    m_size = kept;
    while (m_size < n || (m_unread > 0 && m_size < m_buffer.size())) {
        const size_t want = std::min(m_unread, m_buffer.size() - m_size);
        const ssize_t got = ::read(m_fd, m_buffer.data() + m_size, want);
        if (got < 0) {
            if (errno == EINTR) continue;
            CFileException::ThrowErrno(errno, m_fileName);
        }
        if (got == 0) {
            // The file was cut short while it was read.
            m_unread = 0;
            if (m_size < n) ThrowCannotRead();
            break;
        }
        m_size += static_cast<size_t>(got);
        m_unread -= static_cast<size_t>(got);
    }
}

void CArchive::ReadBytes(uint8_t* into, size_t n) {
    if (m_out || n > Remaining()) ThrowCannotRead();
    while (n > 0) {
        if (m_pos == m_size) Fill(1);
        const size_t part = std::min(n, m_size - m_pos);
        std::memcpy(into, m_data + m_pos, part);
        m_pos += part;
        into += part;
        n -= part;
    }
}

void CArchive::ThrowCannotRead() const {
    throw CArchiveException(m_out ? CArchiveException::writeOnly : CArchiveException::endOfFile);
}

void CArchive::ThrowReadOnly() { throw CArchiveException(CArchiveException::readOnly); }

void CArchive::WriteF64(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    WriteI32(static_cast<uint32_t>(bits));
    WriteI32(static_cast<uint32_t>(bits >> 32));
}

void CArchive::WriteLogFont(const LOGFONT& lf) {
    WriteI32(static_cast<uint32_t>(lf.lfHeight));
    WriteI32(static_cast<uint32_t>(lf.lfWidth));
    WriteI32(static_cast<uint32_t>(lf.lfEscapement));
    WriteI32(static_cast<uint32_t>(lf.lfOrientation));
    WriteI32(static_cast<uint32_t>(lf.lfWeight));
    const uint8_t bytes[8] = {lf.lfItalic,        lf.lfUnderline,     lf.lfStrikeOut, lf.lfCharSet,
                              lf.lfOutPrecision, lf.lfClipPrecision, lf.lfQuality,   lf.lfPitchAndFamily};
    m_out->insert(m_out->end(), bytes, bytes + 8);
    const auto* face = reinterpret_cast<const uint8_t*>(lf.lfFaceName);
    m_out->insert(m_out->end(), face, face + sizeof lf.lfFaceName);
}

void CArchive::WriteString(const std::string& s) {
    if (!m_out) ThrowReadOnly();
    const size_t n = s.size();
    if (n < 0xFF) {
        WriteB8(static_cast<uint8_t>(n));
    } else if (n < 0xFFFE) {
        WriteB8(0xFF);
        WriteB8(static_cast<uint8_t>(n));
        WriteB8(static_cast<uint8_t>(n >> 8));
    } else {
        if (n > 0xFFFFFFFFu) throw CArchiveException(CArchiveException::generic);
        WriteB8(0xFF);
        WriteB8(0xFF);
        WriteB8(0xFF);
        WriteI32(static_cast<uint32_t>(n));
    }
    m_out->insert(m_out->end(), s.begin(), s.end());
}

double CArchive::ReadF64() {
    uint64_t bits = ReadI32();
    bits |= static_cast<uint64_t>(ReadI32()) << 32;
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

uint16_t CArchive::ReadU16() {
    Need(2);
    const uint8_t* p = m_data + m_pos;
    m_pos += 2;
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

LOGFONT CArchive::ReadLogFont() {
    Need(sizeof(LOGFONT));
    LOGFONT lf;
    lf.lfHeight = ReadInt();
    lf.lfWidth = ReadInt();
    lf.lfEscapement = ReadInt();
    lf.lfOrientation = ReadInt();
    lf.lfWeight = ReadInt();
    lf.lfItalic = ReadB8();
    lf.lfUnderline = ReadB8();
    lf.lfStrikeOut = ReadB8();
    lf.lfCharSet = ReadB8();
    lf.lfOutPrecision = ReadB8();
    lf.lfClipPrecision = ReadB8();
    lf.lfQuality = ReadB8();
    lf.lfPitchAndFamily = ReadB8();
    std::memcpy(lf.lfFaceName, m_data + m_pos, sizeof lf.lfFaceName);
    m_pos += sizeof lf.lfFaceName;
    return lf;
}

size_t CArchive::ReadLength(bool allowWide, bool& wide) {
    uint8_t b = ReadB8();
    if (b < 0xFF) return b;
    uint16_t w = ReadU16();
    if (w == 0xFFFE && allowWide) {
        wide = true;
        return ReadLength(false, wide);
    }
    if (w < 0xFFFF) return w;
    return ReadI32();
}

std::string CArchive::ReadString() {
    // A text returned by value outlives no note of where it was read into: the log of
    // wide texts is left out of it (tags and version strings are never converted).
    std::vector<std::string*>* log = m_wideTexts;
    m_wideTexts = nullptr;
    std::string s;
    try {
        ReadString(s);
    } catch (...) {
        m_wideTexts = log;
        throw;
    }
    m_wideTexts = log;
    return s;
}

void CArchive::ReadString(std::string& into) {
    bool wide = false;
    const size_t n = ReadLength(true, wide);
    if (wide) {
        // The length counts 16-bit units; check the bytes are there before converting.
        if (n > Remaining() / 2) throw CArchiveException(CArchiveException::endOfFile);
        std::vector<uint8_t> units(2 * n);
        ReadBytes(units.data(), units.size());
        into = Utf16ToUtf8(units.data(), n);
        if (m_wideTexts) m_wideTexts->push_back(&into);
        return;
    }
    if (n <= m_size - m_pos) {
        into.assign(reinterpret_cast<const char*>(m_data + m_pos), n);
        m_pos += n;
        return;
    }
    if (n > Remaining()) ThrowCannotRead();
    into.resize(n);
    ReadBytes(reinterpret_cast<uint8_t*>(into.data()), n);
}
