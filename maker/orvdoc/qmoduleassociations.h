/*
 * Holds a sparse map from index to module text, which write and read carry through a document.
 */
#pragma once
// Module files associated with palette indexes of the cylinder plane.
#include "orvdocglobal.h"

#include <QList>
#include <QMap>
#include <QString>

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QModuleAssociations
{
public:
    bool operator==(const QModuleAssociations &o) const { return m_assoc == o.m_assoc; }
    bool operator!=(const QModuleAssociations &o) const { return !(*this == o); }

    // An index without an entry gives an empty string.
    QString moduleAssoc(int paletteIndex) const { return m_assoc.value(paletteIndex); }
    void setModuleAssoc(int paletteIndex, const QString &module);
    QList<int> listAssoc() const { return m_assoc.keys(); }
    void clear() { m_assoc.clear(); }

    void write(QOrvDocWriter &w) const;
    bool read(QOrvDocReader &r);

private:
    // QMap keeps its keys sorted, so listAssoc and write go by ascending index.
    QMap<int, QString> m_assoc;
};
