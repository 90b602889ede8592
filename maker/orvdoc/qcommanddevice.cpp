#include "qcommanddevice.h"

#include "qorvdocreader.h"
#include "qorvdocwriter.h"

#include <QtEndian>

namespace {
// Every int member, in file order. Adding a member means adding it here (and
// raising the file version).
using IntField = int QCommandDevice::*;
const IntField kIntFields[] = {
    &QCommandDevice::cmdKind, &QCommandDevice::type, &QCommandDevice::userFlag,
    &QCommandDevice::change, &QCommandDevice::pointKind, &QCommandDevice::deviceType,
    &QCommandDevice::deviceNumber, &QCommandDevice::kind, &QCommandDevice::mode,
    &QCommandDevice::variant, &QCommandDevice::feed, &QCommandDevice::number,
    &QCommandDevice::value, &QCommandDevice::value0, &QCommandDevice::value1,
    &QCommandDevice::value2, &QCommandDevice::value3, &QCommandDevice::valueSelector,
    &QCommandDevice::secondValue, &QCommandDevice::side, &QCommandDevice::guideKind,
    &QCommandDevice::quotaKind, &QCommandDevice::line, &QCommandDevice::needle,
    &QCommandDevice::originLine, &QCommandDevice::originNeedle, &QCommandDevice::refLine,
    &QCommandDevice::refNeedle, &QCommandDevice::refLine2, &QCommandDevice::refNeedle2,
    &QCommandDevice::numberCopy, &QCommandDevice::valueCopy, &QCommandDevice::linkLine,
    &QCommandDevice::linkNeedle, &QCommandDevice::linkedGuide, &QCommandDevice::linkA,
    &QCommandDevice::linkB, &QCommandDevice::nextLine, &QCommandDevice::nextNeedle,
    &QCommandDevice::formerLine, &QCommandDevice::formerNeedle, &QCommandDevice::masterNumber,
    &QCommandDevice::masterLine, &QCommandDevice::masterNeedle, &QCommandDevice::slaveMasterLine,
    &QCommandDevice::slaveMasterNeedle, &QCommandDevice::guide, &QCommandDevice::guideFeed,
    &QCommandDevice::clampSpare, &QCommandDevice::guideSpare, &QCommandDevice::line2,
    &QCommandDevice::needle2, &QCommandDevice::line3, &QCommandDevice::needle3,
    &QCommandDevice::slaveLine2, &QCommandDevice::slaveNeedle2,
};
using BoolField = bool QCommandDevice::*;
const BoolField kBoolFields[] = {&QCommandDevice::hasPos2, &QCommandDevice::hasPos3,
                                 &QCommandDevice::hasSlavePos2};
// The bytes of the fields above, as written.
constexpr size_t kFieldBytes =
    sizeof kIntFields / sizeof kIntFields[0] * 4 + sizeof kBoolFields / sizeof kBoolFields[0];
// Options are few per command; anything beyond this is a damaged file.
constexpr quint32 kMaxOptions = 1024;
} // namespace

bool QCommandDevice::operator==(const QCommandDevice &o) const
{
    for (IntField f : kIntFields)
        if (this->*f != o.*f)
            return false;
    for (BoolField f : kBoolFields)
        if (this->*f != o.*f)
            return false;
    for (int i = 0; i < SubCount; ++i)
        if (!(m_sub[i] == o.m_sub[i]))
            return false;
    return m_options == o.m_options;
}

qsizetype QCommandDevice::writtenSizeWithoutOptions()
{
    // The fixed part, then the options' count.
    return qsizetype(kFieldBytes + SubCount * 8 + 4);
}

void QCommandDevice::write(QOrvDocWriter &w) const
{
    // The fixed part in one piece: a large project holds many thousands.
    char fixed[kFieldBytes + SubCount * 8];
    char *at = fixed;
    for (IntField f : kIntFields) {
        qToLittleEndian<qint32>(this->*f, at);
        at += 4;
    }
    for (BoolField f : kBoolFields)
        *at++ = (this->*f) ? 1 : 0;
    for (const Place &p : m_sub) {
        qToLittleEndian<qint32>(p.needle, at);
        qToLittleEndian<qint32>(p.line, at + 4);
        at += 8;
    }
    Q_ASSERT(at == fixed + sizeof fixed);
    w.raw(fixed, sizeof fixed);
    w.intMap(m_options);
}

bool QCommandDevice::read(QOrvDocReader &r)
{
    // The fixed part and the options' count brought in at once.
    r.ahead(writtenSizeWithoutOptions());
    // Each run of ints decoded from one piece where the record holds it
    // whole (a project holds many thousands of commands); a record that
    // ends within a run is read a field at a time, and fails where it ends.
    constexpr qsizetype intBytes = qsizetype(sizeof kIntFields / sizeof kIntFields[0] * 4);
    if (r.left() >= intBytes) {
        const uchar *p = r.run(intBytes);
        for (IntField f : kIntFields) {
            // Zero once the reader failed, as its reads give.
            this->*f = p ? qFromLittleEndian<qint32>(p) : 0;
            p = p ? p + 4 : nullptr;
        }
    } else {
        for (IntField f : kIntFields)
            this->*f = r.i32();
    }
    for (BoolField f : kBoolFields)
        this->*f = r.boolean();
    constexpr qsizetype subBytes = qsizetype(SubCount * 8);
    if (r.left() >= subBytes) {
        const uchar *p = r.run(subBytes);
        for (Place &s : m_sub) {
            s.needle = p ? qFromLittleEndian<qint32>(p) : 0;
            s.line = p ? qFromLittleEndian<qint32>(p + 4) : 0;
            p = p ? p + 8 : nullptr;
        }
    } else {
        for (Place &s : m_sub) {
            s.needle = r.i32();
            s.line = r.i32();
        }
    }
    m_options = r.intMap<int>(kMaxOptions);
    return r.ok();
}
