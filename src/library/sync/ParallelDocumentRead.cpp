// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/sync/ParallelDocumentRead.h"

#include <future>

namespace ParallelDocumentRead {

std::vector<Read> read(const std::vector<QByteArray>& texts)
{
    std::vector<Read> reads(texts.size());
    std::vector<std::future<void>> running;
    running.reserve(texts.size());
    // The last one on this thread, the others beside it.
    for (size_t i = 0; i + 1 < texts.size(); ++i) {
        running.push_back(std::async(std::launch::async, [&texts, &reads, i] {
            reads[i].document = LibraryDocument::read(texts[i], &reads[i].error);
        }));
    }
    if (!texts.empty()) {
        const size_t last = texts.size() - 1;
        reads[last].document = LibraryDocument::read(texts[last], &reads[last].error);
    }
    for (std::future<void>& done : running) {
        done.get();
    }
    return reads;
}

} // namespace ParallelDocumentRead
