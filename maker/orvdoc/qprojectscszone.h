#pragma once
// An SCS zone: the feeds enabled for size control over its clusters, and its
// stitch ranges (elaborated framework).
#include "orvdocglobal.h"

#include <QList>
#include <QString>
#include <QVector>

#include "qprojectscszonemgl.h"

class QObject;

class ORVDOC_EXPORT QProjectScsZone
{
public:
    explicit QProjectScsZone(QObject *parent = nullptr) { Q_UNUSED(parent); }

    bool operator==(const QProjectScsZone &o) const;
    bool operator!=(const QProjectScsZone &o) const { return !(*this == o); }

    QVector<int> feedsEnabled;  // 1-based feeds, read and written directly
    QString name;
    int secondValue = 0;
    int refIndex = 0;           // index for QProjectScs::getValueRef

    bool hasFeedsEnabled() const { return !feedsEnabled.isEmpty(); }
    void setFeedsEnabled(const QVector<int> &feeds) { feedsEnabled = feeds; }
    QString getName() const { return name; }

    int countZoneMgl() const { return int(m_mgl.size()); }
    QProjectScsZoneMgl *refZoneMgl(int k);
    const QProjectScsZoneMgl *refZoneMgl(int k) const;
    QProjectScsZoneMgl *addZoneMgl();
    void clearZoneMgl() { m_mgl.clear(); }

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);
    // Bytes a zone takes at the least: three counts and two ints.
    static quint32 minRecordBytes() { return 20; }

private:
    QList<QProjectScsZoneMgl> m_mgl;
};
