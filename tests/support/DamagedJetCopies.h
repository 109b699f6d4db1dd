#pragma once
// Damaged copies of a Jet file, the way files come back from a failing disk
// or an interrupted copy: cut short, with a page gone to zeros or to noise,
// with bytes flipped here and there. Each copy is named for a test or a
// report (letters, digits and underscores only).

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <vector>

namespace quorvel::test {

struct DamagedCopy {
    QString name;
    QByteArray bytes;
};

// Cut at each page boundary from the first page on, then each page zeroed
// (wholly, and with its kind and first bytes kept, as a page half-written
// looks). Pages are those listed, or every page when the list is empty.
inline std::vector<DamagedCopy> cutAndZeroedCopies(const QByteArray& whole, std::vector<int> pages = {},
                                                   int pageSize = 4096)
{
    const int count = int(whole.size() / pageSize);
    if (pages.empty()) {
        for (int p = 0; p < count; ++p)
            pages.push_back(p);
    }
    std::vector<DamagedCopy> out;
    for (int p : pages) {
        if (p > 0)
            out.push_back({QStringLiteral("cut_at_page_%1").arg(p), whole.left(qsizetype(p) * pageSize)});
    }
    for (int p : pages) {
        QByteArray zeroed = whole;
        zeroed.replace(qsizetype(p) * pageSize, pageSize, QByteArray(pageSize, '\0'));
        out.push_back({QStringLiteral("page_%1_zeroed").arg(p), zeroed});
        QByteArray kindKept = whole;
        kindKept.replace(qsizetype(p) * pageSize + 16, pageSize - 16, QByteArray(pageSize - 16, '\0'));
        out.push_back({QStringLiteral("page_%1_zeroed_after_its_head").arg(p), kindKept});
    }
    return out;
}

// Cut at offsets inside pages, pages of noise, and 1 to 16 bytes flipped at
// random places; reproducible from the seed.
inline std::vector<DamagedCopy> randomlyDamagedCopies(const QByteArray& whole, int copies, quint32 seed,
                                                      int pageSize = 4096)
{
    QRandomGenerator random(seed);
    const int pages = int(whole.size() / pageSize);
    std::vector<DamagedCopy> out;
    for (int i = 0; i < copies; ++i) {
        QByteArray bytes = whole;
        QString name;
        switch (i % 4) {
        case 0: {
            const qsizetype at = 1 + qsizetype(random.bounded(quint32(whole.size() - 1)));
            bytes.truncate(at);
            name = QStringLiteral("cut_at_byte_%1").arg(at);
            break;
        }
        case 1: {
            const int page = 1 + int(random.bounded(quint32(pages - 1)));
            for (qsizetype b = qsizetype(page) * pageSize; b < qsizetype(page + 1) * pageSize; ++b)
                bytes[b] = char(random.bounded(256));
            name = QStringLiteral("page_%1_noise_%2").arg(page).arg(i);
            break;
        }
        default: {
            const int flips = 1 << (2 * int(random.bounded(3u)));   // 1, 4 or 16
            for (int f = 0; f < flips; ++f) {
                const qsizetype at = qsizetype(random.bounded(quint32(whole.size())));
                bytes[at] = char(bytes[at] ^ char(1 + random.bounded(255)));
            }
            name = QStringLiteral("flipped_%1_bytes_%2").arg(flips).arg(i);
            break;
        }
        }
        out.push_back({name, bytes});
    }
    return out;
}

} // namespace quorvel::test
