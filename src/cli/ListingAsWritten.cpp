// SPDX-FileCopyrightText: 2027 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/ListingAsWritten.h"

#include "cli/Console.h"
#include "library/DocumentAsWritten.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Memory for the whole document in large pages where the system has them: a fresh buffer of tens
// of megabytes in small pages costs a fault for every 4 KB, about as much as reading the file.
class DocumentBuffer
{
public:
    explicit DocumentBuffer(size_t size) : m_size(roundedUp(size))
    {
        void* const memory =
            ::mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            return;
        }
        m_data = static_cast<char*>(memory);
        ::madvise(m_data, m_size, MADV_HUGEPAGE);
    }
    ~DocumentBuffer()
    {
        if (m_data != nullptr) {
            ::munmap(m_data, m_size);
        }
    }
    DocumentBuffer(const DocumentBuffer&) = delete;
    DocumentBuffer& operator=(const DocumentBuffer&) = delete;

    char* data() const { return m_data; }

private:
    static size_t roundedUp(size_t size)
    {
        constexpr size_t kLargePage = size_t(2) << 20;
        return (std::max<size_t>(size, 1) + kLargePage - 1) / kLargePage * kLargePage;
    }

    size_t m_size;
    char* m_data = nullptr;
};

} // namespace

namespace ListingAsWritten {

bool print(const QString& documentPath)
{
    // Opened as every outside file is: no wait on a FIFO, nothing but a regular file read.
    const int fd =
        ::open(QFile::encodeName(documentPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return false;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    const size_t size = static_cast<size_t>(status.st_size);
    DocumentBuffer buffer(size);
    size_t done = 0;
    while (buffer.data() != nullptr && done < size) {
        const ssize_t got = ::pread(fd, buffer.data() + done, size - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        done += static_cast<size_t>(got);
    }
    ::close(fd);
    if (buffer.data() == nullptr || done != size) {
        return false;
    }
    const QByteArray text = QByteArray::fromRawData(buffer.data(), static_cast<qsizetype>(size));
    DocumentAsWritten::Summary summary;
    // An empty library's document (one empty patch) is listed as a document without patches,
    // which is not its text.
    if (!DocumentAsWritten::holds(text, &summary) || summary.onlyAnEmptyPatch) {
        return false;
    }
    Console::outBytes(text);
    // The general listing ends the document's text with one more line break (written apart: an
    // append could copy the whole text).
    Console::outBytes(QByteArrayLiteral("\n"));
    return true;
}

} // namespace ListingAsWritten
