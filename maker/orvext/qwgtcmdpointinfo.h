#pragma once
// The small floating panel that describes the command point under the
// mouse in the drawing view. The view creates it with itself as parent and
// owns it; the description itself is filled by the command-mark code.

#include "orvextglobal.h"

#include <QFrame>

class QLabel;

class ORVEXT_EXPORT QWgtCmdPointInfo : public QFrame
{
    Q_OBJECT

public:
    explicit QWgtCmdPointInfo(QWidget *parent = nullptr);
    ~QWgtCmdPointInfo() override;

    void setInfoText(const QString &text);
    QString infoText() const;

private:
    QLabel *m_pLabel = nullptr;
};
