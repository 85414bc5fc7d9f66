/*
 * Checks how errors become causes and Russian messages. System error numbers go through
 * CFileException::ThrowErrno, while archive causes are given straight to CArchiveException.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/CArchiveException.h"
#include "platform/CFileException.h"

TEST(FileExceptionTest, MessagesNameTheFile) {
    struct Case {
        int err;
        CFileException::Cause cause;
        const char* text;
    } cases[] = {
        {EACCES, CFileException::accessDenied, "Доступ к a.js был отклонен."},
        {ENOENT, CFileException::fileNotFound, "a.js не найден."},
        {ENOSPC, CFileException::diskFull, "Диск переполнен при обращении к a.js."},
        {EIO, CFileException::hardIO, "При обращении к a.js произошла аппаратная ошибка ввода-вывода."},
        {EXDEV, CFileException::generic, "При обращении к a.js произошла непредвиденная ошибка."},
    };
    for (const Case& c : cases) {
        try {
            CFileException::ThrowErrno(c.err, "a.js");
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, c.cause);
            // The system's number is kept beside the cause, so errors that share the cause
            // generic, as EXDEV has here, can still be told apart.
            EXPECT_EQ(e.m_lOsError, c.err);
            EXPECT_EQ(e.GetErrorMessage(), c.text);
            // what() and GetErrorMessage() must give the same text, so a handler that knows only
            // std::exception shows the file name too.
            EXPECT_STREQ(e.what(), c.text);
        }
    }
}

TEST(FileExceptionTest, ArchiveFormatFailuresReportUnsupportedFormatAndACutFileDamage) {
    // Both causes mean that the format is not one the program reads, so they share one message; a
    // file that ends too soon has its own.
    for (auto cause : {CArchiveException::badIndex, CArchiveException::badSchema})
        EXPECT_EQ(CArchiveException(cause).GetErrorMessage(), "Неподдерживаемый формат файла.");
    EXPECT_EQ(CArchiveException(CArchiveException::endOfFile).GetErrorMessage(),
              "Файл повреждён: проект в нём обрывается раньше своего конца.");
}
