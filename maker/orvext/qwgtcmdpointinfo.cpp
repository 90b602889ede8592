/*
 * A small framed label that describes one command of a needle and line, or the places that command
 * is linked to. Both update methods look the command up, build the lines and hand them to
 * setInfoText, which replaces the text and resizes the frame. Their result tells the caller
 * whether there is anything to show; neither changes the visibility.
 */
#include "qwgtcmdpointinfo.h"

#include "qcommand.h"
#include "qcommanddevice.h"
#include "qmaccommand.h"
#include "qorvandomachine.h"

#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

QWgtCmdPointInfo::QWgtCmdPointInfo(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("QWgtCmdPointInfo"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    m_pLabel = new QLabel(this);
    layout->addWidget(m_pLabel);
    // An explicitly hidden child stays hidden when its parent is shown, so the caller has to show
    // it.
    hide();
}

QWgtCmdPointInfo::~QWgtCmdPointInfo() = default;

void QWgtCmdPointInfo::setInfoText(const QString &text)
{
    m_pLabel->setText(text);
    adjustSize();
}

QString QWgtCmdPointInfo::infoText() const
{
    return m_pLabel->text();
}

namespace {
// Falls back to a text with the type number when the machine, its command table or the device
// entry is null.
QString deviceName(const QOrvandoMachine *machine, int type)
{
    if (machine && machine->refMacCommand())
        if (QMacDeviceInfo *device = machine->refMacCommand()->refDeviceInfo(1, type))
            return device->commandName();
    return QWgtCmdPointInfo::tr("Comando %1").arg(type);
}

QString originText(int mark)
{
    switch (mark) {
    case 0: return QWgtCmdPointInfo::tr("Automatico");
    case 1: return QWgtCmdPointInfo::tr("Utente");
    default: return QWgtCmdPointInfo::tr("Modo libero");
    }
}
} // namespace

// Line comes before needle here, but refCommandPoint takes needle first; both count from 0 and are
// shown from 1.
bool QWgtCmdPointInfo::updateCmdPoint(const QCommand *commands, const QOrvandoMachine *machine, int type, int line,
                                      int needle, int feeds)
{
    const QCommandDevice *c = commands ? commands->refCommandPoint(type, needle, line) : nullptr;
    if (!c) {
        setInfoText(QString());
        return false;
    }
    QStringList lines;
    lines << deviceName(machine, type);
    lines << tr("Ago %1 - Rango %2").arg(needle + 1).arg(line + 1);
    lines << tr("Caduta %1").arg(line % qMax(1, feeds) + 1);
    lines << tr("Numero %1 - Valore %2 - Lato %3").arg(c->number).arg(c->value).arg(c->side);
    if (c->secondValue)
        lines << tr("Secondo valore %1").arg(c->secondValue);
    lines << originText(c->userFlag);
    setInfoText(lines.join(QLatin1Char('\n')));
    return true;
}

// Also false, with the text cleared, when the command exists but has no links.
bool QWgtCmdPointInfo::updateCmdLink(const QCommand *commands, const QOrvandoMachine *machine, int type, int line,
                                     int needle, int needles)
{
    const QCommandDevice *c = commands ? commands->refCommandPoint(type, needle, line) : nullptr;
    if (!c) {
        setInfoText(QString());
        return false;
    }
    const int n = qMax(1, needles);
    // Wraps a needle into the bed, since % keeps the sign in C++: with n = 10, needle -1 shows as
    // 10 and needle 10 as 1.
    auto place = [n](int placeNeedle, int placeLine) {
        return tr("Ago %1 - Rango %2").arg(((placeNeedle % n) + n) % n + 1).arg(placeLine + 1);
    };
    QStringList links;
    if (c->linkLine >= 0 && c->linkNeedle >= 0)
        links << tr("Collegato a: %1").arg(place(c->linkNeedle, c->linkLine));
    if (c->hasPointPinzaAp())
        links << tr("Pinza apertura: %1").arg(place(c->getAgoPzAp(), c->getLinePzAp()));
    if (c->hasPointPinzaCh())
        links << tr("Pinza chiusura: %1").arg(place(c->getAgoPzCh(), c->getLinePzCh()));
    if (c->hasPointAliExi())
        links << tr("Uscita alimentatore: %1").arg(place(c->getAgoAliExi(), c->getLineAliExi()));
    if (links.isEmpty()) {
        setInfoText(QString());
        return false;
    }
    // The heading goes in last, so that the empty test above sees links only.
    links.prepend(deviceName(machine, type) + QLatin1Char(' ') + place(needle, line));
    setInfoText(links.join(QLatin1Char('\n')));
    return true;
}
