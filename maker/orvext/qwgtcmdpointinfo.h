#pragma once
// The small floating panel that describes the command point under the
// mouse in the drawing view. The view creates it with itself as parent and
// owns it: updateCmdPoint describes the command, updateCmdLink the commands
// it is linked with.

#include "orvextglobal.h"

#include <QFrame>

class QCommand;
class QLabel;
class QOrvandoMachine;

class ORVEXT_EXPORT QWgtCmdPointInfo : public QFrame
{
    Q_OBJECT

public:
    explicit QWgtCmdPointInfo(QWidget *parent = nullptr);
    ~QWgtCmdPointInfo() override;

    // The point of the type at (needle, line): device, place, feed (of
    // `feeds` per step), values and origin. False (text emptied) when the
    // commands hold no such point.
    bool updateCmdPoint(const QCommand *commands, const QOrvandoMachine *machine, int type, int line, int needle,
                        int feeds);
    // The places the point is linked with (its link, the clamps and the exit
    // feeder of a yarn guide), needles wrapped around the cylinder of
    // `needles`. False (text emptied) without a point or without a link.
    bool updateCmdLink(const QCommand *commands, const QOrvandoMachine *machine, int type, int line, int needle,
                       int needles);

    void setInfoText(const QString &text);
    QString infoText() const;

private:
    QLabel *m_pLabel = nullptr;
};
