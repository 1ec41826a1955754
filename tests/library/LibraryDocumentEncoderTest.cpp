// SPDX-FileCopyrightText: 2026 Ravlo Library Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/LibraryDocumentEncoder.h"

#include "LibraryTestSupport.h"
#include "library/LibraryJsonWriter.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using LibraryTestSupport::plainPatch;

LibraryDocument encoderDocument(int count)
{
    LibraryDocument document;
    for (int i = 0; i < count; ++i) {
        RavloPatch patch = plainPatch(QStringLiteral("Patch %1").arg(i), 1000 + i);
        patch.comment = QStringLiteral("comment %1").arg(i);
        patch.date = 100.25 * i;
        document.patches.append(patch);
    }
    return document;
}

// Whatever happens to the document between two calls, the text is the one the writer makes of it
// from scratch: every kind of change a library makes, in place or through new strings.
TEST(LibraryDocumentEncoder, AlwaysWritesWhatTheWriterWrites)
{
    LibraryDocument document = encoderDocument(40);
    LibraryDocumentEncoder encoder;
    ASSERT_EQ(encoder.encode(document), LibraryJsonWriter::write(document));

    std::mt19937 random(20261218);
    for (int step = 0; step < 600; ++step) {
        const qsizetype at = static_cast<qsizetype>(random() % document.patches.size());
        RavloPatch& patch = document.patches[at];
        switch (random() % 16) {
        case 0:
            patch.name = QStringLiteral("Renamed %1").arg(step);
            break;
        case 1:
            patch.name.append(QLatin1Char('x')); // in place: the encoder's copy keeps the old text
            break;
        case 2:
            if (!patch.comment.isEmpty()) {
                patch.comment[0] = QLatin1Char('C'); // in place, same length
            }
            break;
        case 3:
            if (patch.comment.isEmpty()) {
                patch.comment = QStringLiteral("grown again");
            }
            patch.comment.chop(1); // shorter
            break;
        case 4:
            patch.version = QStringLiteral("1.%1").arg(step % 5);
            break;
        case 5:
            patch.solo = !patch.solo;
            break;
        case 6:
            patch.date += 0.001;
            break;
        case 7:
            patch.empty = !patch.empty;
            break;
        case 8:
            document.patches.insert(at, plainPatch(QStringLiteral("New %1").arg(step), 5000 + step));
            break;
        case 9:
            if (document.patches.size() > 2) {
                document.patches.removeAt(at);
            }
            break;
        case 10:
            document.patches.move(at, static_cast<qsizetype>(random() % document.patches.size()));
            break;
        case 11:
            // Only the time of change, as a merge or a default patch chosen changes it.
            patch.modified = SyncMembers::isSet(patch.modified) ? patch.modified + 0.5 : 10.0 * step;
            break;
        case 12:
            // Only a member of a newer program.
            patch.extra.set("colour", step % 2 == 0 ? QByteArray() : QByteArray::number(step));
            break;
        case 13:
            document.deleted.record(9000 + step % 7, 1.0 * step);
            break;
        case 14:
            document.extra.set(step % 2 == 0 ? "collections" : "zz", QByteArray::number(step));
            break;
        default:
            document.defaultPatch = (step % 3 == 0) ? std::nullopt : std::optional<PatchId>(patch.id);
            break;
        }
        ASSERT_EQ(encoder.encode(document), LibraryJsonWriter::write(document)) << "step " << step;
    }
}

TEST(LibraryDocumentEncoder, AnEmptyAndAShrunkDocument)
{
    LibraryDocumentEncoder encoder;
    LibraryDocument document = encoderDocument(5);
    EXPECT_EQ(encoder.encode(document), LibraryJsonWriter::write(document));
    document.patches.clear();
    EXPECT_EQ(encoder.encode(document), QByteArray("{\"defaultPatch\":null,\"patches\":[]}\n"));
    document = encoderDocument(3);
    EXPECT_EQ(encoder.encode(document), LibraryJsonWriter::write(document));
}

// The same text through a different string: equal text in new storage is encoded again and comes
// out the same; a string edited in the document never reaches the encoder's kept copy.
TEST(LibraryDocumentEncoder, KeptCopiesNeverFollowEditsInTheDocument)
{
    LibraryDocument document = encoderDocument(2);
    LibraryDocumentEncoder encoder;
    encoder.encode(document);
    QChar* data = document.patches[0].name.data(); // detaches from the encoder's copy
    data[0] = QLatin1Char('Q');
    const QByteArray text = encoder.encode(document);
    EXPECT_TRUE(text.contains(R"("name":"Qatch 0")")) << text.constData();
    EXPECT_EQ(text, LibraryJsonWriter::write(document));
}

} // namespace
