#pragma once
// The floating panel that lists the modules associated with the cylinder
// colours of a project; the drawing view shows it over the drawing while
// the module-information overlay is on.

#include "orvextglobal.h"

#include <QFrame>

class QListWidget;
class QOrvandoDoc;

class ORVEXT_EXPORT QWgtModuleInfo : public QFrame
{
    Q_OBJECT

public:
    explicit QWgtModuleInfo(QWidget *parent = nullptr);
    ~QWgtModuleInfo() override;

    // One line per associated colour: palette index and module file.
    void showInfo(QOrvandoDoc *doc);
    // Selects the line of a palette index (none when it has no module).
    void highlightModule(uchar paletteIndex);
    int lineCount() const;
    int highlightedLine() const;

private:
    QListWidget *m_pList = nullptr;
    QList<int> m_listIndexes;
};
