#pragma once
#include <unistd.h>

// An open file descriptor, closed on every way out; Close() tells how the close went,
// which for a written file is the last word on whether the data reached it.
class CFd {
public:
    explicit CFd(int fd) : m_fd(fd) {}
    ~CFd() { Close(); }
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    int Get() const { return m_fd; }
    // Takes another descriptor, closing the one held.
    void Reset(int fd) {
        Close();
        m_fd = fd;
    }
    int Close() {
        const int rc = m_fd >= 0 ? ::close(m_fd) : 0;
        m_fd = -1;
        return rc;
    }

private:
    int m_fd;
};
