#pragma once
// The stitch modules associated with one association index: by mode 2, a
// list of needle ranges (1-based, first and last needle) each with the text
// naming its modules.
#include "orvdocglobal.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QModuleMglAssociation
{
public:
    enum { ModeDegrees = 1, ModeNeedles = 2 };
    typedef QPair<int, int> Range;

    bool operator==(const QModuleMglAssociation &o) const { return mode == o.mode && m_ranges == o.m_ranges; }
    bool operator!=(const QModuleMglAssociation &o) const { return !(*this == o); }

    int mode = ModeNeedles;

    QList<Range> listRanges() const { return m_ranges.keys(); }
    QString modulesAssociated(const Range &range) const { return m_ranges.value(range); }
    void setModulesAssociated(const Range &range, const QString &modules);
    void addModuleAssoc(int first, int last, const QString &modules) { m_ranges.insert(Range(first, last), modules); }
    void removeRange(const Range &range) { m_ranges.remove(range); }
    // Every module name the ranges name (their texts, each once, in range order).
    QStringList listModulesAssociated() const;
    void clear() { m_ranges.clear(); }

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

private:
    QMap<Range, QString> m_ranges;
};
