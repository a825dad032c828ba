// platform/export/CompoundFile.cpp - header, sectors, directory, FAT and DIFAT.
//
// Sector order: the stream's sectors, the directory sector, the FAT sectors,
// then the DIFAT sectors when the FAT has more than 109 sectors.
#include "platform/export/CompoundFile.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

namespace caelivo::exporting {

namespace {

constexpr int kSector = 512;
constexpr quint32 kFree = 0xFFFFFFFF;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr quint32 kDifatSector = 0xFFFFFFFC;
constexpr quint32 kNoStream = 0xFFFFFFFF;
constexpr int kHeaderDifat = 109;        // FAT sector numbers held by the header
constexpr int kPerSector = kSector / 4;  // 32-bit entries per sector
constexpr int kMinStreamSize = 4096;     // smaller streams would belong to the mini stream

void put16(QByteArray& b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); }
void put32(QByteArray& b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }

// One 128-byte directory entry.
QByteArray directoryEntry(const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray e(128, '\0');
    if (type != 0) {
        const QString n = name.left(31);
        for (int i = 0; i < n.size(); ++i)
            put16(e, 2 * i, n[i].unicode());
        put16(e, 64, quint16((n.size() + 1) * 2));
    }
    e[66] = char(type);
    e[67] = char(1);  // black in the directory's red-black tree
    put32(e, 68, kNoStream);
    put32(e, 72, kNoStream);
    put32(e, 76, child);
    put32(e, 116, start);
    put32(e, 120, size);
    return e;
}

}  // namespace

QByteArray CompoundDocument(const QString& streamName, const QByteArray& stream)
{
    return CompoundDocument(streamName, QList<QByteArray>{stream});
}

QByteArray CompoundDocument(const QString& streamName, const QList<QByteArray>& parts)
{
    qsizetype dataSize = 0;
    for (const QByteArray& part : parts)
        dataSize += part.size();
    const qsizetype streamSize = std::max<qsizetype>(dataSize, kMinStreamSize);
    const int streamSectors = int((streamSize + kSector - 1) / kSector);

    // The FAT must also cover its own sectors and the DIFAT's: grow both
    // until they hold everything.
    int fatSectors = 0;
    int difatSectors = 0;
    for (;;) {
        const int total = streamSectors + 1 + fatSectors + difatSectors;
        const int needFat = (total + kPerSector - 1) / kPerSector;
        const int needDifat =
            needFat > kHeaderDifat ? (needFat - kHeaderDifat + kPerSector - 2) / (kPerSector - 1) : 0;
        if (needFat == fatSectors && needDifat == difatSectors)
            break;
        fatSectors = needFat;
        difatSectors = needDifat;
    }
    const quint32 dirSector = quint32(streamSectors);
    const quint32 firstFat = dirSector + 1;
    const quint32 firstDifat = firstFat + quint32(fatSectors);

    std::vector<quint32> fat(std::size_t(fatSectors) * kPerSector, kFree);
    for (int i = 0; i < streamSectors; ++i)
        fat[std::size_t(i)] = i + 1 < streamSectors ? quint32(i + 1) : kEndOfChain;
    fat[dirSector] = kEndOfChain;
    for (int i = 0; i < fatSectors; ++i)
        fat[firstFat + i] = kFatSector;
    for (int i = 0; i < difatSectors; ++i)
        fat[firstDifat + i] = kDifatSector;

    QByteArray header(kSector, '\0');
    static const unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::copy(kSignature, kSignature + 8, header.data());
    put16(header, 24, 0x003E);       // minor version
    put16(header, 26, 0x0003);       // major version 3: 512-byte sectors
    put16(header, 28, 0xFFFE);       // little-endian
    put16(header, 30, 9);            // sector size 2^9
    put16(header, 32, 6);            // mini sector size 2^6
    put32(header, 44, quint32(fatSectors));
    put32(header, 48, dirSector);
    put32(header, 56, kMinStreamSize);
    put32(header, 60, kEndOfChain);  // no mini FAT
    put32(header, 68, difatSectors > 0 ? firstDifat : kEndOfChain);
    put32(header, 72, quint32(difatSectors));
    for (int i = 0; i < kHeaderDifat; ++i)
        put32(header, 76 + 4 * i, i < fatSectors ? firstFat + quint32(i) : kFree);

    QByteArray out;
    out.reserve(kSector * (1 + streamSectors + 1 + fatSectors + difatSectors));
    out += header;
    for (const QByteArray& part : parts)
        out += part;
    out.append(QByteArray(qsizetype(streamSectors) * kSector - dataSize, '\0'));

    QByteArray directory;
    directory += directoryEntry(QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    directory += directoryEntry(streamName, 2, kNoStream, 0, quint32(streamSize));
    directory += directoryEntry({}, 0, kNoStream, 0, 0);
    directory += directoryEntry({}, 0, kNoStream, 0, 0);
    out += directory;

    QByteArray fatBytes(int(fat.size()) * 4, '\0');
    for (std::size_t i = 0; i < fat.size(); ++i)
        put32(fatBytes, int(i) * 4, fat[i]);
    out += fatBytes;

    // DIFAT sectors: 127 further FAT sector numbers each, then the next one.
    for (int d = 0; d < difatSectors; ++d) {
        QByteArray sector(kSector, '\0');
        for (int i = 0; i < kPerSector - 1; ++i) {
            const int fatIndex = kHeaderDifat + d * (kPerSector - 1) + i;
            put32(sector, 4 * i, fatIndex < fatSectors ? firstFat + quint32(fatIndex) : kFree);
        }
        put32(sector, kSector - 4, d + 1 < difatSectors ? firstDifat + quint32(d + 1) : kEndOfChain);
        out += sector;
    }
    return out;
}

}  // namespace caelivo::exporting
