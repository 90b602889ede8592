/*
 * Turns a machine configuration into plain text and shows it read-only in a modal dialog. describe
 * does all the wording and is static, so the text can be had without a dialog. The constructor
 * calls it once and does not keep the configuration, so later changes to it do not show.
 */
#include "qdlgdettagli.h"

#include "qorvextmodal.h"

#include "qmachinecfg.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

QDlgDettagli::QDlgDettagli(QMachineCfg *cfg, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QDlgDettagliClass"));
    setWindowTitle(tr("Dettagli configurazione"));
    QOrvExtModal::setHouseFrame(this);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    m_pText = new QPlainTextEdit(this);
    m_pText->setObjectName(QStringLiteral("ediDetails"));
    m_pText->setReadOnly(true);
    m_pText->setPlainText(describe(cfg));
    layout->addWidget(m_pText, 1);
    QOrvExtModal::addOkCancelRow(this, layout, tr("OK"), QString());
    resize(360, 380);
}

QDlgDettagli::~QDlgDettagli() = default;

QString QDlgDettagli::describe(const QMachineCfg *cfg)
{
    // A null configuration is a normal case and gives a sentence of its own.
    if (!cfg)
        return tr("Nessuna configurazione selezionata.");
    QStringList lines;
    lines << cfg->getNameCfg();
    if (!cfg->getDescription().isEmpty())
        lines << cfg->getDescription();
    lines << tr("Cadute: %1").arg(cfg->m_nFeeds);
    if (cfg->m_bCaduteVariabili)
        lines << tr("Cadute variabili");
    lines << QString();
    // Each gauge gets a line, followed by an indented line per diameter with its needle counts
    // joined by commas, such as "Diametro 4: aghi 200, 400".
    for (int gauge : cfg->listFinezze()) {
        lines << tr("Finezza %1").arg(gauge);
        for (int diameter : cfg->listDiametri(gauge)) {
            QStringList needles;
            for (int n : cfg->aghi(gauge, diameter))
                needles << QString::number(n);
            lines << tr("    Diametro %1: aghi %2").arg(diameter).arg(needles.join(QStringLiteral(", ")));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString QDlgDettagli::detailsText() const
{
    return m_pText->toPlainText();
}

int QDlgDettagli::exec()
{
    return QOrvExtTestHook<QDlgDettagli>::exec(this);
}

void QDlgDettagli::setTestHook(TestHook hook)
{
    QOrvExtTestHook<QDlgDettagli>::set(std::move(hook));
}
