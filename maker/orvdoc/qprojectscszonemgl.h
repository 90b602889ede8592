#pragma once
// A stitch range of an SCS zone: its steps, name, the values the machine
// reports around it and one absorption per feed (-1 = none).
#include "orvdocglobal.h"

#include <QString>
#include <QVector>

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QProjectScsZoneMgl
{
public:
    int firstStep = 0;
    int lastStep = 0;
    int value1 = 0;     // the two leading values of the acquisition line
    int value2 = 0;
    int valueEnd = 0;   // its closing value
    QString name;

    bool operator==(const QProjectScsZoneMgl &o) const;
    bool operator!=(const QProjectScsZoneMgl &o) const { return !(*this == o); }

    QString getName() const { return name; }
    QVector<int> getAssorbimenti() const { return m_abs; }
    void setAssorbimenti(const QVector<int> &v) { m_abs = v; }
    // feed counted from 0; -1 when the feed has no absorption
    int getAssorbimento(int feed) const { return feed >= 0 && feed < m_abs.size() ? m_abs[feed] : -1; }
    void setAssorbimento(int feed, int value);

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);
    // Bytes a range takes at the least: five ints and two counts.
    static quint32 minRecordBytes() { return 28; }

private:
    QVector<int> m_abs;
};
